/*
 * Tests splitting a signed 32-bit count of seconds into days, hours and minutes and joining the
 * parts back, together with the closing checks for year ranges and time periods. Leftover seconds
 * are dropped, negative counts become all zero, and the join is held within int32 range.
 */
#include "logic/DurationParts.h"

#include "logic/ClosingRules.h"

#include <gtest/gtest.h>
#include <limits>

using tv::vdx::ClosingRules;
using tv::vdx::DurationParts;

namespace {

struct DurationCase
{
    std::int32_t seconds;
    int days;
    int hours;
    int minutes;
    std::int32_t back;
};

class DurationSplit : public ::testing::TestWithParam<DurationCase>
{
};

TEST_P(DurationSplit, ShowsDaysHoursMinutesAndDropsSeconds)
{
    const DurationCase& c = GetParam();
    const DurationParts parts = DurationParts::fromSeconds(c.seconds);
    EXPECT_EQ(parts.days, c.days);
    EXPECT_EQ(parts.hours, c.hours);
    EXPECT_EQ(parts.minutes, c.minutes);
    EXPECT_EQ(parts.toSeconds(), c.back);
}

// 90061 s gives 1 day, 1 h, 1 min and joins back as 90060. The int32 maximum 2147483647 gives
// 24855 days (2147472000 s), then 3 h and 14 min out of the 11647 s left. The 7 s remaining are
// dropped, so it joins back as 2147483640.
INSTANTIATE_TEST_SUITE_P(Durations, DurationSplit,
                         ::testing::Values(DurationCase{86400 + 3600 + 60 + 1, 1, 1, 1, 86400 + 3600 + 60},
                                           DurationCase{86399, 0, 23, 59, 86340},
                                           DurationCase{86400, 1, 0, 0, 86400}, DurationCase{59, 0, 0, 0, 0},
                                           DurationCase{0, 0, 0, 0, 0}, DurationCase{-3600, 0, 0, 0, 0},
                                           DurationCase{std::numeric_limits<std::int32_t>::max(), 24855, 3,
                                                        14, 2147483640}));

TEST(DurationParts, SumStaysWithinInt32)
{
    // 30000 days is 2592000000 s, past the int32 maximum, so the sum saturates to the maximum, and
    // its negative to the minimum. 2 h 30 min joins normally to 9000.
    EXPECT_EQ((DurationParts{30000, 0, 0}.toSeconds()), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ((DurationParts{-30000, 0, 0}.toSeconds()), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ((DurationParts{0, 2, 30}.toSeconds()), 9000);
}

TEST(ClosingRules, ReversedYearsCloseOnlyWithAll)
{
    // A start year after the end year blocks closing unless the third argument is true; equal
    // years may close.
    EXPECT_TRUE(ClosingRules::yearRangeMayClose(2006, 2008, false));
    EXPECT_TRUE(ClosingRules::yearRangeMayClose(2006, 2006, false));
    EXPECT_FALSE(ClosingRules::yearRangeMayClose(2008, 2006, false));
    EXPECT_TRUE(ClosingRules::yearRangeMayClose(2008, 2006, true));
    EXPECT_EQ(ClosingRules::reversedYearsText(), QStringLiteral("Rok początkowy większy od końcowego ! "));
}

TEST(ClosingRules, ReversedPeriodIsCheckedOnlyForOk)
{
    // A period whose start is after its end blocks closing when the first argument is 10 but not
    // when it is 0; equal bounds always pass.
    EXPECT_FALSE(ClosingRules::periodMayClose(10, 2.5, 2.4));
    EXPECT_TRUE(ClosingRules::periodMayClose(10, 2.5, 2.5));
    EXPECT_TRUE(ClosingRules::periodMayClose(10, 2.4, 2.5));
    EXPECT_TRUE(ClosingRules::periodMayClose(0, 2.5, 2.4));
    EXPECT_EQ(ClosingRules::reversedPeriodText(), QStringLiteral("Czas Do mniejszy od czasu Od !"));
}

} // namespace
