/*
 * Checks parsing a plain decimal from text, and rounding a double to a 32-bit int half to even
 * with clamping at the int32 limits.
 */
#include "logic/NumberText.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tv::vdx;
using namespace Qt::StringLiterals;

namespace {

TEST(NumberText, ParseNumber)
{
    EXPECT_EQ(parseNumber(u"12.5"_s), 12.5);
    EXPECT_EQ(parseNumber(u"-3"_s), -3.0);
    EXPECT_EQ(parseNumber(u".5"_s), 0.5);
    EXPECT_EQ(parseNumber(u"5."_s), 5.0);
    // Empty text, a lone sign or point, a comma, words, two points and two minuses all give no
    // value.
    for (const char16_t* bad : {u"", u"-", u".", u"1,5", u"Division by Zero!", u"1.2.3", u"--4"})
        EXPECT_FALSE(parseNumber(QString::fromUtf16(bad)).has_value())
            << QString::fromUtf16(bad).toStdString();
}

TEST(NumberText, RoundToInt32HalvesToEvenAndClamps)
{
    const struct
    {
        double v;
        int r;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.5001, 3}, {-2.6, -3},
    };
    // 2.5001 is past the half, so it goes up to 3 rather than to the even 2.
    for (const auto& c : cases)
        EXPECT_EQ(roundToInt32(c.v), c.r) << c.v;
    EXPECT_EQ(roundToInt32(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundToInt32(-1e20), std::numeric_limits<std::int32_t>::min());
}

} // namespace
