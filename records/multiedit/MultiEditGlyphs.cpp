/*
 * Paints the input's button pictures on demand. glyph looks the name up in a fixed table of paint
 * functions and runs the match on a transparent pixmap, Size pixels square, with antialiasing and
 * a black pen. All coordinates in the painters are pixels inside that 14-pixel square.
 */
#include "MultiEditGlyphs.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

void drawText(QPainter& p)
{
    QFont font = p.font();
    // A bold 9-pixel font fits the two letters into the 14-pixel square.
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, MultiEditGlyphs::Size, MultiEditGlyphs::Size), Qt::AlignCenter, u"ab"_s);
}

void drawDown(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(3, 5);
    arrow.lineTo(11, 5);
    arrow.lineTo(7, 10);
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::black);
}

void drawCalc(QPainter& p)
{
    p.drawRect(2, 1, 10, 12);
    // The tinted bar is the display, and the small bars below it form two rows of three keys.
    p.fillRect(4, 3, 7, 3, QColor(0x80, 0xC0, 0x80));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(4 + col * 3, 8 + row * 2, 2, 1, Qt::black);
}

void drawBool(QPainter& p)
{
    p.drawRect(2, 2, 10, 10);
    QPen pen(QColor(0, 0x80, 0), 2);
    p.setPen(pen);
    p.drawPolyline(QPolygon({QPoint(4, 7), QPoint(6, 10), QPoint(10, 4)}));
}

void drawCalendar(QPainter& p)
{
    p.drawRect(1, 2, 12, 11);
    p.fillRect(2, 3, 11, 3, QColor(0xC0, 0, 0));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            p.fillRect(3 + col * 3, 8 + row * 2, 1, 1, Qt::black);
}

void drawClock(QPainter& p)
{
    p.drawEllipse(1, 1, 12, 12);
    p.drawLine(7, 7, 7, 3);
    p.drawLine(7, 7, 10, 8);
}

} // namespace

QPixmap MultiEditGlyphs::glyph(const QString& name)
{
    using Painter = void (*)(QPainter&);
    // The table is built once. Names are compared exactly, so "mebmp_str" gets the empty pixmap.
    static const std::pair<QString, Painter> painters[] = {
        {u"MEBMP_STR"_s, drawText},  {u"MEBMP_DOWN"_s, drawDown},         {u"MEBMP_CALC"_s, drawCalc},
        {u"MEBMP_BOOL"_s, drawBool}, {u"MEBMP_CALENDAR"_s, drawCalendar}, {u"MEBMP_CLOCK"_s, drawClock},
    };
    for (const auto& [glyphName, paint] : painters) {
        if (glyphName != name)
            continue;
        QPixmap pixmap(Size, Size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is set before each painter runs, so outlines are black unless a painter changes
        // it, as drawBool does for its tick.
        p.setPen(Qt::black);
        paint(p);
        return pixmap;
    }
    return {};
}

} // namespace tv::records
