/*
 * Reads a whole file under a byte limit. readLimited opens the file without blocking, checks the
 * open descriptor with fstat, rejects it by size and then reads it in 64 KiB chunks, never keeping
 * more than maxBytes + 1 bytes. sizeText and tooLargeMessage build the Polish size texts that the
 * too-large result reports.
 */
#include "LimitedRead.h"

#include <QFile>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::util {

using namespace Qt::StringLiterals;

QString sizeText(qint64 bytes)
{
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = kb * kb;
    if (bytes < mb)
        return QString::number((bytes + kb - 1) / kb) + u" KB"_s;
    // Exact megabytes have no decimals (4194304 gives "4 MB"); others have one, so 69520589 gives
    // "66.3 MB".
    if (bytes % mb == 0)
        return QString::number(bytes / mb) + u" MB"_s;
    return QString::number(double(bytes) / mb, 'f', 1) + u" MB"_s;
}

QString tooLargeMessage(const QString& path, qint64 size, qint64 maxBytes)
{
    // readLimited passes -1 when the file grew past the limit while it was being read.
    if (size < 0)
        return u"Plik „%1” jest za duży (dopuszczalne najwyżej %2)."_s.arg(path, sizeText(maxBytes));
    return u"Plik „%1” jest za duży: %2 (dopuszczalne najwyżej %3)."_s.arg(path, sizeText(size),
                                                                           sizeText(maxBytes));
}

LimitedRead readLimited(const QString& path, qint64 maxBytes, QByteArray& data, QString* error)
{
    // Cleared at the start and by fail, so data is empty after any result other than Read.
    data.clear();
    const auto fail = [&](LimitedRead result, const QString& why) {
        data.clear();
        if (error)
            *error = why;
        return result;
    };
    const auto cannotRead = [&](const QString& why) {
        return fail(LimitedRead::CannotOpen, u"Nie można odczytać pliku „%1”: %2"_s.arg(path, why));
    };
    if (path.isEmpty())
        return cannotRead(u"brak nazwy"_s);
    // Non-blocking, so that a pipe under the name cannot hold the program.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return cannotRead(QString::fromLocal8Bit(std::strerror(errno)));
    // The guard closes the descriptor on every return path.
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat st
    {
    };
    // fstat on the open descriptor checks the same file that is then read, whatever a link under
    // the name resolved to.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return cannotRead(u"to nie jest zwykły plik"_s);
    // A file of exactly maxBytes is allowed.
    if (st.st_size > maxBytes)
        return fail(LimitedRead::TooLarge, tooLargeMessage(path, st.st_size, maxBytes));
    // The file may grow while it is read: reading stops one byte past the limit.
    data.reserve(qsizetype(st.st_size) + 1);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got =
            ::read(fd, buffer, std::size_t(qMin<qint64>(sizeof buffer, maxBytes + 1 - data.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return cannotRead(QString::fromLocal8Bit(std::strerror(errno)));
        if (got == 0)
            return LimitedRead::Read;
        data.append(buffer, qsizetype(got));
        if (data.size() > maxBytes)
            return fail(LimitedRead::TooLarge, tooLargeMessage(path, -1, maxBytes));
    }
}

} // namespace tv::util
