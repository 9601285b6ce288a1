#include "util/TKDebugLink.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tv::util {

namespace {

QByteArray shmName(const QString& name)
{
    return '/' + QFile::encodeName(name);
}

// True while the name still refers to the section behind st.
bool namesSection(const QByteArray& path, const struct stat& st)
{
    const int fd = ::shm_open(path.constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    struct stat now
    {
    };
    const bool same = ::fstat(fd, &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
    ::close(fd);
    return same;
}

// Removes the name when no other copy holds the section any more. A failed
// try may drop this copy's shared lock, which is about to go anyway.
void releaseName(int fd, const QByteArray& path)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::shm_unlink(path.constData());
}

} // namespace

QString TKDebugLink::designedName()
{
    return u"vostek_debug_link"_s;
}

QString TKDebugLink::nameFor(uid_t uid, const QString& base)
{
    return base + u'-' + QString::number(uid);
}

QString TKDebugLink::defaultName()
{
    return nameFor(::geteuid());
}

QString TKDebugLink::createError()
{
    return u"Error creating memory mapped file"_s;
}

TKDebugLink::TKDebugLink(const QString& name) : m_name(name) {}

TKDebugLink::~TKDebugLink()
{
    close();
}

void TKDebugLink::setName(const QString& name)
{
    if (!isOpen())
        m_name = name;
}

int TKDebugLink::openLocked()
{
    const QByteArray path = shmName(m_name);
    // A copy that is ending may remove the name between our steps; then the
    // next round creates it afresh. Each round needs such a removal to fail.
    for (int round = 0; round < 16; ++round) {
        int fd = ::shm_open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            fd = ::shm_open(path.constData(), O_RDWR | O_CLOEXEC, 0);
            if (fd < 0 && errno == ENOENT)
                continue;
        }
        if (fd < 0)
            return -1;
        struct stat st
        {
        };
        // A section of another user under this user's name is never joined.
        if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
            ::close(fd);
            return -1;
        }
        // An ending copy holds the lock exclusively only while it removes the name.
        int locked = -1;
        do
            locked = ::flock(fd, LOCK_SH);
        while (locked != 0 && errno == EINTR);
        if (locked == 0 && namesSection(path, st))
            return fd;
        ::close(fd);
        if (locked != 0)
            return -1;
    }
    return -1;
}

bool TKDebugLink::open(QString* error)
{
    if (isOpen())
        return true;
    m_fd = openLocked();
    // Also on a joined section: its creator may not have sized it yet.
    if (m_fd >= 0 && ::ftruncate(m_fd, Size) == 0) {
        void* p = ::mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
        if (p != MAP_FAILED) {
            m_data = p;
            return true;
        }
    }
    if (m_fd >= 0) {
        releaseName(m_fd, shmName(m_name));
        ::close(m_fd);
        m_fd = -1;
    }
    if (error)
        *error = createError();
    return false;
}

void TKDebugLink::close()
{
    if (m_data) {
        ::munmap(m_data, Size);
        m_data = nullptr;
    }
    if (m_fd >= 0) {
        releaseName(m_fd, shmName(m_name));
        ::close(m_fd);
        m_fd = -1;
    }
}

bool TKDebugLink::isOpen() const
{
    return m_data != nullptr;
}

void* TKDebugLink::data() const
{
    return m_data;
}

QString TKDebugLink::name() const
{
    return m_name;
}

} // namespace tv::util
