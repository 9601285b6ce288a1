/*
 * Tests DatabaseBackup against a database on the shared test server named by the environment;
 * without those variables every test is skipped. SetUp creates a fresh main database on the server
 * and attaches to it, and TearDown drops it again. One test fills rows, backs them up into a local
 * temporary folder, checks the backup and checksum file names, then restores the file on the
 * embedded engine and compares the rows. The other test shows that a wrong password fails and
 * leaves the folder empty.
 */
#include "SchemaTestUtil.h"
#include "TempDir.h"
#include "TestServer.h"
#include "backup/BackupFiles.h"
#include "backup/BackupSet.h"
#include "backup/DatabaseBackup.h"
#include "schema/SchemaInstaller.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::backup::DatabaseBackup;
using tv::test::execCommitted;
using tv::test::selectRows;
using tv::test::selectValue;

namespace {

// A main database at the shared test server (address, folder and login from
// the environment the test script sets), backed up by the server's service
// manager into a folder of this machine.
class ServerBackup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto server = tv::test::TestServer::fromEnvironment();
        if (!server)
            GTEST_SKIP() << "no test server (TERVANA_FB_SERVER, TERVANA_FB_DIR, TERVANA_FB_USER unset)";
        m_user = server->user;
        m_password = server->password;
        // The database is created before attach, so m_db opens a just-installed main schema with
        // no rows.
        m_name = server->uniqueDatabase(u"backup"_s);
        tv::schema::SchemaInstaller::createDatabase(tv::schema::DatabaseKind::Main, m_name, m_user,
                                                    m_password);
        m_db.attach(m_name, m_user, m_password);
    }

    void TearDown() override
    {
        // Dropping only a connected database means a skipped or failed SetUp has nothing to drop.
        if (m_db.isConnected())
            m_db.dropDatabase();
    }

    QString m_name, m_user, m_password;
    tv::db::FbConnection m_db;
    tv::test::TempDir m_folder;
    tv::test::TempDir m_restored;
};

TEST_F(ServerBackup, TheServersServiceManagerWritesTheBackupIntoALocalFolder)
{
    // Fifty rows, ids 1 to 50, each committed separately; the count of 50 is checked after the
    // restore.
    for (int i = 1; i <= 50; ++i)
        execCommitted(m_db, u"insert into p_prod (id, nazwa) values (:id, :n)"_s, [&](tv::db::FbQuery& q) {
            q.param(u"id"_s).setInt(i);
            q.param(u"n"_s).setString(u"Wyrób na serwerze %1"_s.arg(i));
        });
    const QDateTime stamp(QDate(2026, 5, 1), QTime(12, 0, 0));
    // One source: its title, the server database name, and the part "tvk5" that appears in the
    // backup file name.
    DatabaseBackup backup({{u"bazy głównej"_s, m_name, u"tvk5"_s}}, m_user, m_password);
    const DatabaseBackup::Result result = backup.run(m_folder.path(), stamp, false);
    ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Done) << result.message.toStdString();
    const QString file = m_folder.path() + tv::backup::BackupSet::fileName(stamp, false, u"tvk5"_s);
    const QString sums = m_folder.path() + tv::backup::BackupSet::sumsName(stamp, false);
    // The result lists the backup file first, then the checksum file.
    EXPECT_EQ(result.files, (QStringList{file, sums}));
    // With name sorting the checksum file comes first; hidden files are listed too, so nothing
    // else may appear in the folder.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QFileInfo(sums).fileName(), QFileInfo(file).fileName()}));
    // An empty damage() string means the new set's files match their checksums.
    EXPECT_EQ(tv::backup::BackupSet::list(m_folder.path()).first().damage(), QString());

    // Read back here, on the embedded engine.
    const QString copyName = m_restored.filePath(u"tvk5.fdb"_s);
    // The server-written file is restored locally as the embedded local user with an empty
    // password.
    ASSERT_TRUE(tv::backup::BackupFiles::restore(file, copyName, tv::backup::BackupFiles::kLocalUser, {}));
    tv::db::FbConnection copy;
    copy.attach(copyName, tv::backup::BackupFiles::kLocalUser, {});
    const QString all = u"select id, nazwa from p_prod order by id"_s;
    // Comparing full ordered row lists checks every id and name, not just the count.
    EXPECT_EQ(selectRows(copy, all), selectRows(m_db, all));
    EXPECT_EQ(selectValue(copy, u"select count(*) from p_prod"_s).toInt(), 50);
}

TEST_F(ServerBackup, AWrongPasswordIsRefusedByTheServer)
{
    // Appending "x" makes the password wrong while user and database stay valid.
    DatabaseBackup backup({{u"bazy głównej"_s, m_name, u"tvk5"_s}}, m_user, m_password + u"x"_s);
    const DatabaseBackup::Result result = backup.run(m_folder.path(), QDateTime::currentDateTime(), false);
    EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Failed);
    // A refused backup must leave no partial backup or checksum file behind.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

} // namespace
