/*
 * Checks the colours IniHighlighter puts on INI text. Section headers, the equals sign and
 * free-standing numbers are coloured. Keys, plain values and digits inside words keep the editor's
 * colour, and digits in a comment are not coloured as numbers.
 */
#include "logic/IniHighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using tv::vdx::IniHighlighter;
using namespace Qt::StringLiterals;

namespace {

// Colour given to the character at pos of the line, or an invalid colour.
QColor colourAt(const QTextDocument& doc, int line, int pos)
{
    const QTextBlock block = doc.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
        if (pos >= r.start && pos < r.start + r.length)
            return r.format.foreground().color();
    }
    return {};
}

TEST(IniHighlighter, ColoursSectionsSymbolsAndNumbers)
{
    QTextDocument doc;
    doc.setPlainText(
        u"[Serwer]\nServerPath=localhost:/srv/\nPort=3050\n; uwaga 12\nKlucz=abc12\n  [Inna] \n"_s);
    IniHighlighter highlighter(&doc);
    // Highlights the whole document now, so each block's layout holds its formats before they are
    // read.
    highlighter.rehighlight();
    const QColor maroon = IniHighlighter::sectionColour();
    const QColor red = IniHighlighter::symbolColour();
    EXPECT_EQ(colourAt(doc, 0, 0), maroon);
    EXPECT_EQ(colourAt(doc, 0, 7), maroon);
    EXPECT_FALSE(colourAt(doc, 1, 0).isValid()) << "keys keep the editor's colour";
    EXPECT_EQ(colourAt(doc, 1, 10), red) << "=";
    EXPECT_FALSE(colourAt(doc, 1, 11).isValid());
    // In Port=3050, column 5 is the first digit and column 8 the last; both are red.
    EXPECT_EQ(colourAt(doc, 2, 5), red);
    EXPECT_EQ(colourAt(doc, 2, 8), red);
    EXPECT_NE(colourAt(doc, 3, 8), red) << "numbers in comments are comment text";
    EXPECT_FALSE(colourAt(doc, 4, 9).isValid()) << "digits inside a word";
    // Spaces before a section header stay uncoloured, but the header itself is still recognised.
    EXPECT_EQ(colourAt(doc, 5, 2), maroon);
    EXPECT_FALSE(colourAt(doc, 5, 0).isValid());
}

} // namespace
