/*
 * Draws the library's message icons and the beacon's animation frames at run time with QPainter on
 * transparent pixmaps. Each icon method starts from canvas(), turns on antialiasing and fills a
 * shape with a gradient; all except error() then centre a glyph through drawGlyph, whose bold font
 * scales with the area's height. beacon() accepts any frame number, folds it into
 * 0..beaconFrames-1 and derives the glow and beam angle from it, so callers can keep counting. All
 * methods are static and keep no state.
 */
#include "Artwork.h"

#include "look/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// A new QPixmap has undefined contents, so filling it with transparent keeps everything outside
// the drawn shape see-through.
QPixmap canvas(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawGlyph(QPainter& p, const QRectF& area, const QString& glyph, const QColor& colour, double scale)
{
    p.setPen(colour);
    // Pixel size is the area height times scale, never below 6; a 30-pixel disc with scale 0.72
    // gives 21.
    p.setFont(tv::look::arialFont(std::max(6, int(area.height() * scale)), true));
    p.drawText(area, Qt::AlignCenter, glyph);
}

} // namespace

QPixmap Artwork::information(int size)
{
    QPixmap pixmap = canvas(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1-pixel outline is not clipped at the pixmap's edge.
    const QRectF disc(1, 1, size - 2, size - 2);
    // The gradient centre is shifted up and left by a sixth of the size; at size 32 it moves from
    // (16,16) to about (10.7,10.7), with radius 24.
    QRadialGradient fill(disc.center() - QPointF(size / 6.0, size / 6.0), size * 0.75);
    fill.setColorAt(0, QColor(0x6F, 0xB6, 0xFF));
    fill.setColorAt(1, QColor(0x1B, 0x5F, 0xC1));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x12, 0x45, 0x8F), 1));
    p.drawEllipse(disc);
    drawGlyph(p, disc, u"i"_s, Qt::white, 0.72);
    return pixmap;
}

QPixmap Artwork::warning(int size)
{
    QPixmap pixmap = canvas(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // The vertices sit 1.5 to 2 pixels in from the edges so the 1.2-wide pen is not clipped.
    triangle.moveTo(size / 2.0, 1.5);
    triangle.lineTo(size - 1.5, size - 2.0);
    triangle.lineTo(1.5, size - 2.0);
    triangle.closeSubpath();
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(0xFF, 0xE8, 0x6A));
    fill.setColorAt(1, QColor(0xF2, 0xB6, 0x00));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x9A, 0x6D, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(triangle);
    // The glyph area starts 22% down, which places the "!" in the triangle's wider lower part
    // rather than at the square's middle.
    drawGlyph(p, QRectF(0, size * 0.22, size, size * 0.78), u"!"_s, QColor(0x2B, 0x22, 0x00), 0.7);
    return pixmap;
}

QPixmap Artwork::error(int size)
{
    QPixmap pixmap = canvas(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, size - 2, size - 2);
    QRadialGradient fill(disc.center() - QPointF(size / 6.0, size / 6.0), size * 0.75);
    fill.setColorAt(0, QColor(0xFF, 0x7A, 0x6E));
    fill.setColorAt(1, QColor(0xC0, 0x1E, 0x14));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x8A, 0x12, 0x0C), 1));
    p.drawEllipse(disc);
    // The cross arms run from 30% to 70% of the size; at size 32 that is 9.6 to 22.4.
    const double m = size * 0.3;
    p.setPen(QPen(Qt::white, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(m, m), QPointF(size - m, size - m));
    p.drawLine(QPointF(size - m, m), QPointF(m, size - m));
    return pixmap;
}

QPixmap Artwork::question(int size)
{
    QPixmap pixmap = canvas(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The bubble takes the top 72% of the height, and the tail fills the rest.
    const QRectF bubble(1.5, 1.5, size - 3, size * 0.72);
    QPainterPath path;
    path.addRoundedRect(bubble, size * 0.18, size * 0.18);
    QPainterPath tail;
    // The tail starts 2 pixels above the bubble's bottom, so the two shapes overlap and unite
    // without a gap.
    tail.moveTo(size * 0.22, bubble.bottom() - 2);
    tail.lineTo(size * 0.16, size - 2.0);
    tail.lineTo(size * 0.46, bubble.bottom() - 2);
    tail.closeSubpath();
    // Uniting the two outlines lets one stroke go around both without drawing a line where they
    // meet.
    path = path.united(tail);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xCF, 0xE4, 0xFA));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x2F, 0x6D, 0xB5), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    drawGlyph(p, bubble, u"?"_s, QColor(0x1D, 0x5B, 0xA8), 0.8);
    return pixmap;
}

QPixmap Artwork::questionSmall(int size)
{
    QPixmap pixmap = canvas(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, size - 2, size - 2);
    QRadialGradient fill(disc.center() - QPointF(size / 6.0, size / 6.0), size * 0.75);
    fill.setColorAt(0, QColor(0x9B, 0xF0, 0x7A));
    fill.setColorAt(1, QColor(0x2E, 0x9A, 0x1C));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x1C, 0x66, 0x10), 1));
    p.drawEllipse(disc);
    drawGlyph(p, disc, u"?"_s, Qt::white, 0.72);
    return pixmap;
}

QPixmap Artwork::beacon(int frame)
{
    constexpr int width = 55;
    constexpr int height = 58;
    // A double modulo also maps negative frames into range: -1 % 8 is -1, plus 8 is 7, and 7 % 8
    // is 7.
    frame = ((frame % beaconFrames) + beaconFrames) % beaconFrames;
    // Brightness rises and falls over the eight frames; the beam turns.
    const double glow = 0.5 + 0.5 * std::cos(frame * 2 * std::numbers::pi / beaconFrames);
    // 45 degrees per frame, so the beams turn once every eight frames.
    const double beamAngle = frame * 360.0 / beaconFrames;

    QPixmap pixmap = canvas(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF lamp(width / 2.0, 27);

    QRadialGradient halo(lamp, 27);
    // The halo's alpha follows glow, from 150 at frame 0 down to 0 at frame 4.
    halo.setColorAt(0, QColor(255, 60, 30, int(150 * glow)));
    halo.setColorAt(1, QColor(255, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(lamp, 27, 27);

    // Two opposite beams sweeping around the dome.
    p.save();
    // Rotating about the lamp turns both rays together; save and restore keep the rotation off the
    // dome and base drawn afterwards.
    p.translate(lamp);
    p.rotate(beamAngle);
    QColor beam(255, 210, 120, int(70 + 90 * glow));
    p.setBrush(beam);
    for (int side : {-1, 1}) {
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(side * 27, -7);
        ray.lineTo(side * 27, 7);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();

    // Dome.
    QPainterPath dome;
    dome.moveTo(14, 40);
    dome.lineTo(14, 26);
    // The arc starts at the ellipse's left point (180°) and sweeps -180°, clockwise over the top
    // to the right side at (41,26).
    dome.arcTo(QRectF(14, 13, 27, 26), 180, -180);
    dome.lineTo(41, 40);
    dome.closeSubpath();
    QLinearGradient glass(14, 0, 41, 0);
    // Green and blue rise with glow, from 30 and 25 at glow 0 to 100 and 70 at glow 1, so the red
    // lightens as it flashes.
    const QColor lit = QColor(255, 30 + int(70 * glow), 25 + int(45 * glow));
    glass.setColorAt(0, lit.darker(170));
    glass.setColorAt(0.4, lit);
    glass.setColorAt(1, lit.darker(200));
    p.setBrush(glass);
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.drawPath(dome);
    p.setBrush(QColor(255, 255, 255, 90 + int(100 * glow)));
    p.setPen(Qt::NoPen);
    // The white highlight on the glass also brightens with glow, its alpha ranging from 90 to 190.
    p.drawEllipse(QRectF(19, 18, 6, 10));

    // Base.
    QLinearGradient metal(0, 40, 0, 50);
    metal.setColorAt(0, QColor(0xD8, 0xD8, 0xD8));
    metal.setColorAt(1, QColor(0x5A, 0x5A, 0x5A));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // The base spans y 40 to 49, directly under the dome's flat bottom at y 40.
    p.drawRoundedRect(QRectF(10, 40, 35, 9), 2, 2);
    return pixmap;
}

} // namespace tv::vdx
