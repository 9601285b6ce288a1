#include "util/TKDebugLink.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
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
} // namespace

QString TKDebugLink::defaultName()
{
    return u"vostek_debug_link"_s;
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

bool TKDebugLink::open(QString* error)
{
    if (isOpen())
        return true;
    const QByteArray path = shmName(m_name);
    // Another running copy may already have made it; then it is shared.
    bool created = true;
    m_fd = ::shm_open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_fd < 0 && errno == EEXIST) {
        created = false;
        m_fd = ::shm_open(path.constData(), O_RDWR | O_CLOEXEC, 0600);
    }
    if (m_fd >= 0 && ::ftruncate(m_fd, Size) == 0) {
        void* p = ::mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
        if (p != MAP_FAILED) {
            m_data = p;
            return true;
        }
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        if (created)
            ::shm_unlink(path.constData());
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
        ::close(m_fd);
        m_fd = -1;
        ::shm_unlink(shmName(m_name).constData());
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
