#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tv::look {

// Top-left corner that centres a window of the given size on the rectangle:
// integer halves truncated toward zero, as the dialogs have always done, so a
// zero rectangle puts the window half off the screen's top-left corner.
QPoint centredOn(const QRect& area, const QSize& windowSize);

// The whole primary screen (empty when there is none).
QRect screenRect();

// Moves the window so its current size is centred on the area.
void centreWindow(QWidget& window, const QRect& area);

} // namespace tv::look
