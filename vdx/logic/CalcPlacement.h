#pragma once

#include <QPoint>
#include <QSize>

namespace tv::vdx {

// Where the calculator opens: its top-left corner at the mouse pointer, or
// left of and above it where it would run past the screen's right or bottom edge.
QPoint calculatorPosition(const QPoint& pointer, const QSize& window, const QSize& screen);

} // namespace tv::vdx
