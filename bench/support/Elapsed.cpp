/*
 * Turns a steady-clock interval into fractional milliseconds, keeping sub-millisecond precision.
 */
#include "Elapsed.h"

namespace tv::bench {

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace tv::bench
