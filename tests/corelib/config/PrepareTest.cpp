/*
 * Tests how TZRConfig::Prepare sets up a start: it picks the user, database, temporary and
 * settings locations from the folders prepared by StartFolders, reads the server path, and reports
 * to a RecordingHost. Each test sets fields on the config, places files under the temporary tree,
 * calls Prepare, and then checks both the config's fields and what the host recorded. The later
 * tests cover the private temporary folder and its refusal to follow links or reuse folders it
 * cannot trust as its own. The last test checks that the layout settings file is never written
 * through a link.
 */
#include "FakeClock.h"
#include "RecordingHost.h"
#include "StartFolders.h"
#include "config/TZRConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tv::config::TZRConfig;

namespace {

// Returns the permission, setuid, setgid and sticky bits of the path, or -1 when lstat fails.
// Because it uses lstat, a link reports its own mode, not its target's.
int modeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class Prepare : public ::testing::Test
{
protected:
    // The host is set on the config before any Prepare, so every host call made during start-up is
    // recorded in m_host.
    void SetUp() override
    {
        ASSERT_TRUE(m_world.dir.isValid());
        m_config.ProgramFile = m_world.programFile();
        m_config.AppTitle = u"Tervana 5"_s;
        m_config.setHost(&m_host);
    }

    QString data() const { return m_world.data(); }
    QString prog() const { return m_world.prog(); }
    QString temp() const { return m_world.temp(); }

    tv::test::StartFolders m_world;
    // This reference is declared after m_world, so it binds to an already constructed folder tree.
    tv::test::TempDir& m_dir = m_world.dir;
    tv::test::RecordingHost m_host;
    TZRConfig m_config;
};

} // namespace

TEST_F(Prepare, SingleStationFoldersFilesAndInfoLines)
{
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_dir.writeFile(u"prog/serwer.ini"_s, "[SQL]\nBaza=srv:/bazy/\n");
    m_config.Prepare();

    // With a subfolder set, the user folder is the data folder plus the subfolder, and Prepare
    // creates it.
    const QString user = data() + u"quorixsoft/tvk51s/"_s;
    EXPECT_EQ(m_config.UserFolder, user);
    EXPECT_TRUE(QFileInfo(user).isDir());
    EXPECT_EQ(m_config.LocalDbFolder, user + u"bazy/"_s);
    EXPECT_EQ(m_config.BinFolder, prog() + u"bin/"_s);
    EXPECT_EQ(m_config.FactoryFolder, prog() + u"bin/FACTORY/"_s);
    EXPECT_EQ(m_config.ReportFolder, prog() + u"bin/FR/"_s);
    // The base name is the program file's name without its suffix. The settings files below are
    // that name plus "Sets.ini" and plus "SetsLSets.ini" in the user folder.
    EXPECT_EQ(m_config.ExeBaseName, u"tervana"_s);
    EXPECT_EQ(m_config.StationIni.fileName(), user + u"tervanaSets.ini"_s);
    EXPECT_EQ(m_config.LayoutIni.fileName(), user + u"tervanaSetsLSets.ini"_s);
    EXPECT_FALSE(m_config.StationIni.exists()); // created on first write only
    EXPECT_EQ(m_config.TempFolder, temp() + u"quorix_temporary/"_s);
    // Prepare leaves the temporary folder readable, writable and searchable by its owner only.
    EXPECT_EQ(modeOf(m_config.TempFolder), 0700);
    EXPECT_EQ(m_config.ServerIniName, u"serwer.ini"_s);
    EXPECT_EQ(m_config.ServerIni.fileName(), prog() + u"serwer.ini"_s);
    // The value comes from the [SQL] section's Baza key of the program folder's serwer.ini.
    EXPECT_EQ(m_config.ServerPath, u"srv:/bazy/"_s);
    EXPECT_EQ(m_config.InfoLines,
              (QStringList{u"appname: Tervana 5"_s, u"path_user: "_s + user,
                           u"local_database_path: "_s + user + u"bazy/"_s,
                           u"setini: "_s + user + u"tervanaSets.ini"_s,
                           u"temp: "_s + temp() + u"quorix_temporary/"_s, u"serwer: srv:/bazy/"_s}));

    // The local database folder is missing: said once, and start-up goes on.
    EXPECT_EQ(m_host.messages, QStringList{u"Brak katalogu DB: "_s + user + u"bazy/"_s});
    // The shared resources are created exactly once per Prepare.
    EXPECT_EQ(m_host.sharedResourcesCreated, 1);
    EXPECT_EQ(m_host.title, u"Tervana 5"_s);
    // The host's library search path holds the user folder and nothing else.
    EXPECT_EQ(m_host.libraryPaths, QStringList{user});
    // Prepare leaves the default locale with a dot as the decimal point.
    EXPECT_EQ(QLocale().decimalPoint(), u"."_s);
}

TEST_F(Prepare, ServerModeUsesItsOwnFolderAndNoDatabaseFolderMessage)
{
    m_config.ServerMode = true;
    m_config.SubFolder = u"quorixsoft/tvk5/"_s;
    // The section and key are lower case here and lines end in CRLF, yet the value is still read,
    // so the lookup is case-insensitive and tolerates CR.
    m_dir.writeFile(u"prog/serwer.ini"_s, "[sql]\r\nbaza=localhost:/srv/tervana/\r\n");
    m_config.Prepare();
    EXPECT_EQ(m_config.UserFolder, data() + u"quorixsoft/tvk5/"_s);
    EXPECT_TRUE(QFileInfo(m_config.UserFolder).isDir());
    EXPECT_EQ(m_config.ServerPath, u"localhost:/srv/tervana/"_s);
    // In server mode no missing-database message is sent, even though the database folder was
    // never made.
    EXPECT_TRUE(m_host.messages.isEmpty());
}

TEST_F(Prepare, ServerOverrideAndOtherServerIni)
{
    m_config.ServerMode = true;
    m_config.SubFolder = u"quorixsoft/tvk5/"_s;
    m_dir.writeFile(u"prog/serwer.ini"_s, "[sql]\nbaza=from-file:/x/\n");
    m_dir.writeFile(u"prog/inny.ini"_s, "[sql]\nbaza=other:/y/\n");

    // A different ServerIniName makes Prepare read that file instead of serwer.ini.
    m_config.ServerIniName = u"inny.ini"_s;
    m_config.Prepare();
    EXPECT_EQ(m_config.ServerPath, u"other:/y/"_s);

    // Prepare runs again on the same config. A non-empty override takes the place of anything read
    // from an ini file, and the last info line shows the override.
    m_config.ServerOverride = u"override:/z/"_s;
    m_config.Prepare();
    EXPECT_EQ(m_config.ServerPath, u"override:/z/"_s);
    EXPECT_EQ(m_config.InfoLines.last(), u"serwer: override:/z/"_s);
}

TEST_F(Prepare, MissingServerIniGivesEmptyPath)
{
    m_config.SubFolder = u"quorixsoft/tvk5/"_s;
    m_config.ServerMode = true;
    m_config.Prepare();
    // With no ini file the path is empty, and Prepare does not create the file.
    EXPECT_EQ(m_config.ServerPath, QString());
    EXPECT_FALSE(QFileInfo::exists(prog() + u"serwer.ini"_s));
}

TEST_F(Prepare, EmptySubFolderUsesTheProgramFolder)
{
    // The database folder is created beforehand so that no missing-folder message is expected.
    QDir().mkpath(prog() + u"bazy"_s);
    m_config.Prepare();
    // With an empty subfolder, every per-user file lives in the program folder.
    EXPECT_EQ(m_config.UserFolder, prog());
    EXPECT_EQ(m_config.LocalDbFolder, prog() + u"bazy/"_s);
    EXPECT_EQ(m_config.StationIni.fileName(), prog() + u"tervanaSets.ini"_s);
    EXPECT_TRUE(m_host.messages.isEmpty()); // the database folder exists
}

TEST_F(Prepare, ProgramUnderAnotherNameUsesOtherSettingsFiles)
{
    // With the program file named tvk.bin, the base name is tvk, which gives tvkSets.ini and
    // tvkSetsLSets.ini.
    m_config.ProgramFile = prog() + u"tvk.bin"_s;
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_config.Prepare();
    EXPECT_EQ(m_config.ExeBaseName, u"tvk"_s);
    EXPECT_EQ(QFileInfo(m_config.StationIni.fileName()).fileName(), u"tvkSets.ini"_s);
    EXPECT_EQ(QFileInfo(m_config.LayoutIni.fileName()).fileName(), u"tvkSetsLSets.ini"_s);
}

TEST_F(Prepare, TestModeMarkerPrefixesTheTitle)
{
    // The marker file's presence in the program folder is what counts; its content does not.
    m_dir.writeFile(u"prog/testemode.txt"_s, "x");
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_config.Prepare();
    EXPECT_EQ(m_host.title, u"[CM!]Tervana 5"_s);
}

TEST_F(Prepare, EmptyTitleLeavesTheApplicationTitle)
{
    // The title is preset on the host. With an empty AppTitle, Prepare must not overwrite it.
    m_host.title = u"tervana"_s;
    m_config.AppTitle.clear();
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_config.Prepare();
    EXPECT_EQ(m_host.title, u"tervana"_s);
}

TEST_F(Prepare, MissingLibrariesAreReportedUnlessInADevelopmentFolder)
{
    // The removals make both libraries absent whatever the folder held before.
    QFile::remove(prog() + u"libvdx.so"_s);
    QFile::remove(prog() + u"libzrforms.so"_s);
    m_config.ServerMode = true; // no database-folder message in the way
    m_config.SubFolder = u"quorixsoft/tvk5/"_s;
    m_config.Prepare();
    // The messages are compared exactly, including the double space in the second text.
    EXPECT_EQ(m_host.messages, (QStringList{u"Brak pliku libvdx.so w katalogu aplikacji"_s,
                                            u"Brak pliku libzrforms.so  w katalogu aplikacji"_s}));
    EXPECT_EQ(m_host.libraryPaths.size(), 1); // start-up went on

    m_host.messages.clear();
    // A .pro file in the program folder marks a development folder and silences both library
    // messages.
    m_dir.writeFile(u"prog/tervana.pro"_s, "");
    m_config.Prepare();
    EXPECT_TRUE(m_host.messages.isEmpty());
}

TEST_F(Prepare, ProjectInfoIsOnlyRefreshedWhenPresent)
{
    // The clock is fixed so that the start time written to the info file is known.
    tv::test::FakeClock clock(QDateTime(QDate(2024, 3, 6), QTime(7, 5, 9)));
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_config.Prepare();
    // Prepare only rewrites an existing project info file and never creates one.
    EXPECT_FALSE(QFileInfo::exists(prog() + u"__projekt_info.ini"_s));

    m_dir.writeFile(u"prog/__projekt_info.ini"_s, "; kept\n[dane]\nappname=old\n");
    m_config.Prepare();
    tv::ini::IniFile info(prog() + u"__projekt_info.ini"_s);
    EXPECT_EQ(info.readString(u"dane"_s, u"appname"_s), u"Tervana 5"_s);
    EXPECT_EQ(info.readString(u"dane"_s, u"exename"_s), u"tervana"_s);
    // The default passed is true, so a false result must come from the value Prepare wrote.
    EXPECT_FALSE(info.readBool(u"ver"_s, u"s"_s, true));
    EXPECT_EQ(info.readString(u"path"_s, u"fu"_s), m_config.UserFolder);
    EXPECT_EQ(info.readString(u"path"_s, u"localdb"_s), m_config.LocalDbFolder);
    // The clock's time is written zero-padded as year-month-day hour:minute:second, so 7:05:09
    // becomes 07:05:09.
    EXPECT_EQ(info.readString(u"dane"_s, u"start"_s), u"2024-03-06 07:05:09"_s);
    // The comment line written before Prepare survives, so the file is updated in place rather
    // than rebuilt.
    EXPECT_TRUE(info.load().lines().contains(u"; kept"_s));
}

TEST_F(Prepare, TemporaryFolderIsMadePrivate)
{
    const QString shared = temp() + u"quorix_temporary/"_s;
    QDir().mkpath(shared);
    // The folder is set to 0755 explicitly so the test does not depend on the umask.
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    ASSERT_EQ(modeOf(shared), 0755);
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_config.Prepare();
    // A real folder owned by this user is reused, and only its mode is narrowed, here from 0755 to
    // 0700.
    EXPECT_EQ(m_config.TempFolder, shared);
    EXPECT_EQ(modeOf(shared), 0700);
}

TEST_F(Prepare, TemporaryFolderNeverFollowsALink)
{
    // Someone planted a link where the shared folder should be.
    const QString elsewhere = m_dir.filePath(u"elsewhere"_s);
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::link(elsewhere, temp() + u"quorix_temporary"_s));
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_config.Prepare();
    EXPECT_NE(m_config.TempFolder, temp() + u"quorix_temporary/"_s);
    // Instead of the linked name, Prepare makes a folder whose name begins with the usual name and
    // a dash.
    EXPECT_TRUE(m_config.TempFolder.startsWith(temp() + u"quorix_temporary-"_s));
    EXPECT_EQ(modeOf(m_config.TempFolder), 0700);
}

namespace {

// What stands under the usual temporary folder's names before the start.
struct TempFolderCase
{
    const char* name;
    std::function<void(const QString& temp, const tv::test::TempDir& dir)> plant;
    // When true, the case is skipped for non-root users.
    bool asRoot; // gives folders to another user, which only root can
};

// Test names show the case, not its bytes.
void PrintTo(const TempFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs the Prepare fixture once for each TempFolderCase.
class TemporaryFolderTaken : public Prepare, public ::testing::WithParamInterface<TempFolderCase>
{
};

// mkpath is subject to the umask, so chmod sets the exact mode afterwards; under umask 022 a 0777
// request would otherwise end up 0755. The owner and group change only when a different owner is
// given, and its failure is recorded.
void makeFolder(const QString& path, mode_t mode, uid_t owner = ::geteuid())
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
    if (owner != ::geteuid()) {
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    }
}

// This is the usual name with the effective uid appended. The cases plant it, and the test
// requires the chosen folder to differ from it.
const QString kOwnName = u"quorix_temporary-"_s + QString::number(::geteuid());

} // namespace

// The usual folder is not a real folder of this user that only it can write:
// the program makes a new private folder of its own, and leaves the taken
// names as they were.
TEST_P(TemporaryFolderTaken, ProgramMakesItsOwnFolder)
{
    const TempFolderCase& c = GetParam();
    // Only the case that hands folders to another uid needs root.
    if (c.asRoot && ::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    c.plant(temp(), m_dir);
    struct stat before
    {
    };
    ::lstat(QFile::encodeName(temp() + u"quorix_temporary"_s).constData(), &before);
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    m_config.Prepare();

    const QString folder = m_config.TempFolder;
    ASSERT_TRUE(folder.startsWith(temp() + u"quorix_temporary-"_s)) << folder.toStdString();
    EXPECT_NE(folder, temp() + kOwnName + u'/');
    EXPECT_TRUE(folder.endsWith(u'/'));
    struct stat st
    {
    };
    // lstat confirms the result is a real directory, not a link to one. It must also be owned by
    // the effective uid and have mode 0700.
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(m_config.InfoLines.contains(u"temp: "_s + folder));
    struct stat after
    {
    };
    ::lstat(QFile::encodeName(temp() + u"quorix_temporary"_s).constData(), &after);
    // Comparing st_mode covers both the file type and the permission bits, so a link that became a
    // folder, or 0777 narrowed to 0700, would both fail.
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryFolderTaken,
    ::testing::Values(TempFolderCase{"LinksAtBothNames",
                                     [](const QString& temp, const tv::test::TempDir& dir) {
                                         const QString elsewhere = dir.filePath(u"elsewhere"_s);
                                         makeFolder(elsewhere, 0700);
                                         QFile::link(elsewhere, temp + u"quorix_temporary"_s);
                                         QFile::link(elsewhere, temp + kOwnName);
                                     },
                                     false},
                      TempFolderCase{"OwnFolderOthersCanWrite",
                                     [](const QString& temp, const tv::test::TempDir&) {
                                         // The folder is this user's own but world-writable.
                                         makeFolder(temp + u"quorix_temporary"_s, 0777);
                                     },
                                     false},
                      TempFolderCase{"FileAtTheName",
                                     [](const QString&, const tv::test::TempDir& dir) {
                                         // A regular file takes the usual name.
                                         dir.writeFile(u"tmp/quorix_temporary"_s, "x");
                                     },
                                     false},
                      TempFolderCase{"AnotherUsersFoldersAtBothNames",
                                     [](const QString& temp, const tv::test::TempDir&) {
                                         // Uid 65534 differs from the effective uid 0 that this
                                         // case requires, so both names belong to someone else.
                                         makeFolder(temp + u"quorix_temporary"_s, 0700, 65534);
                                         makeFolder(temp + kOwnName, 0700, 65534);
                                     },
                                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// A link planted where the layout file should be is refused, never followed:
// the link's target keeps its content and mode.
TEST_F(Prepare, LayoutFileIsNeverWrittenThroughAPlantedLink)
{
    m_config.SubFolder = u"quorixsoft/tvk51s/"_s;
    // Prepare runs first so that LayoutIni has its final path before the link is placed there.
    m_config.Prepare();
    const QString target = m_dir.writeFile(u"elsewhere/cel.txt"_s, "cudzy plik");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(target, m_config.LayoutIni.fileName()));

    // The write is refused with false, and the error text is expected to name the link.
    EXPECT_FALSE(m_config.LayoutIni.writeInteger(u"up"_s, u"combo1"_s, 3));
    EXPECT_TRUE(m_config.LayoutIni.errorString().contains(u"dowiązaniem symbolicznym"_s))
        << m_config.LayoutIni.errorString().toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("cudzy plik"));
    EXPECT_EQ(modeOf(target), 0644);
    // The link itself is left in place, not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(m_config.LayoutIni.fileName()).isSymLink());
}
