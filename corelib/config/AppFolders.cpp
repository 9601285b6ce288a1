/*
 * Builds the program's folder paths, each with a trailing slash, and creates or vets folders that
 * only the current user may control; those checks use POSIX mkdir, lstat and chmod, so a link is
 * seen as a link and ownership is compared with the effective user.
 */
#include "AppFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::config::AppFolders {

using namespace Qt::StringLiterals;

QString withSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

QString applicationData()
{
    // The override is cleaned, so "/x//y/" becomes "/x/y/" before the slash is added.
    const QString fromEnv = qEnvironmentVariable("TERVANA_DATA_DIR");
    if (!fromEnv.isEmpty())
        return withSlash(QDir::cleanPath(fromEnv));
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString systemTemp()
{
    return withSlash(QDir::tempPath());
}

QString folderOf(const QString& filePath)
{
    return withSlash(QFileInfo(filePath).absolutePath());
}

bool ensurePrivateFolder(const QString& folder, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QString path = folder;
    // Trailing slashes are cut because lstat on "dir/" follows a link; "/" itself is kept.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st
    {
    };
    if (::lstat(native.constData(), &st) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(st.st_mode))
        return fail(u"not a folder (or a symbolic link)"_s);
    if (st.st_uid != ::geteuid())
        return fail(u"owned by another user"_s);
    // 07777 includes the setuid, setgid and sticky bits, so any of them also triggers the chmod.
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

QString temporaryFolder(QString* error)
{
    const QString usual = systemTemp() + u"quorix_temporary/"_s;
    const QByteArray native = QFile::encodeName(usual.chopped(1));
    if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) {
        struct stat st
        {
        };
        // Nobody else may have put anything in it, not even before today.
        if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 022) == 0 &&
            ((st.st_mode & 07777) == 0700 || ::chmod(native.constData(), 0700) == 0))
            return usual;
    }
    QByteArray pattern = QFile::encodeName(systemTemp() + u"quorix_temporary-XXXXXX"_s);
    // mkdtemp replaces XXXXXX in place and creates the folder with mode 0700.
    if (::mkdtemp(pattern.data()) == nullptr) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    return withSlash(QFile::decodeName(pattern));
}

} // namespace tv::config::AppFolders
