/*
 * Gives the one services object, a function-local static built on the first call and kept to
 * process exit.
 */
#include "TVostekPlus.h"

namespace tv {

TVostekPlus& VostekPlus()
{
    static TVostekPlus services;
    return services;
}

} // namespace tv
