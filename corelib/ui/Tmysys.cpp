/*
 * Gives the one generic helper, a function-local static built on the first call.
 */
#include "Tmysys.h"

namespace tv::ui {

Tmysys& Mysys()
{
    static Tmysys helper;
    return helper;
}

} // namespace tv::ui
