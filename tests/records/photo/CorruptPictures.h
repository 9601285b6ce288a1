#pragma once

#include <QByteArray>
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
    };
}

} // namespace tv::test
