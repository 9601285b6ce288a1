#pragma once

#include <QByteArray>
#include <QString>

namespace tv::util {

// Files from outside are read whole only up to a size that fits their
// purpose: the size is taken from the open file before anything is read, and
// a file that grows meanwhile is read no further than one byte past the
// limit, so no file can fill the memory. Only plain files are read (a link
// to one too); a pipe or a device under the name is refused at once.
enum class LimitedRead
{
    Read,
    CannotOpen, // missing, not a plain file, no rights
    TooLarge
};

// On Read, data holds the whole file; otherwise error says why for the user.
LimitedRead readLimited(const QString& path, qint64 maxBytes, QByteArray& data, QString* error = nullptr);

// "Plik „<path>” jest za duży: 66.3 MB (dopuszczalne najwyżej 4 MB).";
// size -1 when it is not known.
QString tooLargeMessage(const QString& path, qint64 size, qint64 maxBytes);

// A size as the messages show it: "12 KB", "4 MB", "66.3 MB".
QString sizeText(qint64 bytes);

} // namespace tv::util
