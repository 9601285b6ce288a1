#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QMenu;
class QWidget;

namespace tv::ui {

// Window placement and shell utilities of the generic helper. The pointer
// comes from look::PointerService, the shell from DocumentOpener.
class MysysWindow
{
public:
    // Top-left corner at the pointer; moved left by the width when the
    // window would leave the screen on the right, up by the height at the bottom.
    static void PlaceAtCursor(QWidget* window);
    static QPoint placeAtCursor(const QPoint& cursor, const QSize& window, const QRect& screen);

    static void PopupAtCursor(QMenu* menu);

    // Height the task bar takes at the top or bottom of the primary screen.
    static int TaskbarOffset();
    static int taskbarOffset(int desktopHeight, const QRect& workArea);

    // Opens a web address; false when nothing was opened.
    static bool OpenUrl(const QString& address);
    // The text OpenUrl hands to the shell; empty for an empty address.
    static QString urlText(const QString& address);
};

} // namespace tv::ui
