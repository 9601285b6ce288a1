/*
 * Splits whole seconds into days, hours and minutes and sums them back. The sum is widened to 64
 * bits, so large box values clamp at the int32 limits instead of wrapping.
 */
#include "logic/DurationParts.h"

#include <algorithm>
#include <limits>

namespace tv::vdx {

namespace {
constexpr std::int32_t SecondsPerDay = 86400;
constexpr std::int32_t SecondsPerHour = 3600;
} // namespace

DurationParts DurationParts::fromSeconds(std::int32_t seconds)
{
    DurationParts parts;
    // Zero and negative inputs give all-zero parts.
    if (seconds < 1)
        return parts;
    if (seconds >= SecondsPerDay) {
        parts.days = seconds / SecondsPerDay;
        seconds -= parts.days * SecondsPerDay;
    }
    parts.hours = seconds / SecondsPerHour;
    seconds -= parts.hours * SecondsPerHour;
    // Leftover seconds are dropped: 90061 gives 1 day, 1 hour and 1 minute, and the last second is
    // lost.
    parts.minutes = seconds / 60;
    return parts;
}

std::int32_t DurationParts::toSeconds() const
{
    const std::int64_t total = std::int64_t{minutes} * 60 + std::int64_t{hours} * SecondsPerHour +
                               std::int64_t{days} * SecondsPerDay;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace tv::vdx
