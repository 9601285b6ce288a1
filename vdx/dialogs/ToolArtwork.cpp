/*
 * Paints small square pictures: a padlock, two keys, a database drum struck by a lightning bolt,
 * and a page with a cog. Each public method passes a drawing lambda to paint(). paint() makes a
 * transparent pixmap of the requested size, turns on antialiasing and scales the painter, so every
 * lambda draws on a fixed 100 x 100 grid. Both keys come from the shared drawKey helper. Nothing
 * is kept between calls, so each call draws afresh.
 */
#include "ToolArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tv::vdx {

namespace {

// Draws on a 100 x 100 canvas scaled to the requested size.
template <typename Draw> QPixmap paint(int size, Draw draw)
{
    // The transparent fill keeps everything outside the shapes see-through.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, size 32 gives a factor of 0.32, so a point at 50,50 on the grid lands at pixel
    // 16,16.
    p.scale(size / 100.0, size / 100.0);
    draw(p);
    return pixmap;
}

void drawKey(QPainter& p, const QColor& light, const QColor& dark)
{
    // The gradient spans 0..30, the ring's height, so the ring shades from light to dark; the
    // shaft and teeth lie lower and take the dark end.
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(140), 2));
    p.setBrush(g);
    QPainterPath key;
    key.addEllipse(QRectF(0, 0, 30, 30));
    key.addRect(QRectF(26, 11, 46, 8));
    key.addRect(QRectF(56, 19, 6, 10));
    key.addRect(QRectF(66, 19, 6, 8));
    // simplified() merges the ring, shaft and two teeth into one outline, so their overlaps are
    // neither stroked inside nor left as holes.
    p.drawPath(key.simplified());
    p.setBrush(Qt::white);
    // The white hole is drawn after the filled key so it sits on top of the ring.
    p.drawEllipse(QRectF(8, 10, 10, 10));
}

} // namespace

QPixmap ToolArtwork::padlock(int size)
{
    return paint(size, [](QPainter& p) {
        p.setPen(QPen(QColor(0x70, 0x70, 0x78), 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in 1/16 degree, so 0..180*16 is the top half of a rectangle centred at
        // y 34. The two straight lines continue the shackle from there down into the body, which
        // starts at 42.
        p.drawArc(QRectF(27, 8, 46, 52), 0, 180 * 16);
        p.drawLine(QPointF(27, 34), QPointF(27, 46));
        p.drawLine(QPointF(73, 34), QPointF(73, 46));
        QLinearGradient body(0, 42, 0, 94);
        body.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
        body.setColorAt(1, QColor(0xC8, 0x8A, 0x10));
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 2));
        p.setBrush(body);
        // The body is drawn after the shackle so it hides the shackle's lower ends.
        p.drawRoundedRect(QRectF(14, 42, 72, 52), 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4A, 0x30, 0x00));
        p.drawEllipse(QRectF(43, 56, 14, 14));
        p.drawRect(QRectF(47, 66, 6, 16));
    });
}

QPixmap ToolArtwork::keys(int size)
{
    return paint(size, [](QPainter& p) {
        // save/restore returns to the plain grid, so the second key's translate and rotate do not
        // build on the first key's.
        p.save();
        p.translate(14, 18);
        p.rotate(25);
        drawKey(p, QColor(0xE8, 0xE8, 0xF0), QColor(0x80, 0x84, 0x90));
        p.restore();
        p.translate(8, 52);
        p.rotate(-10);
        drawKey(p, QColor(0xFF, 0xE4, 0x80), QColor(0xC0, 0x86, 0x10));
    });
}

QPixmap ToolArtwork::brokenDatabase(int size)
{
    return paint(size, [](QPainter& p) {
        QLinearGradient side(10, 0, 80, 0);
        side.setColorAt(0, QColor(0x5A, 0x8F, 0xD8));
        side.setColorAt(0.5, QColor(0xB8, 0xD6, 0xFF));
        side.setColorAt(1, QColor(0x2E, 0x5C, 0xA8));
        p.setPen(QPen(QColor(0x1E, 0x3C, 0x78), 2));
        p.setBrush(side);
        // Drums go from the bottom one up. Each upper drum's side (top+8..top+38) covers the lower
        // drum's lid (next top = top+22, lid down to top+38), which leaves a stacked look.
        for (int i = 2; i >= 0; --i) {
            const double top = 14 + i * 22;
            QPainterPath drum;
            drum.moveTo(10, top + 8);
            drum.lineTo(10, top + 30);
            // The sweep runs from the left point through the bottom to the right point, giving the
            // drum its curved base before the line back up the right side.
            drum.arcTo(QRectF(10, top + 22, 70, 16), 180, 180);
            drum.lineTo(80, top + 8);
            p.drawPath(drum);
            p.drawEllipse(QRectF(10, top, 70, 16));
        }
        // The bolt is drawn last so it lies over the right side of the drums; its tip reaches y
        // 98, near the bottom edge.
        QPainterPath bolt;
        bolt.moveTo(70, 40);
        bolt.lineTo(56, 70);
        bolt.lineTo(68, 70);
        bolt.lineTo(60, 98);
        bolt.lineTo(92, 60);
        bolt.lineTo(78, 60);
        bolt.lineTo(88, 40);
        bolt.closeSubpath();
        p.setPen(QPen(QColor(0x80, 0x00, 0x00), 2));
        p.setBrush(QColor(0xF0, 0x20, 0x20));
        p.drawPath(bolt);
    });
}

QPixmap ToolArtwork::iniFile(int size)
{
    return paint(size, [](QPainter& p) {
        // The top-right corner is cut from 62,4 to 82,24 for the folded corner, which the triangle
        // below fills in a darker shade.
        QPainterPath page;
        page.moveTo(16, 4);
        page.lineTo(62, 4);
        page.lineTo(82, 24);
        page.lineTo(82, 96);
        page.lineTo(16, 96);
        page.closeSubpath();
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
        p.setBrush(QColor(0xFA, 0xFA, 0xF4));
        p.drawPath(page);
        p.setBrush(QColor(0xDD, 0xDD, 0xD0));
        p.drawPolygon(QPolygonF({QPointF(62, 4), QPointF(62, 24), QPointF(82, 24)}));
        // A dark red heading line, then grey text lines at y 32, 40 and 48.
        p.setPen(QPen(QColor(0x80, 0x00, 0x00), 4));
        p.drawLine(QPointF(24, 20), QPointF(50, 20));
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 3));
        for (int y = 32; y <= 48; y += 8)
            p.drawLine(QPointF(24, y), QPointF(70, y));
        // A cog: the file holds settings.
        p.translate(58, 74);
        p.setPen(QPen(QColor(0x30, 0x40, 0x60), 2));
        p.setBrush(QColor(0x70, 0x90, 0xC0));
        QPainterPath cog;
        // Each tooth is an 8 x 10 rectangle above the centre, turned by i*45 degrees. Its inner
        // edge at -12 sinks 3 units into the 15-unit rim, so simplified() joins the teeth and rim
        // into one outline.
        for (int i = 0; i < 8; ++i) {
            QTransform turn;
            turn.rotate(i * 45.0);
            cog.addPolygon(turn.map(QPolygonF(QRectF(-4, -22, 8, 10))));
            cog.closeSubpath();
        }
        cog.addEllipse(QPointF(0, 0), 15, 15);
        p.drawPath(cog.simplified());
        p.setBrush(QColor(0xFA, 0xFA, 0xF4));
        // The centre hole uses the page colour, so the page seems to show through.
        p.drawEllipse(QPointF(0, 0), 6, 6);
    });
}

} // namespace tv::vdx
