/*
 * Draws the whole icon list once, at construction. Each index from 0 to kCount-1 becomes a
 * 16-pixel pixmap. Its colour comes from the index modulo the seven colours, and its shape from
 * the index divided by seven. icon() hands out the pixmap, or an empty one for indexes outside the
 * list.
 */
#include "ObjectIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace tv::app {

namespace {

// Seven colours in four shapes: easy to tell apart at 16 pixels.
const std::array<QColor, 7> kColours = {QColor(0, 0, 160),   QColor(0, 128, 0),   QColor(192, 0, 0),
                                        QColor(224, 160, 0), QColor(128, 0, 128), QColor(0, 128, 128),
                                        QColor(64, 64, 64)};

QPixmap draw(int index)
{
    QPixmap pixmap(ObjectIcons::kSize, ObjectIcons::kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: index 17 gives colour 17 % 7 = 3 and shape 17 / 7 = 2, which is the triangle.
    const QColor colour = kColours.at(std::size_t(index % int(kColours.size())));
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    // The half-pixel offset places the 1-pixel outline on pixel centres, so antialiasing keeps it
    // crisp.
    const QRectF box(2.5, 2.5, 11, 11);
    switch (index / int(kColours.size())) {
    case 0:
        p.drawEllipse(box);
        break;
    case 1:
        p.drawRect(box);
        break;
    case 2: {
        QPainterPath path;
        path.moveTo(8, 2);
        path.lineTo(14, 14);
        path.lineTo(2, 14);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    // Shape 3 and anything beyond it is a diamond. With kCount 28, indexes 21 to 27 are the last
    // ones and land exactly here.
    default: {
        QPainterPath path;
        path.moveTo(8, 1.5);
        path.lineTo(14.5, 8);
        path.lineTo(8, 14.5);
        path.lineTo(1.5, 8);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    }
    return pixmap;
}

} // namespace

ObjectIcons::ObjectIcons()
{
    for (int i = 0; i < kCount; ++i)
        m_icons.append(draw(i));
}

QPixmap ObjectIcons::icon(int index) const
{
    // Negative indexes are rejected as well, so an out-of-range ico value draws nothing instead of
    // failing on at().
    return index >= 0 && index < m_icons.size() ? m_icons.at(index) : QPixmap();
}

} // namespace tv::app
