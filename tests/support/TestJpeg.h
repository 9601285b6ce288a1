#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace tv::test {

// A JPEG of that size: colour with a white diagonal stripe, so that a
// scaled copy is still told apart from a plain fill.
inline QByteArray testJpeg(QSize size, QColor colour = QColor(20, 120, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, qMax(1, size.width() / 20)));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace tv::test
