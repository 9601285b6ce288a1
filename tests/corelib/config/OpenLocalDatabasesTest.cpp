/*
 * Tests TZRConfig::OpenLocalDatabases on three embedded database files that SetUp creates in a
 * temporary local database folder: main in dialect 3, photo and file in dialect 1. The
 * configuration points at three fixture connection objects and at a RecordingHost that records
 * each error window. Databases open in the order main, photo, file; the first failure records one
 * error titled for that database and stops. Databases switched off in the configuration are not
 * touched. Tests are skipped when the embedded engine cannot create databases.
 */
#include "EmbeddedDb.h"
#include "RecordingHost.h"
#include "TempDir.h"
#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "db/FbError.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::config::TZRConfig;
using tv::db::FbConnection;
using tv::test::EmbeddedDb;

namespace {

// Three real database files in the local database folder of a prepared configuration.
class OpenLocalDatabases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EmbeddedDb::prepareEngine();
        // A trailing slash is needed because file names are appended straight onto this folder.
        m_config.LocalDbFolder = m_dir.filePath(u"bazy/"_s);
        QDir().mkpath(m_config.LocalDbFolder);
        m_config.DatabaseUser = EmbeddedDb::user();
        m_config.DatabasePassword = EmbeddedDb::password();
        m_config.MainDb = &m_main;
        m_config.PhotoDb = &m_photo;
        m_config.FileDb = &m_file;
        m_config.UsePhotoDb = true;
        m_config.UseFileDb = true;
        m_config.setHost(&m_host);
        try {
            create(u"tvk5.fdb"_s, 3);
            create(u"fotobase.fdb"_s, 1);
            create(u"bazaplikow.fdb"_s, 1);
        } catch (const tv::db::FbError& e) {
            GTEST_SKIP() << "embedded engine not available: " << e.message().toStdString();
        }
    }

    void create(const QString& name, int dialect)
    {
        FbConnection c;
        c.create(m_config.LocalDbFolder + name, EmbeddedDb::user(), EmbeddedDb::password(), dialect);
        // Detaching right after creation leaves the file free for OpenLocalDatabases to attach.
        c.detach();
    }

    tv::test::TempDir m_dir;
    tv::test::RecordingHost m_host;
    FbConnection m_main;
    FbConnection m_photo;
    FbConnection m_file;
    TZRConfig m_config;
};

} // namespace

TEST_F(OpenLocalDatabases, OpensAllThree)
{
    // The argument is the main file's name inside LocalDbFolder, as the databaseName check below
    // shows.
    ASSERT_TRUE(m_config.OpenLocalDatabases(u"tvk5.fdb"_s));
    EXPECT_TRUE(m_main.isConnected());
    EXPECT_TRUE(m_photo.isConnected());
    EXPECT_TRUE(m_file.isConnected());
    EXPECT_EQ(m_main.databaseName(), m_config.LocalDbFolder + u"tvk5.fdb"_s);
    // Each connection reports the dialect its file was created with in SetUp.
    EXPECT_EQ(m_main.dialect(), 3);
    EXPECT_EQ(m_photo.dialect(), 1);
    EXPECT_TRUE(m_host.databaseErrors.isEmpty());

    // Opening again reattaches instead of failing.
    EXPECT_TRUE(m_config.OpenLocalDatabases(u"tvk5.fdb"_s));
    EXPECT_TRUE(m_main.isConnected());
}

TEST_F(OpenLocalDatabases, MissingMainFileShowsTheErrorWindowAndStops)
{
    // A main file that does not exist must fail and raise the error window once.
    EXPECT_FALSE(m_config.OpenLocalDatabases(u"brak.fdb"_s));
    ASSERT_EQ(m_host.databaseErrors.size(), 1);
    const auto& e = m_host.databaseErrors.first();
    EXPECT_EQ(e.title, u"Brak połączenia z bazą danych"_s);
    EXPECT_EQ(e.subtitle, u"Wersja jednostanowiskowa - plik ini nie jest wykorzystywany "_s);
    EXPECT_EQ(e.iniFilePath, u"x"_s);
    EXPECT_EQ(e.databaseName, m_config.LocalDbFolder + u"brak.fdb"_s);
    EXPECT_FALSE(e.errorText.isEmpty());
    EXPECT_EQ(e.scheme, 2);
    EXPECT_FALSE(m_photo.isConnected()); // nothing after the failure is tried
    EXPECT_FALSE(m_file.isConnected());
}

TEST_F(OpenLocalDatabases, NoConnectionObjectIsReportedInPolish)
{
    // With no main connection object the failure still goes through the host, with the Polish text
    // as error.
    m_config.MainDb = nullptr;
    EXPECT_FALSE(m_config.OpenLocalDatabases(u"tvk5.fdb"_s));
    ASSERT_EQ(m_host.databaseErrors.size(), 1);
    EXPECT_EQ(m_host.databaseErrors.first().errorText, u"Brak połączenia z bazą danych."_s);
}

TEST_F(OpenLocalDatabases, MissingFileDatabaseLeavesTheOthersOpen)
{
    // With only the file database missing, main and photo were opened before the failure and stay
    // connected.
    ASSERT_TRUE(QFile::remove(m_config.LocalDbFolder + u"bazaplikow.fdb"_s));
    EXPECT_FALSE(m_config.OpenLocalDatabases(u"tvk5.fdb"_s));
    ASSERT_EQ(m_host.databaseErrors.size(), 1);
    EXPECT_EQ(m_host.databaseErrors.first().title, u"Brak połączenia z bazą plików"_s);
    EXPECT_TRUE(m_main.isConnected());
    EXPECT_TRUE(m_photo.isConnected());
    EXPECT_FALSE(m_file.isConnected());
}

TEST_F(OpenLocalDatabases, MissingPhotoDatabase)
{
    // The photo database is opened before the file database, so its failure stops the run and the
    // file database is never attached.
    ASSERT_TRUE(QFile::remove(m_config.LocalDbFolder + u"fotobase.fdb"_s));
    EXPECT_FALSE(m_config.OpenLocalDatabases(u"tvk5.fdb"_s));
    ASSERT_EQ(m_host.databaseErrors.size(), 1);
    EXPECT_EQ(m_host.databaseErrors.first().title, u"Brak połączenia z bazą grafik"_s);
    EXPECT_FALSE(m_file.isConnected());
}

TEST_F(OpenLocalDatabases, UnusedDatabasesAreNotTouched)
{
    ASSERT_TRUE(QFile::remove(m_config.LocalDbFolder + u"bazaplikow.fdb"_s));
    // With the file database switched off, its missing file is no failure.
    m_config.UseFileDb = false;
    EXPECT_TRUE(m_config.OpenLocalDatabases(u"tvk5.fdb"_s));
    EXPECT_FALSE(m_file.isConnected());

    m_config.UseFileDb = true;
    m_config.UsePhotoDb = false;
    create(u"bazaplikow.fdb"_s, 1);
    ASSERT_TRUE(QFile::remove(m_config.LocalDbFolder + u"fotobase.fdb"_s));
    // m_photo is detached after the first call connected it, so isConnected being false below
    // proves the second call did not reopen it.
    m_photo.detach();
    EXPECT_TRUE(m_config.OpenLocalDatabases(u"tvk5.fdb"_s));
    EXPECT_FALSE(m_photo.isConnected());
    EXPECT_TRUE(m_file.isConnected());
    // Neither call may have raised an error window.
    EXPECT_TRUE(m_host.databaseErrors.isEmpty());
}
