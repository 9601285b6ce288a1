/*
 * Tests installation checking and creation over a freshly installed set of databases, the database
 * path helpers, and the tvdbtool command-line program. Installation tests damage one part of the
 * set (a removed file, a junk file, an altered version row or dropped objects) and then read the
 * report lines from InstallationChecker or InstallationCreator. A report is OK only when every
 * database passes. DbTool tests run the tool as a child process with the data folder and
 * credentials in its environment, and judge it by exit code: 0 for success, 1 for a failed check
 * or refused create, 2 for a usage error.
 */
#include "EmbeddedDb.h"
#include "InstalledDatabases.h"
#include "SchemaTestUtil.h"
#include "TempDir.h"
#include "schema/DatabasePaths.h"
#include "schema/InstallationChecker.h"
#include "schema/InstallationCreator.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::schema::DatabaseKind;
using tv::schema::InstallationChecker;
using tv::schema::InstallationCreator;

namespace {

// The report lines are joined with newlines so that a substring check can find a message anywhere
// in the report, and so that a failure prints the whole report.
QString joined(const tv::schema::InstallationReport& report)
{
    return report.lines.join(u'\n');
}

class Installation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a usable embedded engine none of these tests can run, so they are skipped with
        // the engine's error rather than failed.
        if (!m_installed.isReady())
            GTEST_SKIP() << "embedded engine not usable: " << m_installed.error().toStdString();
    }

    InstallationChecker checker() const
    {
        // A new checker is built on each call, with the same prefix and credentials that the
        // installation used.
        return InstallationChecker(m_installed.prefix(), m_installed.user(), m_installed.password());
    }

    tv::test::InstalledDatabases m_installed;
};

TEST_F(Installation, FreshInstallationChecksClean)
{
    const auto report = checker().check();
    EXPECT_TRUE(report.ok) << joined(report).toStdString();
    for (const auto& def : tv::schema::databaseDefs())
        EXPECT_TRUE(report.lines.contains(m_installed.path(def.kind) + u": OK"_s))
            << joined(report).toStdString();
}

TEST_F(Installation, CreateRefusesWhenAFileExistsAndCreatesNothing)
{
    // Only the File database is removed, but Main still exists. The test expects create to check
    // all the files first and then make nothing, so the File database stays missing.
    QFile::remove(m_installed.path(DatabaseKind::File));
    const auto report =
        InstallationCreator(m_installed.prefix(), m_installed.user(), m_installed.password()).create();
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(
        joined(report).contains(u"plik bazy już istnieje: "_s + m_installed.path(DatabaseKind::Main)));
    EXPECT_FALSE(QFileInfo::exists(m_installed.path(DatabaseKind::File)));
}

TEST_F(Installation, CreateKeepingExistingAddsOnlyTheMissingDatabase)
{
    // The extra product row is the only one in p_prod. A count of 1 afterwards shows that Main was
    // neither replaced nor filled again by Keep.
    tv::test::execCommitted(*m_installed.open(DatabaseKind::Main),
                            u"insert into p_prod (nazwa) values ('zostaje')"_s);
    QFile::remove(m_installed.path(DatabaseKind::Photo));
    const auto report = InstallationCreator(m_installed.prefix(), m_installed.user(), m_installed.password())
                            .create(InstallationCreator::Existing::Keep);
    ASSERT_TRUE(report.ok) << joined(report).toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_installed.path(DatabaseKind::Photo)));
    EXPECT_EQ(tv::test::selectValue(*m_installed.open(DatabaseKind::Main), u"select count(*) from p_prod"_s)
                  .toInt(),
              1);
    EXPECT_TRUE(checker().check().ok);
}

TEST_F(Installation, CheckFailsOnAMissingFile)
{
    ASSERT_TRUE(QFile::remove(m_installed.path(DatabaseKind::File)));
    const auto report = checker().check();
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.lines.contains(u"BŁĄD: brak pliku bazy: "_s + m_installed.path(DatabaseKind::File)))
        << joined(report).toStdString();
    // The check goes on past a failing database, so Main is still reported OK.
    EXPECT_TRUE(report.lines.contains(m_installed.path(DatabaseKind::Main) + u": OK"_s));
}

TEST_F(Installation, CheckFailsOnAFileThatIsNoDatabase)
{
    const QString path = m_installed.path(DatabaseKind::Photo);
    QFile::remove(path);
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // A file of 4096 'x' bytes exists at the path but is no database, so the report must name a
    // failed open instead of a missing file.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const auto report = checker().check();
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(joined(report).contains(u"nie można otworzyć bazy "_s + path))
        << joined(report).toStdString();
}

TEST_F(Installation, CheckFailsOnAWrongVersionAndOnAMissingRow)
{
    const struct
    {
        QString sql;
        QString expected;
    } cases[] = {
        {u"update kver set nrv = 4 where id = 555"_s, u"(KVER 555) 4, oczekiwana 5"_s},
        {u"delete from kver where id = 555"_s, u"(KVER 555) -1, oczekiwana 5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        tv::test::execCommitted(*m_installed.open(DatabaseKind::Main), c.sql);
        const auto report = checker().check();
        EXPECT_FALSE(report.ok);
        EXPECT_TRUE(joined(report).contains(c.expected)) << joined(report).toStdString();
    }
}

TEST_F(Installation, CheckNamesAMissingTableAndProcedure)
{
    auto main = m_installed.open(DatabaseKind::Main);
    tv::test::execCommitted(*main, u"drop procedure klonuj_ob"_s);
    tv::test::execCommitted(*main, u"drop table sspec"_s);
    const auto report = checker().check();
    EXPECT_FALSE(report.ok);
    // Missing objects are named in upper case, the way they are stored in the system tables.
    EXPECT_TRUE(joined(report).contains(u"brak tabel: SSPEC"_s)) << joined(report).toStdString();
    EXPECT_TRUE(joined(report).contains(u"brak procedur: KLONUJ_OB"_s)) << joined(report).toStdString();
}

TEST(DatabasePaths, ServerNamesAreToldFromLocalPaths)
{
    const struct
    {
        QString name;
        bool server;
    } cases[] = {
        {u"localhost:/srv/tervana/"_s, true},
        {u"127.0.0.1/3051:/srv/tervana/tvk5.fdb"_s, true},
        {u"inet://db.example/srv/x.fdb"_s, true},
        {u"/home/u/.local/share/quorixsoft/tvk51s/bazy/"_s, false},
        {u"/tmp/a:b/tvk5.fdb"_s, false},
        {u"relative/tvk5.fdb"_s, false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::schema::isServerPath(c.name), c.server) << c.name.toStdString();
}

TEST(DatabasePaths, DefaultFolderFollowsTheDataFolder)
{
    tv::test::TempDir dir;
    const QByteArray old = qgetenv("TERVANA_DATA_DIR");
    // The default folder is built under TERVANA_DATA_DIR. The old value is put back afterwards so
    // that later tests see the environment unchanged.
    qputenv("TERVANA_DATA_DIR", dir.path().toUtf8());
    EXPECT_EQ(tv::schema::defaultLocalDatabaseFolder(), dir.path() + u"quorixsoft/tvk51s/bazy/"_s);
    qputenv("TERVANA_DATA_DIR", old);
}

// The command-line tool, run as a separate process.
class DbTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(toolPath()))
            GTEST_SKIP() << "tvdbtool not built at " << toolPath().toStdString();
        // The engine is prepared in this process too, since the tests open and check what the tool
        // creates.
        tv::test::EmbeddedDb::prepareEngine();
    }

    // TVDBTOOL_PATH is fixed at build time. SetUp skips the tests when no file exists at that
    // path.
    static QString toolPath() { return QStringLiteral(TVDBTOOL_PATH); }

    int run(const QStringList& arguments, QString* output = nullptr)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The tool finds its data folder and credentials only through these variables, so each
        // test has its own folder under m_dir.
        env.insert(u"TERVANA_DATA_DIR"_s, m_dir.path());
        env.insert(u"TERVANA_FB_USER"_s, tv::test::EmbeddedDb::user());
        env.insert(u"TERVANA_FB_PASSWORD"_s, tv::test::EmbeddedDb::password());
        process.setProcessEnvironment(env);
        // Merging the channels lets the output hold error messages as well as normal output.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(toolPath(), arguments);
        // A tool that hangs is killed after 120 seconds and counted as -1, a value no test
        // expects.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "tvdbtool did not finish";
            return -1;
        }
        if (output)
            *output = QString::fromUtf8(process.readAll());
        // A crash also gives -1, so it cannot be mistaken for exit code 0, 1 or 2.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    tv::test::TempDir m_dir;
};

TEST_F(DbTool, CreateThenCheckInAFolder)
{
    const QString folder = m_dir.path() + u"bazy/"_s;
    QString out;
    ASSERT_EQ(run({u"create"_s, u"--dir"_s, folder}, &out), 0) << out.toStdString();
    for (const auto& def : tv::schema::databaseDefs())
        EXPECT_TRUE(QFileInfo::exists(folder + def.fileName)) << def.fileName.toStdString();
    EXPECT_EQ(run({u"check"_s, u"--dir"_s, folder}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Instalacja poprawna"_s)) << out.toStdString();

    // Creating again over an existing set is refused with exit code 1 and names an existing file.
    EXPECT_EQ(run({u"create"_s, u"--dir"_s, folder}, &out), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(u"plik bazy już istnieje"_s)) << out.toStdString();

    ASSERT_TRUE(QFile::remove(folder + u"fotobase.fdb"_s));
    // Once fotobase.fdb is removed, the check fails with exit code 1 and names that file's full
    // path.
    EXPECT_EQ(run({u"check"_s, u"--dir"_s, folder}, &out), 1);
    EXPECT_TRUE(out.contains(u"brak pliku bazy: "_s + folder + u"fotobase.fdb"_s)) << out.toStdString();
}

TEST_F(DbTool, DefaultFolderIsTheSingleStationDatabaseFolder)
{
    QString out;
    // Without --dir, the tool creates the set under the single-station folder inside
    // TERVANA_DATA_DIR.
    ASSERT_EQ(run({u"create"_s}, &out), 0) << out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_dir.path() + u"quorixsoft/tvk51s/bazy/tvk5.fdb"_s)) << out.toStdString();
    EXPECT_EQ(run({u"check"_s}, &out), 0) << out.toStdString();
}

TEST_F(DbTool, UsageErrorsExitWithTwo)
{
    // The cases are no arguments, an unknown command, --dir together with --server, and an unknown
    // option.
    const QStringList cases[] = {
        {},
        {u"drop"_s},
        {u"check"_s, u"--dir"_s, u"/a/"_s, u"--server"_s, u"localhost:/b/"_s},
        {u"check"_s, u"--bogus"_s},
    };
    for (const QStringList& args : cases)
        EXPECT_EQ(run(args), 2) << args.join(u' ').toStdString();
}

TEST_F(DbTool, CheckOfAnEmptyFolderFails)
{
    QString out;
    // m_dir holds no database files at this point, so every database is reported missing.
    EXPECT_EQ(run({u"check"_s, u"--dir"_s, m_dir.path()}, &out), 1);
    EXPECT_TRUE(out.contains(u"brak pliku bazy"_s)) << out.toStdString();
}

} // namespace
