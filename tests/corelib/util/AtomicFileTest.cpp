/*
 * Tests AtomicFile::write, which puts new content under a path by replacing the file rather than
 * writing into it. The tests check the resulting mode: the umask for a new file, the old mode for
 * a rewrite, or 0600 for OwnerOnly. They also check that a hard link keeps the old bytes and
 * inode. Symlinks, folders and a missing parent folder must be refused with a Polish message and
 * nothing left behind. Helpers read content, lstat results and the folder listing so each case can
 * compare before and after.
 */
#include "util/AtomicFile.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using tv::util::AtomicFile;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

struct stat statOf(const QString& path)
{
    // lstat rather than stat, so a planted link reports its own mode and inode instead of its
    // target's; if the call fails the zero-initialised struct is returned.
    struct stat st
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

mode_t modeOf(const QString& path)
{
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so it
    // compares directly with values like 0644.
    return statOf(path).st_mode & 07777;
}

// Only the files a test made itself: no temporary file is ever left behind.
QStringList filesIn(const tv::test::TempDir& dir)
{
    // Hidden and System are included so a dot-named or special leftover file from a failed or
    // interrupted write would show up in the comparison.
    return QDir(dir.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(AtomicFile, NewFileGetsTheUmasksModeAndAnOldOneKeepsItsOwn)
{
    tv::test::TempDir dir;
    const QString path = dir.filePath(u"ustawienia.ini"_s);
    // With umask 022 a fresh file gets 0666 & ~022 = 0644; the caller's mask is put back after the
    // second write.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(AtomicFile::write(path, "[a]\n"));
    EXPECT_EQ(contentOf(path), QByteArray("[a]\n"));
    EXPECT_EQ(modeOf(path), mode_t(0644));

    // Setting 0640, which the umask would never produce, shows the rewrite copies the existing
    // mode instead of applying the umask again.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(AtomicFile::write(path, "[b]\n"));
    ::umask(mask);
    EXPECT_EQ(contentOf(path), QByteArray("[b]\n"));
    EXPECT_EQ(modeOf(path), mode_t(0640));
    // Only the target remains, so whatever the write used on the way was renamed into place or
    // removed.
    EXPECT_EQ(filesIn(dir), QStringList{u"ustawienia.ini"_s});
}

TEST(AtomicFile, SecretsAreOwnerOnlyWhateverTheFileHad)
{
    tv::test::TempDir dir;
    const QString path = dir.writeFile(u"tervana.psg"_s, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    // nullptr asks for no error text; OwnerOnly must give 0600 even though the file it replaces
    // was 0644.
    ASSERT_TRUE(AtomicFile::write(path, "sealed", nullptr, AtomicFile::Access::OwnerOnly));
    EXPECT_EQ(contentOf(path), QByteArray("sealed"));
    EXPECT_EQ(modeOf(path), mode_t(0600));
}

TEST(AtomicFile, ReplacesTheFileInsteadOfWritingIntoIt)
{
    // A hard link elsewhere still sees the old content: the name now points
    // to a new file, and the old one was never opened for writing.
    tv::test::TempDir dir;
    const QString path = dir.writeFile(u"a.ini"_s, "stary");
    const QString other = dir.filePath(u"b.ini"_s);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const ino_t before = statOf(path).st_ino;
    ASSERT_TRUE(AtomicFile::write(path, "nowy"));
    EXPECT_EQ(contentOf(path), QByteArray("nowy"));
    EXPECT_EQ(contentOf(other), QByteArray("stary"));
    // A different inode under the same name shows a fresh file was moved in, while the linked old
    // inode kept "stary".
    EXPECT_NE(statOf(path).st_ino, before);
}

// One refused layout: a case name, a builder that plants it inside the test folder, and a fragment
// the error text must contain.
struct Refused
{
    const char* name;
    // Makes what stands under the name; returns the path to write.
    std::function<QString(const tv::test::TempDir&)> plant;
    const char16_t* messagePart;
};

// Test names show the case, not its bytes.
void PrintTo(const Refused& c, std::ostream* os)
{
    *os << c.name;
}

class AtomicFileRefuses : public ::testing::TestWithParam<Refused>
{
};

// Plants a link named "link.ini" to target, inside the folder.
std::function<QString(const tv::test::TempDir&)> linkTo(const char16_t* target)
{
    return [target](const tv::test::TempDir& dir) {
        const QString path = dir.filePath(u"link.ini"_s);
        // A symbolic link is made even when the target does not exist, which gives the dangling
        // link used by LinkToNothing.
        QFile::link(dir.filePath(QString::fromUtf16(target)), path);
        return path;
    };
}

// Nothing is written, nothing followed, and nothing is left behind.
TEST_P(AtomicFileRefuses, WithAMessageAndNoTrace)
{
    tv::test::TempDir dir;
    // Lives outside the written name, so a write or chmod that followed a link would show up as
    // changed content or mode on this file.
    const QString victim = dir.writeFile(u"elsewhere/cel.txt"_s, "cudzy plik");
    ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0644), 0);
    const QString path = GetParam().plant(dir);
    const QStringList before = filesIn(dir);
    // Taken before the write so the planted object can be shown untouched; for the missing-folder
    // case lstat fails both times and the zeroed structs still compare equal.
    const struct stat planted = statOf(path);
    QString error;
    // OwnerOnly would set 0600, so the victim's mode still being 0644 afterwards proves no chmod
    // went through the link either.
    EXPECT_FALSE(AtomicFile::write(path, "napisane", &error, AtomicFile::Access::OwnerOnly));
    EXPECT_TRUE(error.contains(QString::fromUtf16(GetParam().messagePart))) << error.toStdString();
    EXPECT_EQ(contentOf(victim), QByteArray("cudzy plik"));
    EXPECT_EQ(modeOf(victim), mode_t(0644));
    EXPECT_EQ(filesIn(dir), before);
    EXPECT_EQ(statOf(path).st_mode, planted.st_mode);
    EXPECT_EQ(statOf(path).st_ino, planted.st_ino);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileRefuses,
    ::testing::Values(Refused{"LinkToAFile", linkTo(u"elsewhere/cel.txt"), u"dowiązaniem symbolicznym"},
                      Refused{"LinkToNothing", linkTo(u"elsewhere/nowy.txt"), u"dowiązaniem symbolicznym"},
                      Refused{"Folder",
                              [](const tv::test::TempDir& dir) {
                                  QDir().mkpath(dir.filePath(u"folder.ini"_s));
                                  return dir.filePath(u"folder.ini"_s);
                              },
                              u"nie jest zwykłym plikiem"},
                      Refused{"MissingFolder",
                              [](const tv::test::TempDir& dir) { return dir.filePath(u"brak/x.ini"_s); },
                              u"Nie można zapisać pliku"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
