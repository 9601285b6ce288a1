#pragma once

#include <QStyleOptionViewItem>

class QPainter;

namespace tv::app {

// Draws a grid cell's background, selection and focus frame but not its text,
// for delegates that draw the content themselves. The option must already be
// filled for the cell (initStyleOption).
void drawCellBackground(QPainter* painter, QStyleOptionViewItem cell);

} // namespace tv::app
