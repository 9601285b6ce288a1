/*
 * Gives one open folder descriptor through which files are written without following symbolic
 * links. openPrivate and open each open the folder once and keep its descriptor in a SafeFolder,
 * which closes it on destruction or hands it over on move. write checks what already sits under
 * the name, creates a new hidden part file beside it with O_EXCL, lets the caller's Fill write
 * into it, flushes, and renames it over the name. PartFile removes the part file on every exit
 * before that rename succeeds.
 */
#include "SafeFolder.h"

#include "util/AppError.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

QString systemText(int error)
{
    // The system's message for errno, converted from the local 8-bit encoding; it goes into the
    // error's detail, not its main text.
    return QString::fromLocal8Bit(std::strerror(error));
}

util::AppError folderRefused(const QString& path, const QString& why, const QString& detail = {})
{
    // The main text names the folder and the reason; the system message, when there is one, stays
    // separate as detail.
    return util::AppError(u"Katalog \""_s + path + u"\" nie może przyjąć pliku: "_s + why, detail);
}

QString withSlash(const QString& path)
{
    // m_path keeps this trailing "/" so that write can form the full path as m_path + name.
    return path.endsWith(u'/') ? path : path + u'/';
}

// Unlinks the hidden file unless it was renamed into place.
class PartFile final
{
public:
    // Does not own dirFd; the SafeFolder that holds it must outlive this guard.
    PartFile(int dirFd, QByteArray name) : m_dirFd(dirFd), m_name(std::move(name)) {}
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    ~PartFile()
    {
        // Removal is relative to the folder descriptor, so it hits the part file even if the
        // folder's path changed; its result is ignored.
        if (!m_kept)
            ::unlinkat(m_dirFd, m_name.constData(), 0);
    }
    void keep() { m_kept = true; }

private:
    int m_dirFd;
    QByteArray m_name;
    bool m_kept = false;
};

} // namespace

SafeFolder::SafeFolder(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}

// Leaving -1 in the moved-from object stops its destructor from closing the descriptor now held
// here.
SafeFolder::SafeFolder(SafeFolder&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path))
{
}

SafeFolder::~SafeFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

SafeFolder SafeFolder::openPrivate(const QString& path)
{
    const QString folder = withSlash(path);
    // Without the final "/", which would make the system follow a link.
    QByteArray native = QFile::encodeName(folder);
    // Strips every trailing "/", but a lone "/" stays so the root does not become an empty path.
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    // An existing entry is accepted here; the open and the checks below decide whether it is
    // usable.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw folderRefused(folder, u"nie można go utworzyć."_s, systemText(errno));
    // O_NOFOLLOW fails with ELOOP when the last part is a link, and O_DIRECTORY fails with ENOTDIR
    // when it is not a folder, which picks the reason below.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw folderRefused(folder,
                            error == ELOOP || error == ENOTDIR ? u"nie jest zwykłym katalogiem."_s
                                                               : u"nie można go otworzyć."_s,
                            systemText(error));
    }
    // Built before the checks so that any throw below closes the descriptor through the
    // destructor.
    SafeFolder result(fd, folder);
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        throw folderRefused(folder, u"nie można go odczytać."_s, systemText(errno));
    if (info.st_uid != ::getuid())
        throw folderRefused(folder, u"należy do innego użytkownika."_s);
    // 07777 also covers the setuid, setgid and sticky bits, so a folder at 0700 plus any of those
    // is changed too; one already at exactly 0700 is left alone.
    if ((info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0)
        throw folderRefused(folder, u"nie można go uczynić prywatnym."_s, systemText(errno));
    return result;
}

SafeFolder SafeFolder::open(const QString& path)
{
    const QString folder = withSlash(path);
    // No O_NOFOLLOW: a folder the user picked may itself be reached through a link.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw folderRefused(folder, u"nie można go otworzyć."_s, systemText(errno));
    return SafeFolder(fd, folder);
}

QString SafeFolder::write(const QString& name, const Fill& fill)
{
    const QByteArray target = QFile::encodeName(name);
    QString full = m_path + name;
    struct stat existing
    {
    };
    // AT_SYMLINK_NOFOLLOW inspects the name itself rather than what a link points to; ENOENT
    // simply means nothing is there yet.
    if (::fstatat(m_fd, target.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(existing.st_mode))
            throw util::AppError(u"W katalogu \""_s + m_path + u"\" pod nazwą \""_s + name +
                                 u"\" jest dowiązanie symboliczne; pliku nie zapisano."_s);
        if (!S_ISREG(existing.st_mode))
            throw util::AppError(u"W katalogu \""_s + m_path + u"\" pod nazwą \""_s + name +
                                 u"\" jest coś innego niż plik; pliku nie zapisano."_s);
    } else if (errno != ENOENT) {
        throw util::AppError::fileNotWritten(full, systemText(errno));
    }

    QByteArray partName;
    int fd = -1;
    // Up to 16 random names are tried; EEXIST means a clash and another try, while any other error
    // stops at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // The 64-bit random number is written in base 36; the leading dot hides the file and
        // ".part" marks it unfinished.
        partName = ".tv-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
        // Never executable: whatever the stored file was, it is data here.
        fd = ::openat(m_fd, partName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // errno still comes from the last openat.
    if (fd < 0)
        throw util::AppError::fileNotWritten(full, systemText(errno));
    // From here on, any throw removes the part file when this guard goes out of scope.
    PartFile part(m_fd, partName);
    {
        QFile file;
        // With AutoCloseHandle the QFile owns fd, so the descriptor is closed by hand only when
        // that open fails.
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            throw util::AppError::fileNotWritten(full, file.errorString());
        }
        fill(file);
        // The inner block ends before the rename, so the QFile has closed the descriptor by then.
        if (!file.flush())
            throw util::AppError::fileNotWritten(full, file.errorString());
    }
    // Both names are in the same folder descriptor, so rename replaces an older file under the
    // name in one step.
    if (::renameat(m_fd, partName.constData(), m_fd, target.constData()) != 0)
        throw util::AppError::fileNotWritten(full, systemText(errno));
    // The file now has its final name, so the guard must not remove it.
    part.keep();
    return full;
}

} // namespace tv::records
