/*
 * Tests TZR_DBTools on an installation set up by InstallationFixture. OpenDatabase attaches to the
 * configured server prefix joined with a file name and reports failures through the recording
 * host. CheckDatabaseVersion reads the version row and warns through the host when it differs from
 * the program's version. The ini path set in SetUp is never read here; it only shows up in the
 * error window's details.
 */
#include "InstallationFixture.h"
#include "RecordingDbToolsHost.h"
#include "SchemaTestUtil.h"
#include "TempDir.h"
#include "db/FbError.h"
#include "sql/TZR_DBTools.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::schema::DatabaseKind;
using tv::sql::DbErrorDialogArgs;
using tv::sql::TZR_DBTools;

namespace {

class DbTools : public tv::test::InstallationFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so installed() is ready before its prefix and login are read.
        InstallationFixture::SetUp();
        m_tools.setHost(&m_recorder);
        m_tools.setServerSettings(
            {installed().prefix(), u"/opt/tervana/serwer.ini"_s, installed().user(), installed().password()});
    }

    tv::test::RecordingDbToolsHost m_recorder;
    TZR_DBTools m_tools;
};

TEST_F(DbTools, OpenDatabaseAttachesServerPathPlusFileName)
{
    tv::db::FbConnection connection;
    ASSERT_TRUE(m_tools.OpenDatabase(connection, u"tvk5.fdb"_s, {}));
    EXPECT_TRUE(connection.isConnected());
    EXPECT_EQ(connection.databaseName(), installed().path(DatabaseKind::Main));
    EXPECT_TRUE(m_recorder.calls.isEmpty());

    // A second open first lets go of the first database.
    ASSERT_TRUE(m_tools.OpenDatabase(connection, u"fotobase.fdb"_s, {}));
    EXPECT_EQ(connection.databaseName(), installed().path(DatabaseKind::Photo));
    // The photo database uses dialect 1. The main one uses dialect 3, as the server test shows.
    EXPECT_EQ(connection.dialect(), 1);
}

TEST_F(DbTools, OpenDatabaseFailureShowsTheErrorWindowAndTerminates)
{
    tv::test::TempDir empty;
    // An empty temporary folder as prefix means no database file exists at the joined path, so the
    // open must fail.
    m_tools.setServerSettings(
        {empty.path(), u"/opt/tervana/serwer.ini"_s, installed().user(), installed().password()});
    tv::db::FbConnection connection;
    EXPECT_FALSE(m_tools.OpenDatabase(connection, u"tvk5.fdb"_s, u""_s));
    EXPECT_FALSE(connection.isConnected());
    EXPECT_EQ(m_recorder.calls, (QStringList{u"centre"_s, u"ddberror"_s, u"terminate"_s}));
    EXPECT_EQ(m_recorder.shown.title, u"Brak połączenia z bazą danych"_s);
    EXPECT_EQ(m_recorder.shown.subtitle, QString());
    EXPECT_EQ(m_recorder.shown.iniFilePath, u"/opt/tervana/serwer.ini"_s);
    // The error window shows the exact joined path that could not be opened.
    EXPECT_EQ(m_recorder.shown.databaseName, empty.path() + u"tvk5.fdb"_s);
    EXPECT_FALSE(m_recorder.shown.errorText.isEmpty());
    EXPECT_EQ(m_recorder.shown.scheme, 2);
}

TEST_F(DbTools, VersionCheckOutcomes)
{
    // The cases run in order on the same installed database and their changes accumulate. The
    // version is set to 4, then the row is deleted, then the table is dropped, so each later case
    // depends on the earlier ones. found is -1 whenever the row or the table is missing.
    const struct
    {
        const char* name;
        QString setUp;
        int programVersion;
        int found;
        bool warned;
    } cases[] = {
        {"matching", {}, 5, 5, false},
        {"program expects another", {}, 6, 5, true},
        {"older database", u"update kver set nrv = 4 where id = 555"_s, 5, 4, true},
        {"row missing", u"delete from kver where id = 555"_s, 5, -1, true},
        {"table missing", u"drop table kver"_s, 5, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The change is committed through a separate connection, so the fresh connection opened
        // below sees it.
        if (!c.setUp.isEmpty())
            tv::test::execCommitted(*installed().open(DatabaseKind::Main), c.setUp);
        // Cleared per case so only this check's host calls are compared.
        m_recorder.clear();
        auto main = installed().open(DatabaseKind::Main);
        tv::db::FbTransaction transaction(*main);
        tv::db::FbQuery query(*main, transaction);
        EXPECT_EQ(m_tools.CheckDatabaseVersion(query, c.programVersion), c.found);
        if (c.warned) {
            // A mismatch shows exactly one message, recorded as "Dok1", using scheme 2.
            EXPECT_EQ(m_recorder.calls, QStringList{u"Dok1"_s});
            EXPECT_EQ(m_recorder.message, u"Niezgodny numer wersjii bazy danych !  "_s);
            EXPECT_EQ(m_recorder.messageScheme, 2);
        } else {
            EXPECT_TRUE(m_recorder.calls.isEmpty());
        }
    }
}

} // namespace
