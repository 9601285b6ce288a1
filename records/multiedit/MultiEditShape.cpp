/*
 * Paints the input's frame as a white fill with a one-pixel outline in the set colour. The widget
 * ignores the mouse, so clicks reach the widgets beneath it.
 */
#include "MultiEditShape.h"

#include <QPainter>

namespace tv::records {

MultiEditShape::MultiEditShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MultiEditShape::setColour(const QColor& colour)
{
    // Setting an equal colour skips the repaint.
    if (m_colour == colour)
        return;
    m_colour = colour;
    update();
}

void MultiEditShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(m_colour);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tv::records
