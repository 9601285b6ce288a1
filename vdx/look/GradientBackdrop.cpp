/*
 * Paints a widget with a linear gradient whose direction follows GradientStyle. The colours start
 * as designedLook and change through setColours or applyScheme, both of which schedule a repaint.
 */
#include "GradientBackdrop.h"

#include <QLinearGradient>
#include <QPainter>

namespace tv::look {

GradientBackdrop::GradientBackdrop(QWidget* parent) : QWidget(parent)
{
    const SchemeLook designed = designedLook();
    m_start = designed.backdropStart;
    m_end = designed.backdropEnd;
    m_style = designed.backdropStyle;
    // Each paint fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackdrop::setColours(const QColor& start, const QColor& end, GradientStyle style)
{
    m_start = start;
    m_end = end;
    m_style = style;
    update();
}

void GradientBackdrop::applyScheme(int scheme)
{
    if (const auto look = schemeLook(scheme))
        setColours(look->backdropStart, look->backdropEnd, look->backdropStyle);
}

void GradientBackdrop::paintEvent(QPaintEvent*)
{
    const QRectF r = rect();
    // Assigning a new QLinearGradient discards earlier stops, so the shared stops are set after
    // the switch.
    QLinearGradient gradient;
    switch (m_style) {
    case GradientStyle::Horizontal1:
        gradient = QLinearGradient(r.topLeft(), r.topRight());
        break;
    case GradientStyle::Vertical1:
        gradient = QLinearGradient(r.topLeft(), r.bottomLeft());
        break;
    case GradientStyle::Vertical2:
        // Start colour at the top and bottom edges, end colour across the middle.
        gradient = QLinearGradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0.5, m_end);
        gradient.setColorAt(1.0, m_start);
        break;
    case GradientStyle::TopLeft:
        gradient = QLinearGradient(r.topLeft(), r.bottomRight());
        break;
    }
    gradient.setColorAt(0.0, m_start);
    // Vertical2 already put the start colour at 1.0; writing the end colour there would undo the
    // mirrored bands.
    if (m_style != GradientStyle::Vertical2)
        gradient.setColorAt(1.0, m_end);
    QPainter painter(this);
    painter.fillRect(r, gradient);
}

} // namespace tv::look
