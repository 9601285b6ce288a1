/*
 * Checks the colours, weight and size that DescriptionHighlighter gives to markings in a
 * description. Each case builds a one-line document, runs the highlighter and reads the format
 * range covering one column of the first block. Plain words must keep the memo's own format, and
 * the memo font is fixed at a monospace face of 10 points.
 */
#include "objects/DescriptionHighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::DescriptionHighlighter;

namespace {

// The format the styler gave the character at column of the first line.
QTextCharFormat formatAt(const QTextDocument& document, int column)
{
    // Returns the first range that covers the column, or an empty format when none does, as for
    // plain words.
    const QTextBlock block = document.firstBlock();
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format;
    return {};
}

struct Styled
{
    QString text;
    int column;
    QColor foreground;
    QColor background;
    bool bold;
    int points; // 0: the memo's own size
};

TEST(DescriptionHighlighter, MarkingsTakeTheirColours)
{
    // An invalid colour, so cases without a background skip that check.
    const QColor none;
    const Styled cases[] = {
        {u"tekst // uwaga 12"_s, 9, Qt::blue, none, true, 0},    // comment to the end, numbers too
        {u"a {blok 1} b"_s, 4, Qt::blue, none, true, 0},         // braces
        {u"ilość 250 szt"_s, 7, Qt::red, none, true, 0},         // number
        {u"x \"cytat\" y"_s, 4, Qt::blue, none, false, 8},       // quoted, small
        {u"x ^ważne^ y"_s, 4, Qt::black, Qt::yellow, false, 8},  // on yellow
        {u"x #uwaga# y"_s, 4, QColor(128, 0, 0), none, true, 8}, // maroon bold
        {u"a;b"_s, 1, Qt::red, none, false, 8},                  // symbol
        {u"x ^bez końca"_s, 2, Qt::red, none, false, 8},         // a lone mark is a symbol
    };
    // For example, in "ilość 250 szt" column 7 is the '5', inside the number, so it must be red
    // and bold.
    for (const Styled& c : cases) {
        QTextDocument document(c.text);
        DescriptionHighlighter styler(&document);
        // Runs the highlighter at once, so the formats are in place before they are read.
        styler.rehighlight();
        const QTextCharFormat format = formatAt(document, c.column);
        const std::string what = c.text.toStdString();
        EXPECT_EQ(format.foreground().color(), c.foreground) << what;
        if (c.background.isValid()) {
            EXPECT_EQ(format.background().color(), c.background) << what;
        }
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.bold) << what;
        if (c.points != 0) {
            EXPECT_EQ(format.font().pointSize(), c.points) << what;
        }
    }
}

TEST(DescriptionHighlighter, PlainWordsKeepTheMemoFormat)
{
    QTextDocument document(u"zwykły tekst"_s);
    DescriptionHighlighter styler(&document);
    styler.rehighlight();
    // No brush means the highlighter set no foreground, so the memo's own colour shows.
    EXPECT_EQ(formatAt(document, 2).foreground().style(), Qt::NoBrush);
    EXPECT_EQ(DescriptionHighlighter::memoFont().pointSize(), 10);
    EXPECT_EQ(DescriptionHighlighter::memoFont().styleHint(), QFont::Monospace);
}

} // namespace
