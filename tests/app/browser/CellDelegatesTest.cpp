// The grids' own cell painting: what a delegate draws itself must not be
// drawn a second time as the model's plain text.
#include "browser/MarkupCellDelegate.h"
#include "browser/ProductGridDelegate.h"

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::MarkupCellDelegate;
using tv::app::ProductGridDelegate;

namespace {

// Pixels of a 120x20 cell that differ from its corner, outside the area
// (relative to the cell's centre) where the delegate may draw.
int markedPixels(QStyledItemDelegate& delegate, const QVariant& value, const QRect& allowed)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), value, Qt::DisplayRole);
    model.setData(model.index(0, 0), int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    QTableView view;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.setColumnWidth(0, 120);
    view.setRowHeight(0, 20);
    view.resize(200, 80);
    view.show();
    const QRect cell = view.visualRect(model.index(0, 0)).adjusted(1, 1, -1, -1);
    const QImage image = view.viewport()->grab().toImage();
    const QRgb background = image.pixel(cell.topLeft());
    const QRect free = allowed.translated(cell.center());
    int marked = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (!free.contains(x, y) && image.pixel(x, y) != background)
                ++marked;
    return marked;
}

} // namespace

TEST(CellDelegates, ArchiveColumnShowsOnlyTheBoxNotTheNumber)
{
    ProductGridDelegate delegate(0);
    const QRect box(-10, -10, 20, 20);
    EXPECT_EQ(markedPixels(delegate, 0, box), 0);
    EXPECT_EQ(markedPixels(delegate, 1, box), 0);
    // The box itself is drawn.
    EXPECT_GT(markedPixels(delegate, 0, QRect()), 0);
}

TEST(CellDelegates, ArchiveBoxTicksOnlyForOne)
{
    EXPECT_TRUE(ProductGridDelegate::ticked(1));
    EXPECT_FALSE(ProductGridDelegate::ticked(0));
    EXPECT_FALSE(ProductGridDelegate::ticked(2));
    EXPECT_FALSE(ProductGridDelegate::ticked(QVariant()));
}

TEST(CellDelegates, MarkupCellShowsTheRunsNotTheTags)
{
    MarkupCellDelegate delegate;
    // Nothing but tags: nothing to show.
    EXPECT_EQ(markedPixels(delegate, u"<b></b>"_s, QRect()), 0);
    EXPECT_GT(markedPixels(delegate, u"Kod 1 <b>590222</b>"_s, QRect()), 0);
}
