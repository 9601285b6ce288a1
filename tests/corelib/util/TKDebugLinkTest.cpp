/*
 * Exercises a fixed-size POSIX shared-memory section that the program opens under a name built
 * from a base and a user id. Most tests open TKDebugLink objects under a name carrying this
 * process's id. They then look at the section from outside, through shm_open with fstat or a
 * mapping of their own, to check its size, its shared contents and when it goes away. The name is
 * removed only when the last copy still holding it closes. OtherCopy runs a helper process as a
 * second copy, and killing that process shows that a crashed holder leaves no claim behind.
 */
#include "util/TKDebugLink.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tv::util::TKDebugLink;

namespace {

// A name of our own so that a running program's link is never touched.
QString testName()
{
    // The process id keeps the name apart between test runs going on at the same time.
    return u"tervana_test_link_"_s + QString::number(QCoreApplication::applicationPid());
}

QByteArray shmPath(const QString& name)
{
    // POSIX shared-memory names start with a slash, and encodeName gives the local 8-bit form that
    // shm_open takes.
    return '/' + QFile::encodeName(name);
}

// Size of the section as another process sees it, -1 when it does not exist.
qint64 outsideSize(const QString& name)
{
    // Opened read-only and apart from any TKDebugLink, so this sees only what exists under the
    // name.
    const int fd = ::shm_open(shmPath(name).constData(), O_RDONLY, 0);
    if (fd < 0)
        return -1;
    struct stat st
    {
    };
    // The descriptor is closed before the size is returned, so the check keeps nothing open.
    const int rc = ::fstat(fd, &st);
    ::close(fd);
    return rc == 0 ? st.st_size : -1;
}

TEST(TKDebugLink, EachUserHasALinkOfTheirOwn)
{
    // The base gains a dash and the user id, even for id 0; the default name uses the effective
    // id, and a default-constructed link takes that name.
    EXPECT_EQ(TKDebugLink::designedName(), u"vostek_debug_link"_s);
    EXPECT_EQ(TKDebugLink::nameFor(1000), u"vostek_debug_link-1000"_s);
    EXPECT_EQ(TKDebugLink::nameFor(0), u"vostek_debug_link-0"_s);
    EXPECT_EQ(TKDebugLink::defaultName(), TKDebugLink::nameFor(::geteuid()));
    EXPECT_EQ(TKDebugLink().name(), TKDebugLink::defaultName());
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
        // Right after open the section already has the full Size, as a separate shm_open sees it.
        EXPECT_EQ(outsideSize(name), TKDebugLink::Size);

        // What a tool writes is what the program's mapping holds.
        const int fd = ::shm_open(shmPath(name).constData(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
        void* other = ::mmap(nullptr, TKDebugLink::Size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        ASSERT_NE(other, MAP_FAILED);
        // Writing the last four bytes through a second mapping shows that the program's mapping
        // spans the whole Size and shares its pages.
        std::memcpy(static_cast<char*>(other) + TKDebugLink::Size - 4, "ping", 4);
        EXPECT_EQ(std::memcmp(static_cast<char*>(link.data()) + TKDebugLink::Size - 4, "ping", 4), 0);
        ::munmap(other, TKDebugLink::Size);

        // Closing unlinks the name, so a fresh shm_open fails and outsideSize gives -1.
        link.close();
        EXPECT_FALSE(link.isOpen());
        EXPECT_EQ(outsideSize(name), -1);
        // Reopened so that the destructor, not close, has to remove the section at the end of the
        // scope.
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
    // Two objects in one process join one section, so a byte written through one shows through the
    // other.
    static_cast<char*>(first.data())[0] = 'Q';
    EXPECT_EQ(static_cast<char*>(second.data())[0], 'Q');
}

TEST(TKDebugLink, FailureGivesTheStartupMessage)
{
    // The slashes give a name that shm_open cannot create, so open fails.
    TKDebugLink link(u"no/such/folder"_s);
    QString error;
    EXPECT_FALSE(link.open(&error));
    // On failure the error text is filled in, the link stays closed and data gives null.
    EXPECT_EQ(error, u"Error creating memory mapped file"_s);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.data(), nullptr);
}

TEST(TKDebugLink, TwoUsersLinksStandSideBySide)
{
    const QString base = testName();
    // nameFor with a base puts that base in place of the default one, so two ids give two names
    // under the test's own base.
    const QString mine = TKDebugLink::nameFor(1000, base);
    const QString theirs = TKDebugLink::nameFor(1001, base);
    ASSERT_NE(mine, theirs);
    TKDebugLink first(mine);
    TKDebugLink second(theirs);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    static_cast<char*>(first.data())[0] = 'A';
    static_cast<char*>(second.data())[0] = 'B';
    EXPECT_EQ(static_cast<char*>(first.data())[0], 'A') << "two sections, not one";
    EXPECT_EQ(outsideSize(mine), TKDebugLink::Size);
    EXPECT_EQ(outsideSize(theirs), TKDebugLink::Size);
    // Closing one user's link removes only that name; the other section and its content stay.
    first.close();
    EXPECT_EQ(outsideSize(mine), -1);
    EXPECT_EQ(outsideSize(theirs), TKDebugLink::Size);
    EXPECT_EQ(static_cast<char*>(second.data())[0], 'B');
}

TEST(TKDebugLink, FirstCopyToEndKeepsTheLinkTheOtherStillMaps)
{
    const QString name = testName();
    auto first = std::make_unique<TKDebugLink>(name);
    TKDebugLink second(name);
    ASSERT_TRUE(first->open());
    ASSERT_TRUE(second.open());
    // Destroying the first copy while the second still maps the name must not unlink it.
    first.reset(); // the first copy ends
    ASSERT_EQ(outsideSize(name), TKDebugLink::Size);

    // A tool that maps the name now still reaches the second copy's section.
    const int fd = ::shm_open(shmPath(name).constData(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    void* tool = ::mmap(nullptr, TKDebugLink::Size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    ASSERT_NE(tool, MAP_FAILED);
    std::memcpy(tool, "seen", 4);
    // A tool that opens the name afterwards reaches the very memory the surviving copy maps.
    EXPECT_EQ(std::memcmp(second.data(), "seen", 4), 0);
    ::munmap(tool, TKDebugLink::Size);

    second.close(); // the last one removes it
    EXPECT_EQ(outsideSize(name), -1);
}

// Another copy of the program, in a process of its own, holding the link.
class OtherCopy
{
public:
    explicit OtherCopy(const QString& name)
    {
        // DEBUG_LINK_HOLDER is a helper program that gets the name as its only argument. The tests
        // expect it to print "holding" once it has the link open and to have "held" at the start
        // of the section.
        m_process.start(QString::fromLocal8Bit(DEBUG_LINK_HOLDER), {name});
        m_process.waitForStarted();
        // Waits with no time limit until a line arrives or the process stops running; if the
        // helper never starts, the loop ends at once and ready stays false.
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(-1);
        m_ready = m_process.readLine().trimmed() == "holding";
    }
    ~OtherCopy() { kill(); }

    bool ready() const { return m_ready; }
    // Ends like the program does: the link is closed.
    void end()
    {
        // Closing the helper's input is what makes it end normally.
        m_process.closeWriteChannel();
        m_process.waitForFinished(-1);
    }
    // Ends without closing anything, like a crash.
    void kill()
    {
        // Once the helper has ended this does nothing, so end followed by the destructor's kill
        // does no more.
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(-1);
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

TEST(TKDebugLink, ProcessesOfOneUserShareTheLinkUntilTheLastEnds)
{
    const QString name = testName();
    OtherCopy other(name);
    ASSERT_TRUE(other.ready());
    {
        TKDebugLink mine(name);
        ASSERT_TRUE(mine.open());
        // The link joins the helper's section and sees its content rather than a fresh section.
        EXPECT_EQ(std::memcmp(mine.data(), "held", 4), 0) << "joined the other copy's section";
    }
    // After this copy ends the helper still holds the section, so the name stays.
    EXPECT_EQ(outsideSize(name), TKDebugLink::Size) << "the other copy still maps it";
    other.end();
    EXPECT_EQ(outsideSize(name), -1);
}

TEST(TKDebugLink, ACrashedCopyNeverKeepsTheLinkAlive)
{
    const QString name = testName();
    {
        OtherCopy crashed(name);
        ASSERT_TRUE(crashed.ready());
        TKDebugLink mine(name);
        ASSERT_TRUE(mine.open());
        // Killed without closing, the helper drops its claim, so this copy's close alone now
        // removes the name.
        crashed.kill();
        EXPECT_EQ(outsideSize(name), TKDebugLink::Size);
        mine.close();
        EXPECT_EQ(outsideSize(name), -1) << "the crashed copy left no claim behind";
    }

    // Every copy crashed: the name stays, and the next copy takes it over.
    OtherCopy alone(name);
    ASSERT_TRUE(alone.ready());
    // With no copy left alive the name survives. The next copy to open it joins it, content
    // included, and its close removes the name.
    alone.kill();
    ASSERT_EQ(outsideSize(name), TKDebugLink::Size);
    TKDebugLink next(name);
    ASSERT_TRUE(next.open());
    EXPECT_EQ(std::memcmp(next.data(), "held", 4), 0);
    next.close();
    EXPECT_EQ(outsideSize(name), -1);
}

TEST(TKDebugLink, AnotherUsersSectionUnderThisUsersNameIsNotJoined)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a section owned by another user";
    const QString name = testName();
    // O_EXCL ensures the section is new, and fchown hands it to another user and group, which
    // needs root.
    const int fd = ::shm_open(shmPath(name).constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchown(fd, 65534, 65534), 0);
    ::close(fd);
    TKDebugLink link(name);
    QString error;
    // The link must refuse a section under its name that another user owns and report createError;
    // the test then unlinks the section itself.
    EXPECT_FALSE(link.open(&error));
    EXPECT_EQ(error, TKDebugLink::createError());
    ::shm_unlink(shmPath(name).constData());
}

} // namespace
