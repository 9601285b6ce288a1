/*
 * Rounds by comparing the fraction above the floor with one half. A tie picks whichever of floor
 * and floor + 1 is even.
 */
#include "util/Rounding.h"

#include <cmath>
#include <limits>

namespace tv::util {

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    // For -2.5 the floor is -3, fmod gives -1, so the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

qint64 roundHalfEvenToInt(double value)
{
    const double r = roundHalfEven(value);
    if (std::isnan(r))
        return 0;
    if (r >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

} // namespace tv::util
