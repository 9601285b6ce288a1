/*
 * Runs the login path against a Firebird server given by environment variables and skips when they
 * are not set. SetUp creates a folder unique to each test, builds the three databases and the
 * first administrator there through the server, and writes install settings that switch the
 * program to server mode. It also points the configuration at the server's prefix; TearDown
 * deletes that folder. One test checks that all three databases open from the server and that the
 * administrator can log in. The other stores an older version number and checks that it is
 * reported while start goes on.
 */
#include "LoginFixture.h"
#include "data/TPDM.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "login/LoginController.h"
#include "login/TForm1.h"
#include "schema/InstallationCreator.h"
#include "users/FirstAdministrator.h"

#include <QDir>
#include <QFile>
#include <QUuid>

using namespace Qt::StringLiterals;
using tv::test::LoginFixture;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Server mode against the Firebird server the test script starts; its
// address, test login and a folder it may write to come from the environment.
class ServerLogin : public LoginFixture
{
protected:
    void SetUp() override
    {
        m_server = qEnvironmentVariable("TERVANA_FB_SERVER");
        m_user = qEnvironmentVariable("TERVANA_FB_USER");
        m_password = qEnvironmentVariable("TERVANA_FB_PASSWORD");
        QString dir = qEnvironmentVariable("TERVANA_FB_DIR");
        // The password may be empty, so it is not checked. Skipping before the base SetUp leaves
        // m_folder empty, which TearDown relies on.
        if (m_server.isEmpty() || m_user.isEmpty() || dir.isEmpty())
            GTEST_SKIP()
                << "no database server configured (TERVANA_FB_SERVER, TERVANA_FB_USER, TERVANA_FB_DIR)";
        LoginFixture::SetUp();
        // The folder name is appended to the directory, so it needs the trailing separator.
        if (!dir.endsWith(u'/'))
            dir += u'/';
        // A 32-digit UUID without braces or hyphens gives each test its own folder, so repeated or
        // parallel runs never share databases.
        m_folder = dir + u"login-"_s + QUuid::createUuid().toString(QUuid::Id128) + u'/';
        ASSERT_TRUE(QDir().mkpath(m_folder)) << m_folder.toStdString();
        // The server runs as its own user and creates the files.
        QFile::setPermissions(m_folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        // Every database path is the server, a colon, then the folder path; for example "srv:"
        // plus "/data/login-…/" plus "tvk5.fdb".
        const QString prefix = m_server + u':' + m_folder;
        const auto report = tv::schema::InstallationCreator(prefix, m_user, m_password).create();
        ASSERT_TRUE(report.ok) << report.lines.join(u'\n').toStdString();
        // An empty result means no administrator password came back, and the test cannot log in.
        m_adminPassword =
            tv::users::FirstAdministrator::createIfNone(prefix + u"tvk5.fdb"_s, m_user, m_password);
        ASSERT_FALSE(m_adminPassword.isEmpty());

        auto& install = m_program->installSettings();
        install.setServerMode(true);
        install.setDatabaseUser(m_user);
        install.setDatabasePassword(m_password);
        // Settings must be saved before the tests call start.
        ASSERT_TRUE(install.save());
        m_services.Config.ServerOverride = prefix;
    }

    void TearDown() override
    {
        // The base teardown runs first; the folder is removed only if SetUp got as far as naming
        // it.
        LoginFixture::TearDown();
        if (!m_folder.isEmpty())
            QDir(m_folder).removeRecursively();
    }

    // Stores the given version number in KVER row 555 of the main database, over its own
    // attachment.
    void setVersion(int version)
    {
        tv::db::FbConnection connection;
        connection.attach(m_server + u':' + m_folder + u"tvk5.fdb"_s, m_user, m_password);
        tv::db::FbTransaction transaction(connection);
        tv::db::FbQuery query(connection, transaction);
        // The version is bound as the named parameter v through the callback, not written into the
        // SQL.
        query.runFresh(u"update KVER set NRV = :v where ID = 555"_s,
                       [version](tv::db::FbQuery& q) { q.param(u"v"_s).setInt(version); });
    }

    QString m_server;
    QString m_user;
    QString m_password;
    QString m_folder;
};

// In server mode all three databases open and Connected is true, unlike the single-station case.
TEST_F(ServerLogin, OpensTheThreeDatabasesOnTheServerAndLogsIn)
{
    m_program->start();
    ModalDriver driver; // a current database shows no window
    activate();
    EXPECT_EQ(driver.forcedCloses(), 0);
    const auto& pdm = m_program->PDM();
    EXPECT_TRUE(pdm.pFIBDatabase1.isConnected());
    EXPECT_TRUE(pdm.pFIBDatabaseFOTO.isConnected());
    EXPECT_TRUE(pdm.pFIBDatabaseFILE.isConnected());
    // The photo database path is built from the same server prefix as the main one.
    EXPECT_EQ(pdm.pFIBDatabaseFOTO.databaseName(), m_server + u':' + m_folder + u"fotobase.fdb"_s);
    EXPECT_EQ(m_services.Config.FoundDbVersion, 5);
    EXPECT_TRUE(m_services.Config.Connected);

    // The field gets focus first so the typed text reaches it.
    m_program->Form1().findChild<QWidget*>(u"Edit1"_s)->setFocus();
    tv::test::typeText(m_program->Form1().findChild<QWidget*>(u"Edit1"_s), m_adminPassword);
    m_program->Form1().XiButton1Click();
    EXPECT_EQ(m_mainWindow.shown, 1);
}

// With version 4 stored, a message reports the mismatch, but the file database still opens and the
// program stays connected.
TEST_F(ServerLogin, WrongDatabaseVersionIsReportedAndStartGoesOn)
{
    setVersion(4);
    m_program->start();
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Niezgodny numer wersjii bazy danych !  "_s);
        w.click(u"XiButton1"_s);
    });
    activate();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_services.Config.FoundDbVersion, 4);
    EXPECT_TRUE(m_program->PDM().pFIBDatabaseFILE.isConnected());
    EXPECT_TRUE(m_services.Config.Connected);
}

} // namespace
