/*
 * Replaces a file as a whole on POSIX. write refuses a link or a non-regular file found by lstat,
 * has createSibling make a uniquely named hidden file in the same folder, sets its mode, writes
 * and fsyncs the bytes, closes it and renames it over the target, then fsyncs the folder. Every
 * failure before the rename unlinks the temporary file, leaves the target untouched and puts a
 * Polish message with the system's error text into error.
 */
#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::util {

using namespace Qt::StringLiterals;

namespace {

QString osError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Loops over short writes and retries EINTR; a write of zero bytes counts as a failure, so the
// loop cannot spin forever.
bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, std::size_t(size));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= done;
    }
    return true;
}

// A new file beside the target, created here and never through a link.
int createSibling(const QString& fileName, mode_t mode, QByteArray* created)
{
    const QFileInfo info(fileName);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Up to 100 names with 8 random characters each; only EEXIST leads to another try, any other
    // error returns at once with errno kept.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 8; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
        const QByteArray path =
            QFile::encodeName(info.path() + u"/."_s + info.fileName() + u'.' + suffix + u".tmp"_s);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            *created = path;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool AtomicFile::write(const QString& fileName, const QByteArray& content, QString* error, Access access)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const auto cannot = [&](int code) {
        return fail(u"Nie można zapisać pliku „%1”: %2"_s.arg(fileName, osError(code)));
    };
    if (fileName.isEmpty())
        return fail(u"Nie podano nazwy pliku do zapisania."_s);

    const QByteArray target = QFile::encodeName(fileName);
    struct stat st
    {
    };
    bool exists = true;
    // lstat, not stat, so a symbolic link under the name is seen as the link itself.
    if (::lstat(target.constData(), &st) != 0) {
        if (errno != ENOENT)
            return cannot(errno);
        exists = false;
    } else if (S_ISLNK(st.st_mode)) {
        return fail(u"Plik „%1” jest dowiązaniem symbolicznym; program nie zapisuje przez dowiązania."_s.arg(
            fileName));
    } else if (!S_ISREG(st.st_mode)) {
        return fail(u"„%1” nie jest zwykłym plikiem; program go nie zastąpi."_s.arg(fileName));
    }

    // A new settings file gets 0666 less the umask; the others start private
    // and get their mode before any byte is in.
    const bool setMode = exists || access == Access::OwnerOnly;
    // With Keep an existing file's permission bits are reused, and a new file's mode goes unused;
    // OwnerOnly is always 0600.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : mode_t(st.st_mode & 0777);
    QByteArray temporary;
    // When the mode is set afterwards, the file starts at 0600, so nobody else can read it before
    // fchmod.
    const int fd = createSibling(fileName, setMode ? 0600 : 0666, &temporary);
    if (fd < 0)
        return cannot(errno);
    const bool written = (!setMode || ::fchmod(fd, mode) == 0) &&
                         writeAll(fd, content.constData(), content.size()) && ::fsync(fd) == 0;
    // errno is saved here because close may overwrite it.
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        // After a successful write a failing close reports close's own error; otherwise the error
        // of the step that failed is reported.
        const int code = written ? errno : writeError;
        ::unlink(temporary.constData());
        return cannot(code);
    }
    // rename replaces the target in one step only within one file system, which is why the
    // temporary file sits in the same folder.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return cannot(code);
    }
    // The rename itself lasts only once the folder is on disk too.
    const int folder =
        ::open(QFile::encodeName(QFileInfo(fileName).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The folder sync is best effort: if the folder cannot be opened, write still reports success.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace tv::util
