/*
 * Paints product grid cells. Selected cells get a blue highlight with white text in every column.
 * The check column is drawn as a white box with a black frame, ticked when the cell's edit value
 * is 1. The other columns use the default painting with that palette.
 */
#include "ProductGridDelegate.h"

#include "CellBackground.h"

#include <QPainter>

namespace tv::app {

ProductGridDelegate::ProductGridDelegate(int checkColumn, QObject* parent)
    : QStyledItemDelegate(parent), m_checkColumn(checkColumn)
{
}

bool ProductGridDelegate::ticked(const QVariant& value)
{
    return value.toInt() == 1;
}

void ProductGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    if (cell.state & QStyle::State_Selected) {
        // Applies to both paths below, because the check column starts from the same copy.
        cell.palette.setColor(QPalette::Highlight, Qt::blue);
        cell.palette.setColor(QPalette::HighlightedText, Qt::white);
    }
    if (index.column() != m_checkColumn) {
        QStyledItemDelegate::paint(painter, cell, index);
        return;
    }
    initStyleOption(&cell, index);
    drawCellBackground(painter, cell);
    // The box is at most 13 pixels: a row 20 high gives 13, a row 12 high gives 8.
    const int side = qMin(13, option.rect.height() - 4);
    QRect box(0, 0, side, side);
    box.moveCenter(option.rect.center());
    painter->save();
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::white);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    // The raw edit value is tested: only 1 ticks, so 0, 2 or an empty value all leave the box
    // clear.
    if (ticked(index.data(Qt::EditRole))) {
        painter->setPen(QPen(Qt::black, 2));
        // The tick is two 2-pixel strokes: from the left middle down to below the centre, then up
        // to the upper right.
        painter->drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
        painter->drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 3, box.top() + 3);
    }
    painter->restore();
}

} // namespace tv::app
