/*
 * Checks how ProductGridDelegate paints a cell and which values its static ticked test accepts.
 * The helper renders a single right-aligned cell, 120 by 20, through the delegate built for column
 * 0, and grabs the viewport. It then counts pixels that differ from the cell's top-left corner
 * outside a 20 by 20 box centred in the cell. A count of zero for both 0 and 1 means only the box
 * is drawn, with no number beside it.
 */
#include "browser/ProductGridDelegate.h"

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using tv::app::ProductGridDelegate;

namespace {

// Pixels of the cell that differ from its corner, outside the box drawn in
// its middle: text painted beside the box shows up here.
int markedPixelsBesideTheBox(const QVariant& value)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), value, Qt::DisplayRole);
    model.setData(model.index(0, 0), int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    QTableView view;
    ProductGridDelegate delegate(0);
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.horizontalHeader()->resize(0, 0);
    view.setColumnWidth(0, 120);
    view.setRowHeight(0, 20);
    view.resize(200, 80);
    view.show();
    // Shrinking the cell by one pixel on each side keeps the grid lines out of the count and out
    // of the corner pixel taken as background.
    const QRect cell = view.visualRect(model.index(0, 0)).adjusted(1, 1, -1, -1);
    const QImage image = view.viewport()->grab().toImage();
    const QRgb background = image.pixel(cell.topLeft());
    const QRect box = QRect(0, 0, 20, 20).translated(cell.center() - QPoint(10, 10));
    int marked = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (!box.contains(x, y) && image.pixel(x, y) != background)
                ++marked;
    return marked;
}

} // namespace

TEST(ProductGridDelegateTest, ArchiveColumnShowsOnlyTheBoxNotTheNumber)
{
    EXPECT_EQ(markedPixelsBesideTheBox(0), 0);
    EXPECT_EQ(markedPixelsBesideTheBox(1), 0);
}

TEST(ProductGridDelegateTest, OnlyOneIsTicked)
{
    // Only 1 counts as ticked; 0, 2 and a null QVariant do not.
    EXPECT_TRUE(ProductGridDelegate::ticked(1));
    EXPECT_FALSE(ProductGridDelegate::ticked(0));
    EXPECT_FALSE(ProductGridDelegate::ticked(2));
    EXPECT_FALSE(ProductGridDelegate::ticked(QVariant()));
}
