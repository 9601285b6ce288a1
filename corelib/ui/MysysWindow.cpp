/*
 * Window helpers tied to the pointer and the screen. The placement and taskbar arithmetic sit in
 * pure functions that take geometry as values. The wrappers read the pointer, the screen or the
 * primary screen and apply the result. URLs are normalised by urlText before DocumentOpener opens
 * them.
 */
#include "MysysWindow.h"

#include "DocumentOpener.h"
#include "look/PointerService.h"

#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tv::ui {

namespace {
QRect screenAround(const QPoint& point)
{
    // The screen under the point is used, or the primary one, or an empty rect when there is no
    // screen.
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
} // namespace

QPoint MysysWindow::placeAtCursor(const QPoint& cursor, const QSize& window, const QRect& screen)
{
    QPoint corner = cursor;
    // The window is flipped to the cursor's other side when it would cross the screen's far edge.
    // For a cursor at (1800,100), a 300×200 window and a 1920×1080 screen, the corner becomes
    // (1500,100).
    if (corner.x() + window.width() > screen.x() + screen.width())
        corner.rx() -= window.width();
    if (corner.y() + window.height() > screen.y() + screen.height())
        corner.ry() -= window.height();
    return corner;
}

void MysysWindow::PlaceAtCursor(QWidget* window)
{
    if (!window)
        return;
    const QPoint cursor = look::PointerService::instance().position();
    // The frame geometry includes the title bar and border, so the whole window is kept on screen.
    window->move(placeAtCursor(cursor, window->frameGeometry().size(), screenAround(cursor)));
}

void MysysWindow::PopupAtCursor(QMenu* menu)
{
    if (menu)
        menu->popup(look::PointerService::instance().position());
}

int MysysWindow::taskbarOffset(int desktopHeight, const QRect& workArea)
{
    // A work area that starts below 0 means the bar is at the top, and its height is the offset.
    if (workArea.top() > 0)
        return workArea.top();
    const int bottom = workArea.y() + workArea.height();
    // Otherwise the offset is the gap under the work area. For a 1080 desktop and a work area
    // ending at 1040 it is 40, and it is 0 when the two meet.
    return desktopHeight == bottom ? 0 : desktopHeight - bottom;
}

int MysysWindow::TaskbarOffset()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return taskbarOffset(screen->geometry().height(), screen->availableGeometry());
}

QString MysysWindow::urlText(const QString& address)
{
    if (address.isEmpty())
        return {};
    const QString lower = address.toLower();
    if (lower.startsWith(u"www"_s) || lower.startsWith(u"http://"_s))
        return address;
    // An address that names another scheme (https://, ftp://) is kept as it
    // is; putting "http://" before it would only break it.
    static const QRegularExpression scheme(u"^[a-z][a-z0-9+.-]*://"_s);
    if (scheme.match(lower).hasMatch())
        return address;
    return u"http://"_s + address;
}

bool MysysWindow::OpenUrl(const QString& address)
{
    const QString text = urlText(address);
    if (text.isEmpty())
        return false;
    // An empty address answers false without reaching the opener.
    return DocumentOpener::instance().open(text);
}

} // namespace tv::ui
