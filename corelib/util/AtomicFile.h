#pragma once

#include <QByteArray>
#include <QString>

namespace tv::util {

// Writes a settings or secret file as a whole: the bytes go to a new file in
// the same folder, flushed to disk and renamed over the old one, so a reader
// sees either the old file or the new one. A symbolic link (or anything else
// that is not a plain file) under the name is refused, never followed, and
// the file is never written in place.
class AtomicFile final
{
public:
    enum class Access
    {
        Keep,     // an existing file keeps its mode; a new one gets 0666 less the umask
        OwnerOnly // 0600 whatever the file had
    };

    // False with a message for the user in error when nothing was replaced.
    static bool write(const QString& fileName, const QByteArray& content, QString* error = nullptr,
                      Access access = Access::Keep);
};

} // namespace tv::util
