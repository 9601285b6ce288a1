/*
 * Tests how TZR_PHTML builds small HTML fragments. Indent tags come from its Indents table. Colour
 * tags use a name for the colours it knows and a "$" plus eight hex digits for any other.
 * Label/value lines join the label, an indent, an optional bold wrapper and a colour tag. HtmlPick
 * takes an entry from a string list by index.
 */
#include "ui/TZR_PHTML.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::ui::TZR_PHTML;

namespace {

TEST(TZR_PHTML, IndentsAndColours)
{
    const TZR_PHTML html;
    // Index 0 gives 200 and index 1 gives 400; index 2 lies past the table and gives an empty
    // string rather than a tag.
    EXPECT_EQ(html.HtmlIndent(0), u"<ind =\"200\">"_s);
    EXPECT_EQ(html.HtmlIndent(1), u"<ind =\"400\">"_s);
    EXPECT_EQ(html.HtmlIndent(2), QString());
    EXPECT_EQ(html.HtmlFontColour(0x8000), u"<font color =\"clGreen\">"_s);
    EXPECT_EQ(html.HtmlFontColour(128), u"<font color =\"clMaroon\">"_s);
    // A value with no colour name is written in hex after "$", so 0xCEE0DF comes out as $00CEE0DF.
    EXPECT_EQ(html.HtmlFontColour(0xCEE0DF), u"<font color =\"$00CEE0DF\">"_s);
}

TEST(TZR_PHTML, Lines)
{
    TZR_PHTML html;
    EXPECT_EQ(html.HtmlTextLine(u"Nazwa:"_s, u"Wieszak"_s, false),
              u"Nazwa:<ind =\"200\"><font color =\"clMaroon\">Wieszak</font>"_s);
    // With bold on, the <b> tag wraps the whole font tag and its closing </font>.
    EXPECT_EQ(html.HtmlTextLine(u"Nazwa:"_s, u"Wieszak"_s, true),
              u"Nazwa:<ind =\"200\"><b><font color =\"clMaroon\">Wieszak</font></b>"_s);
    EXPECT_EQ(html.HtmlNumberLine(u"Gniazda:"_s, 4, false),
              u"Gniazda:<ind =\"200\"><font color =\"clGreen\">4</font>"_s);
    // The pattern controls the decimals: "0.##" drops trailing zeros, so 12.5 stays 12.5, while
    // "0.00" pads 3 to 3.00.
    EXPECT_EQ(html.HtmlFloatLine(u"Cykl:"_s, true, u"0.##"_s, 12.5),
              u"Cykl:<ind =\"200\"><b><font color =\"clGreen\">12.5</font></b>"_s);
    EXPECT_EQ(html.HtmlFloatLine(u"Cykl:"_s, false, u"0.00"_s, 3),
              u"Cykl:<ind =\"200\"><font color =\"clGreen\">3.00</font>"_s);
    EXPECT_EQ(html.HtmlUnit(u"sec."_s), u"<ind =\"400\">sec."_s);

    // Indents and ColourText are read on each call, so writing them changes the next line built;
    // 0xFF0000 turns into clBlue.
    html.Indents[0] = 150;
    html.ColourText = 0xFF0000;
    EXPECT_EQ(html.HtmlTextLine(u"A"_s, u"B"_s, false), u"A<ind =\"150\"><font color =\"clBlue\">B</font>"_s);
}

TEST(TZR_PHTML, Pick)
{
    const QStringList texts{u"zero"_s, u"jeden"_s};
    EXPECT_EQ(TZR_PHTML::HtmlPick(0, texts), u"zero"_s);
    EXPECT_EQ(TZR_PHTML::HtmlPick(1, texts), u"jeden"_s);
    // An index past the end of the list, or a negative one, returns an empty string.
    EXPECT_EQ(TZR_PHTML::HtmlPick(2, texts), QString());
    EXPECT_EQ(TZR_PHTML::HtmlPick(-1, texts), QString());
}

} // namespace
