#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tv::look {

QPoint centredOn(const QRect& area, const QSize& windowSize)
{
    // QRect::width() of a rectangle built from (left, top, width, height) is
    // the given width; C++ division truncates toward zero like the original.
    return {area.left() + area.width() / 2 - windowSize.width() / 2,
            area.top() + area.height() / 2 - windowSize.height() / 2};
}

QRect screenRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void centreWindow(QWidget& window, const QRect& area)
{
    window.move(centredOn(area, window.size()));
}

} // namespace tv::look
