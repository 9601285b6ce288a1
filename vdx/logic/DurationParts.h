#pragma once

#include <cstdint>

namespace tv::vdx {

// A duration as the "Kalkulator czasu" window shows it: days, hours and
// minutes. Odd seconds are dropped.
struct DurationParts final
{
    int days = 0;
    int hours = 0;
    int minutes = 0;

    // Zero for anything below one second.
    static DurationParts fromSeconds(std::int32_t seconds);
    // The boxes may hold any numbers; the sum is kept within int32.
    std::int32_t toSeconds() const;
};

} // namespace tv::vdx
