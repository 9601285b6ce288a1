#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QRandomGenerator>
#include <QString>

namespace tv::test {

// Stored bytes that are no picture: the table every decoding path runs.
struct CorruptPicture
{
    QString name;
    QByteArray bytes;
};

// A small progressive JPEG whose header claims 32816 x 16384 pixels: the
// decoder would hold every coefficient of that size, gigabytes.
inline QByteArray hugeProgressive()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC2", 2));
    if (sof < 0)
        return {};
    bytes[sof + 5] = char(0x80); // height 0x8030
    bytes[sof + 6] = char(0x30);
    bytes[sof + 7] = char(0x40); // width 0x4000
    bytes[sof + 8] = char(0x00);
    return bytes;
}

inline QList<CorruptPicture> corruptPictures(const QByteArray& validJpeg)
{
    QByteArray random(4096, '\0');
    QRandomGenerator generator(14);
    for (char& c : random)
        c = char(generator.bounded(256));
    QByteArray jpegLookalike = validJpeg.left(4) + random; // right signature, garbage after it
    return {
        {QStringLiteral("random bytes"), random},
        {QStringLiteral("cut in half"), validJpeg.left(validJpeg.size() / 2)},
        {QStringLiteral("header only"), validJpeg.left(20)},
        {QStringLiteral("signature then garbage"), jpegLookalike},
        {QStringLiteral("one byte"), QByteArray(1, '\xFF')},
        {QStringLiteral("claims 537 megapixels"), hugeProgressive()},
    };
}

} // namespace tv::test
