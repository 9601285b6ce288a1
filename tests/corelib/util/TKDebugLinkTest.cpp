#include "util/TKDebugLink.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tv::util::TKDebugLink;

namespace {

// A name of our own so that a running program's link is never touched.
QString testName()
{
    return u"tervana_test_link_"_s + QString::number(QCoreApplication::applicationPid());
}

QByteArray shmPath(const QString& name)
{
    return '/' + QFile::encodeName(name);
}

// Size of the section as another process sees it, -1 when it does not exist.
qint64 outsideSize(const QString& name)
{
    const int fd = ::shm_open(shmPath(name).constData(), O_RDONLY, 0);
    if (fd < 0)
        return -1;
    struct stat st
    {
    };
    const int rc = ::fstat(fd, &st);
    ::close(fd);
    return rc == 0 ? st.st_size : -1;
}

TEST(TKDebugLink, UsesTheAgreedName)
{
    EXPECT_EQ(TKDebugLink::defaultName(), u"vostek_debug_link"_s);
    EXPECT_EQ(TKDebugLink().name(), u"vostek_debug_link"_s);
    EXPECT_EQ(TKDebugLink::Size, 42432);
}

TEST(TKDebugLink, CreatesSharedSectionAndRemovesItAtClose)
{
    const QString name = testName();
    {
        TKDebugLink link(name);
        QString error;
        ASSERT_TRUE(link.open(&error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_TRUE(link.isOpen());
        ASSERT_NE(link.data(), nullptr);
        EXPECT_EQ(outsideSize(name), TKDebugLink::Size);

        // What a tool writes is what the program's mapping holds.
        const int fd = ::shm_open(shmPath(name).constData(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
        void* other = ::mmap(nullptr, TKDebugLink::Size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        ASSERT_NE(other, MAP_FAILED);
        std::memcpy(static_cast<char*>(other) + TKDebugLink::Size - 4, "ping", 4);
        EXPECT_EQ(std::memcmp(static_cast<char*>(link.data()) + TKDebugLink::Size - 4, "ping", 4), 0);
        ::munmap(other, TKDebugLink::Size);

        link.close();
        EXPECT_FALSE(link.isOpen());
        EXPECT_EQ(outsideSize(name), -1);
        ASSERT_TRUE(link.open());
    }
    // The destructor at program end removes it as well.
    EXPECT_EQ(outsideSize(name), -1);
}

TEST(TKDebugLink, SecondCopyJoinsTheExistingSection)
{
    const QString name = testName();
    TKDebugLink first(name);
    ASSERT_TRUE(first.open());
    TKDebugLink second(name);
    ASSERT_TRUE(second.open());
    static_cast<char*>(first.data())[0] = 'Q';
    EXPECT_EQ(static_cast<char*>(second.data())[0], 'Q');
}

TEST(TKDebugLink, FailureGivesTheStartupMessage)
{
    TKDebugLink link(u"no/such/folder"_s);
    QString error;
    EXPECT_FALSE(link.open(&error));
    EXPECT_EQ(error, u"Error creating memory mapped file"_s);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.data(), nullptr);
}

} // namespace
