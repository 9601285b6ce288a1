/*
 * Lets the mouse wheel move a grid by whole rows. It sets per-item scrolling, so the scroll bar's
 * value counts rows. Wheel deltas are stored until they add up to full notches.
 */
#include "GridWheelStep.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWheelEvent>

namespace tv::ui {

GridWheelStep::GridWheelStep(QAbstractItemView* grid) : QObject(grid), m_grid(grid)
{
    // Per-item mode makes one scroll-bar step equal one row.
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->viewport()->installEventFilter(this);
}

bool GridWheelStep::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != m_grid->viewport())
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // Fine-grained wheels send small deltas; a row moves per full notch.
    m_pendingDelta += wheel->angleDelta().y();
    // Integer division truncates toward zero, so three deltas of 40 give one row at the third, and
    // -150 gives -1 row with -30 kept.
    const int rows = m_pendingDelta / QWheelEvent::DefaultDeltasPerStep;
    m_pendingDelta %= QWheelEvent::DefaultDeltasPerStep;
    QScrollBar* bar = m_grid->verticalScrollBar();
    // A positive delta means the wheel turned away from the user, which lowers the value and
    // scrolls up.
    bar->setValue(bar->value() - rows);
    // Consuming the event stops the view from scrolling a second time by the desktop's setting.
    return true;
}

} // namespace tv::ui
