#pragma once

#include <QImage>

class QWidget;

namespace tv::test {

// The window's client area inside a simple title bar and border, for
// screenshots under Xvfb, where no window manager draws a frame.
QImage framedGrab(QWidget* window);

} // namespace tv::test
