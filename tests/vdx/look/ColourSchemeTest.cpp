/*
 * Tests the colour scheme tables. Schemes 0 to 7 each give a backdrop gradient (start, end,
 * style), window and text colours and a button colour set. Any other number gives no scheme, and
 * schemeLookOrDesigned then returns the designed look. Input field colours follow the same 0 to 7
 * range. Expected colours are written as Windows colour numbers and compared through toWinColour.
 */
#include "look/ColourScheme.h"

#include "look/WinColour.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::look;

namespace {

// The colours are Windows numbers with red in the low byte, so scheme 1's text 0xFF0000 is blue.
struct SchemeCase
{
    int scheme;
    std::uint32_t start;
    std::uint32_t end;
    GradientStyle style;
    std::uint32_t window;
    std::uint32_t text;
    const char* buttons;
};

class SchemeTable : public ::testing::TestWithParam<SchemeCase>
{
};

} // namespace

TEST_P(SchemeTable, PaintsTheSchemeColours)
{
    const SchemeCase& c = GetParam();
    const auto look = schemeLook(c.scheme);
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(toWinColour(look->backdropStart), c.start);
    EXPECT_EQ(toWinColour(look->backdropEnd), c.end);
    EXPECT_EQ(look->backdropStyle, c.style);
    EXPECT_EQ(toWinColour(look->window), c.window);
    EXPECT_EQ(toWinColour(look->text), c.text);
    // Button sets are compared by name through colourSetNameOf, so a wrong enum value shows up as
    // a readable name.
    EXPECT_EQ(colourSetNameOf(look->buttons), QString::fromLatin1(c.buttons));
}

// There is one row for each scheme from 0 to 7. Schemes 3 and 5 share the csNeoDesert button set.
INSTANTIATE_TEST_SUITE_P(
    AllSchemes, SchemeTable,
    ::testing::Values(
        SchemeCase{0, 0xF3F3F3, 0xC0C0C0, GradientStyle::Horizontal1, 0xE2E2E2, 0x000000, "csNeoSilver"},
        SchemeCase{1, 0xAE9E94, 0xE5E5E5, GradientStyle::TopLeft, 0xAE9E94, 0xFF0000, "csNeoSilver2"},
        SchemeCase{2, 0xFFEEDD, 0xFFB66C, GradientStyle::TopLeft, 0xFFCC99, 0x000000, "csNeoSky"},
        SchemeCase{3, 0xFFFFC4, 0xEB945F, GradientStyle::Vertical2, 0xEFAA81, 0x000080, "csNeoDesert"},
        SchemeCase{4, 0x00CEFF, 0x88E8FF, GradientStyle::TopLeft, 0x00CEFF, 0x000000, "csNeoSun"},
        SchemeCase{5, 0xCEFFFF, 0x00CEFF, GradientStyle::Vertical2, 0xCEFFFF, 0x000080, "csNeoDesert"},
        SchemeCase{6, 0x00FF00, 0x008000, GradientStyle::Vertical2, 0xB3FFB3, 0x000000, "csNeoGrass"},
        SchemeCase{7, 0x80FF80, 0x008000, GradientStyle::Vertical1, 0x00E800, 0x0000FF, "csNeoRed"}));

TEST(ColourScheme, AboveSevenThereIsNoSchemeAndTheDesignedLookStays)
{
    // Negative numbers and numbers past 7 alike have no scheme.
    EXPECT_FALSE(schemeLook(8).has_value());
    EXPECT_FALSE(schemeLook(255).has_value());
    EXPECT_FALSE(schemeLook(-1).has_value());
    const SchemeLook designed = designedLook();
    // The fallback is compared field by field with designedLook, because there is no comparison
    // for the whole struct here.
    const SchemeLook fallback = schemeLookOrDesigned(8);
    EXPECT_EQ(fallback.backdropStart, designed.backdropStart);
    EXPECT_EQ(fallback.backdropEnd, designed.backdropEnd);
    EXPECT_EQ(fallback.buttons, designed.buttons);
}

// Each input scheme has background, focused background, text and focused text colours. 8 is
// already outside the table.
TEST(ColourScheme, InputSchemesKeepFourColours)
{
    const auto first = inputColours(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(toWinColour(first->background), 0xFFFFFFu);
    EXPECT_EQ(toWinColour(first->focusedBackground), 0xCAFFFFu);
    const auto second = inputColours(1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(toWinColour(second->focusedText), 0xFF0000u);
    const auto last = inputColours(7);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(toWinColour(last->background), 0x000040u);
    EXPECT_EQ(toWinColour(last->text), 0x00FF00u);
    EXPECT_EQ(toWinColour(last->focusedText), 0xFFFF00u);
    EXPECT_FALSE(inputColours(8).has_value());
}
