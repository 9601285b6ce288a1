#include "PhotoDecoder.h"

#include "util/MysysUtil.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace tv::records {

namespace {

// A progressive JPEG keeps the whole picture's coefficients in memory
// whatever size it is drawn at, so a few hundred bytes claiming a huge
// picture would take gigabytes. Cameras stay far below this.
constexpr qint64 kMaxPixels = 100'000'000;

// Decoded by the format the bytes carry (stored pictures are JPEG).
QImage readImage(const QByteArray& bytes, QSize scaled)
{
    if (bytes.isEmpty())
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {};
    const QSize own = reader.size();
    if (!own.isValid() || qint64(own.width()) * own.height() > kMaxPixels)
        return {};
    if (scaled.isValid()) {
        const QSize fitted = PhotoDecoder::fittedSize(own, scaled);
        if (fitted != own)
            reader.setScaledSize(fitted);
    }
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

QSize PhotoDecoder::fittedSize(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {0, 0};
    // A sliver of a picture still gets one pixel.
    return util::MysysUtil::FittedSize(picture, box).expandedTo({1, 1});
}

QImage PhotoDecoder::decode(const QByteArray& bytes)
{
    return readImage(bytes, {});
}

QImage PhotoDecoder::decodeFitted(const QByteArray& bytes, QSize box)
{
    if (box.isEmpty())
        return {};
    return readImage(bytes, box);
}

QImage PhotoDecoder::canvas(const QByteArray& bytes, QSize box)
{
    if (box.isEmpty())
        return {};
    QImage result(box, QImage::Format_RGB32);
    result.fill(background());
    const QImage picture = decodeFitted(bytes, box);
    if (picture.isNull())
        return result;
    QPainter painter(&result);
    painter.drawImage((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2, picture);
    return result;
}

} // namespace tv::records
