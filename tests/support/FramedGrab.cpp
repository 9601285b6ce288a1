/*
 * Draws a window's grab inside a plain title bar and a 1-pixel border, showing the window title
 * and, when the window has a close button, a cross.
 */
#include "FramedGrab.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tv::test {

QImage framedGrab(QWidget* window)
{
    const QImage client = window->grab().toImage();
    constexpr int titleHeight = 26;
    constexpr int border = 1;
    // Borders go left, right and bottom only, since the title bar closes the top; a 400×300 client
    // gives 402×327.
    QImage image(client.width() + 2 * border, client.height() + titleHeight + border, QImage::Format_ARGB32);
    image.fill(QColor(0x4A, 0x4D, 0x52));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient title(0, 0, 0, titleHeight);
    title.setColorAt(0, QColor(0x5B, 0x5F, 0x66));
    title.setColorAt(1, QColor(0x43, 0x46, 0x4B));
    p.fillRect(QRect(0, 0, image.width(), titleHeight), title);
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xF2, 0xF2, 0xF2));
    // The 40 pixels held back on the right leave room for the cross.
    p.drawText(QRect(10, 0, image.width() - 40, titleHeight), Qt::AlignVCenter | Qt::AlignLeft,
               window->windowTitle());
    if (window->windowFlags() & Qt::WindowCloseButtonHint) {
        const QRectF box(image.width() - 24, 5, 16, 16);
        p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 1.6));
        p.drawLine(box.topLeft() + QPointF(4, 4), box.bottomRight() - QPointF(4, 4));
        p.drawLine(box.topRight() + QPointF(-4, 4), box.bottomLeft() + QPointF(4, -4));
    }
    // The client lands one border in from the left and directly under the title bar.
    p.drawImage(border, titleHeight, client);
    return image;
}

} // namespace tv::test
