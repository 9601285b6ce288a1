/*
 * Checks TSGS, which lays out a QTableWidget as a read-only sheet, and the MarkupCellDelegate it
 * installs. Init clears cells, spans and row heights, turns selection off and sets the delegate.
 * Title, Pairs with Cell, TextLine and Spacer then fill rows with text in which <b>…</b> marks
 * bold runs. The delegate's parse splits those runs apart. Each test calls Init before the other
 * calls, and calling it again resets the sheet.
 */
#include "browser/TSGS.h"

#include "browser/MarkupCellDelegate.h"

#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::MarkupCellDelegate;
using tv::app::TSGS;

TEST(TSGS, TitleBoldAndPlain)
{
    QTableWidget grid(4, 8);
    TSGS sgs(&grid);
    sgs.Init();
    // Title wraps bold text in <b> tags without escaping it, so the "<x>" inside stays literal.
    sgs.Title(1, u"Wał <x>"_s, true);
    sgs.Title(2, u"Grupowanie: "_s, false);
    EXPECT_EQ(grid.item(1, 0)->text(), u"<b>Wał <x></b>"_s);
    // A title spans all 8 columns. A bold title gets the first background colour, a 25-pixel row
    // and a font one point larger. A plain title gets the second colour and the default height.
    EXPECT_EQ(grid.columnSpan(1, 0), 8);
    EXPECT_EQ(grid.item(1, 0)->background().color(), QColor(189, 217, 244));
    EXPECT_EQ(grid.rowHeight(1), 25);
    EXPECT_EQ(grid.item(2, 0)->text(), u"Grupowanie: "_s);
    EXPECT_EQ(grid.item(2, 0)->background().color(), QColor(255, 230, 217));
    EXPECT_EQ(grid.rowHeight(2), grid.verticalHeader()->defaultSectionSize());
    EXPECT_FALSE(grid.item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_DOUBLE_EQ(grid.item(1, 0)->font().pointSizeF(), grid.font().pointSizeF() + 1);
}

TEST(TSGS, PairsCellsTextLineAndSpacer)
{
    QTableWidget grid(5, 8);
    TSGS sgs(&grid);
    sgs.Init();
    // Pairs(0) merges row 0 into four 2-column cells starting at even columns. Cell writes the
    // label, a space and the bold value, so an empty label and value still give " <b></b>".
    sgs.Pairs(0);
    sgs.Cell(0, 2, u"Symbol 2"_s, u"S-2"_s);
    sgs.Cell(0, 6, QString(), QString());
    // TextLine joins the same way into a cell spanning the whole row. The label's own trailing
    // space plus the separator give the double space.
    sgs.TextLine(1, u"Opis: "_s, u"długi"_s);
    // A spacer is a row merged across all columns with the given height.
    sgs.Spacer(2, 10);
    for (int column = 0; column < 8; column += 2)
        EXPECT_EQ(grid.columnSpan(0, column), 2) << column;
    EXPECT_EQ(grid.item(0, 2)->text(), u"Symbol 2 <b>S-2</b>"_s);
    EXPECT_EQ(grid.item(0, 6)->text(), u" <b></b>"_s);
    EXPECT_EQ(grid.item(1, 0)->text(), u"Opis:  <b>długi</b>"_s);
    EXPECT_EQ(grid.columnSpan(2, 0), 8);
    EXPECT_EQ(grid.rowHeight(2), 10);
}

TEST(TSGS, InitClearsMergesAndHeights)
{
    QTableWidget grid(3, 8);
    TSGS sgs(&grid);
    sgs.Init();
    sgs.Title(0, u"x"_s, true);
    // The second Init undoes the title: the span goes back to 1, the item is removed and the
    // height returns to the default.
    sgs.Init();
    EXPECT_EQ(grid.columnSpan(0, 0), 1);
    EXPECT_EQ(grid.item(0, 0), nullptr);
    EXPECT_EQ(grid.rowHeight(0), grid.verticalHeader()->defaultSectionSize());
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_TRUE(qobject_cast<MarkupCellDelegate*>(grid.itemDelegate()));
}

TEST(MarkupCellDelegate, SplitsBoldRunsAndKeepsOtherText)
{
    // Text outside <b>…</b> becomes a plain run. Other tags and the ampersand stay literal inside
    // a bold run. A trailing <b> with nothing after it yields no run.
    const auto runs = MarkupCellDelegate::parse(u"Kod 1 <b>a<i>&</b> tail<b>"_s);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].text, u"Kod 1 "_s);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, u"a<i>&"_s);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, u" tail"_s);
    EXPECT_FALSE(runs[2].bold);
    // An empty bold run is dropped, which leaves only the leading space.
    EXPECT_TRUE(MarkupCellDelegate::parse(u" <b></b>"_s).size() == 1);
}
