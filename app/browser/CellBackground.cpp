#include "CellBackground.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace tv::app {

void drawCellBackground(QPainter* painter, QStyleOptionViewItem cell)
{
    // The base delegate's paint would fill the text in again from the model.
    cell.text.clear();
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

} // namespace tv::app
