/*
 * Animated scene for the wait window, painted with QPainter. A 60 ms timer steps m_frame through
 * 24 frames in a loop, about 1.44 seconds per cycle. Each paint turns the frame into a fraction t
 * in 0..1 that drives positions, sizes and fades, and the Kind picks the scene. start() and stop()
 * only run or halt the timer; setKind and setFrame repaint at once.
 */
#include "WaitAnimation.h"

#include <QPainter>
#include <cmath>

namespace tv::vdx {

namespace {

void drawFolder(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    // The folder body fills the lower 85% of the rectangle, and a tab 40% wide sits across its top
    // 18%, overlapping the body.
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.85));
    p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.4, r.height() * 0.18));
}

void drawPage(QPainter& p, const QPointF& at, qreal w = 14, qreal h = 18)
{
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(at.x(), at.y(), w, h));
    // Three text lines, 4 units apart and 3 units in from each side.
    for (int line = 1; line <= 3; ++line)
        p.drawLine(QPointF(at.x() + 3, at.y() + 4 * line), QPointF(at.x() + w - 3, at.y() + 4 * line));
}

void drawBin(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0xB0, 0xC4, 0xDE));
    QPolygonF body;
    // The bin narrows by 5 on each side toward the bottom. The lid is 5 tall and juts 2 past each
    // side.
    body << QPointF(r.left(), r.top() + 6) << QPointF(r.right(), r.top() + 6)
         << QPointF(r.right() - 5, r.bottom()) << QPointF(r.left() + 5, r.bottom());
    p.drawPolygon(body);
    p.drawRect(QRectF(r.left() - 2, r.top(), r.width() + 4, 5));
}

// Position along an arc from a to b, t in 0..1.
QPointF arc(const QPointF& a, const QPointF& b, qreal t, qreal lift)
{
    // The lift term lift*4*t*(1-t) is 0 at both ends and equals lift at t = 0.5. With lift 22, the
    // midpoint rides 22 pixels above the straight line, since smaller y is higher.
    const qreal x = a.x() + (b.x() - a.x()) * t;
    const qreal y = a.y() + (b.y() - a.y()) * t - lift * 4 * t * (1 - t);
    return {x, y};
}

} // namespace

WaitAnimation::WaitAnimation(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(60);
    // The modulo wraps frame 23 back to 0, so the animation loops.
    connect(&m_timer, &QTimer::timeout, this, [this] { setFrame((m_frame + 1) % FrameCount); });
}

WaitAnimation::Kind WaitAnimation::kindOf(int animation)
{
    switch (animation) {
    // The wait window's animation numbers 0..4 map to the kinds in declaration order.
    case 0:
        return Kind::CopyFile;
    case 1:
        return Kind::CopyFiles;
    case 2:
        return Kind::DeleteFile;
    case 3:
        return Kind::EmptyBin;
    case 4:
        return Kind::MoveToBin;
    default:
        return Kind::EmptyBin;
    }
}

void WaitAnimation::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void WaitAnimation::start()
{
    m_timer.start();
}

void WaitAnimation::stop()
{
    m_timer.stop();
}

void WaitAnimation::setFrame(int frame)
{
    m_frame = frame;
    update();
}

void WaitAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    // t runs 0, 1/24, ... 23/24 and never reaches 1; frame 12 gives 0.5.
    const qreal t = qreal(m_frame) / FrameCount;
    const QColor folder(0xF0, 0xC8, 0x50);
    // The folders sit in the bottom corners, 8 pixels in and 6 above the bottom edge. Each page
    // path starts and ends 7 left of a folder's centre (half a page width) and 4 above its top.
    const QRectF left(8, h - 38, 44, 32);
    const QRectF right(w - 52, h - 38, 44, 32);
    const QPointF from(left.center().x() - 7, left.top() - 4);
    const QPointF to(right.center().x() - 7, right.top() - 4);

    switch (m_kind) {
    case Kind::CopyFile:
        drawFolder(p, left, folder);
        drawFolder(p, right, folder);
        drawPage(p, arc(from, to, t, 22));
        break;
    case Kind::CopyFiles:
        drawFolder(p, left, folder);
        drawFolder(p, right, folder);
        for (int i = 0; i < 3; ++i) {
            // Three pages a third of a cycle apart; fmod wraps them, e.g. t 0.75 with i 1 gives
            // 0.0833.
            const qreal ti = std::fmod(t + i / 3.0, 1.0);
            drawPage(p, arc(from, to, ti, 22));
        }
        break;
    case Kind::DeleteFile: {
        drawFolder(p, left, folder);
        // The page flies off and fades into nothing.
        p.setOpacity(1.0 - t);
        // The page shrinks toward half size as t grows; at t 0.5 it is 10.5 x 13.5.
        drawPage(p, arc(from, QPointF(w - 40, 2), t, 10), 14 * (1 - t / 2), 18 * (1 - t / 2));
        p.setOpacity(1.0);
        break;
    }
    case Kind::EmptyBin: {
        drawBin(p, QRectF(w / 2 - 18, h - 40, 36, 36));
        // Scraps rise out of the bin and vanish.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            // Four scraps a quarter cycle apart, 8 pixels apart starting 12 left of centre. Each
            // rises up to 30 pixels and fades as it goes.
            const qreal ti = std::fmod(t + i / 4.0, 1.0);
            p.setOpacity(1.0 - ti);
            p.setBrush(QColor(0x80, 0x80, 0x80));
            p.drawEllipse(QPointF(w / 2 - 12 + 8 * i, h - 40 - 30 * ti), 3, 3);
        }
        p.setOpacity(1.0);
        break;
    }
    case Kind::MoveToBin:
        drawFolder(p, left, folder);
        drawBin(p, QRectF(right.left() + 4, h - 40, 36, 36));
        // The page lands at the bin's top edge, h - 40.
        drawPage(p, arc(from, QPointF(right.center().x() - 7, h - 40), t, 24));
        break;
    }
}

} // namespace tv::vdx
