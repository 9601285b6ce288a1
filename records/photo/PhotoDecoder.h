#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace tv::records {

// Turns stored picture bytes into images. Bytes that are not a picture
// (random, cut short, empty) give a null image, never a crash; a header
// that claims more than 100 megapixels is refused before anything is
// decoded.
class PhotoDecoder final
{
public:
    PhotoDecoder() = delete;

    // The colour of the frames behind a picture (colour number 128).
    static QColor background() { return QColor(128, 0, 0); }

    // The size a picture of that size is drawn at inside box: shrunk to the
    // box's width, then to its height, keeping its shape; never enlarged.
    static QSize fittedSize(QSize picture, QSize box);
    // The whole picture at its own size.
    static QImage decode(const QByteArray& bytes);
    // Decoded straight at its fitted size (the reader scales while it
    // decodes, so a large photo never exists at full size in memory).
    static QImage decodeFitted(const QByteArray& bytes, QSize box);
    // A box-sized canvas in the background colour with the picture centred
    // on it; the bare background when the bytes are no picture.
    static QImage canvas(const QByteArray& bytes, QSize box);
};

} // namespace tv::records
