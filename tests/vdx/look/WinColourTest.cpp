/*
 * Tests the conversion between Windows colour numbers (0x00BBGGRR, red in the low byte) and
 * QColor. It also tests the lookup of named cl colours, which ignores case, and writing a number
 * back, which gives the name when one matches and otherwise "$" and eight upper-case hex digits.
 */
#include "look/WinColour.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::look;

TEST(WinColour, NumberPutsRedInTheLowByte)
{
    EXPECT_EQ(fromWinColour(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromWinColour(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(fromWinColour(0x272727), QColor(0x27, 0x27, 0x27));
    // 0xFFB66C splits into red 6C, green B6 and blue FF.
    EXPECT_EQ(fromWinColour(0xFFB66C), QColor(0x6C, 0xB6, 0xFF));
}

TEST(WinColour, RoundTripsThroughQColor)
{
    // A round trip only holds for values whose high byte is zero, since that byte is dropped (see
    // below).
    for (std::uint32_t value : {0x000000u, 0x0000FFu, 0x00FF00u, 0xFF0000u, 0x123456u, 0xFFFFFFu})
        EXPECT_EQ(toWinColour(fromWinColour(value)), value) << std::hex << value;
}

TEST(WinColour, IgnoresTheHighByte)
{
    EXPECT_EQ(fromWinColour(0x02FF0000), QColor(0, 0, 255));
}

TEST(WinColour, KnowsTheNamedColoursCaseInsensitively)
{
    EXPECT_EQ(colourFromName(u"clMaroon"), fromWinColour(0x000080));
    EXPECT_EQ(colourFromName(u"clred"), QColor(255, 0, 0));
    EXPECT_EQ(colourFromName(u"CLNAVY"), fromWinColour(0x800000));
    EXPECT_EQ(colourFromName(u"clGreen"), fromWinColour(0x8000));
    // Unknown names and the empty name give no colour rather than a default.
    EXPECT_FALSE(colourFromName(u"clNoSuchColour").has_value());
    EXPECT_FALSE(colourFromName(u"").has_value());
}

TEST(WinColour, WritesNamesOrHexNumbers)
{
    // 0x8000 and 128 are named colours. 0x123456 is not, so it is written as hex with the unused
    // high byte as 00.
    EXPECT_EQ(winColourToString(0x8000), u"clGreen"_s);
    EXPECT_EQ(winColourToString(128), u"clMaroon"_s);
    EXPECT_EQ(winColourToString(0x123456), u"$00123456"_s);
    EXPECT_EQ(winColourToString(0xABCDEF), u"$00ABCDEF"_s);
}
