/*
 * Turns the parameters into seconds, as preparation plus quantity-driven work rounded half to
 * even, then formats them.
 */
#include "TimeCalculation.h"

#include "util/MysysUtil.h"
#include "util/Rounding.h"

namespace tv::app {

qint64 TimeCalculation::seconds(float quantity, Basis basis) const
{
    // E.g. cp 5, perCycle 2, occ 30, quantity 100 by cycle: 300 + 50 × 30 = 1800.
    float t = cp * 60.0f;
    if (basis == CycleTime) {
        if (perCycle != 0.0f)
            t = t + quantity / perCycle * occ;
    } else if (ow != 0.0f) {
        t = t + quantity / ow * 60.0f * 60.0f;
    }
    return util::roundHalfEvenToInt(static_cast<double>(t));
}

QString TimeCalculation::text(float quantity, Basis basis) const
{
    return util::MysysUtil::FormatDuration(seconds(quantity, basis));
}

} // namespace tv::app
