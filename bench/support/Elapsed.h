#pragma once

#include <chrono>

namespace tv::bench {

using Clock = std::chrono::steady_clock;

// Milliseconds from one reading of the monotonic clock to a later one.
double msBetween(Clock::time_point from, Clock::time_point to);

} // namespace tv::bench
