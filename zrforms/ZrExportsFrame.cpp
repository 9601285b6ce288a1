#include "zrforms.h"

extern "C" int32_t MyVer(void)
{
    return 2;
}
