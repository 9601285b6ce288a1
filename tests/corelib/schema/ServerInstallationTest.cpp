/*
 * Runs the command-line database tool against a live database server to create and check an
 * installation, then opens the resulting databases through TZR_DBTools and InstallationChecker.
 * The fixture reads the server address, login and a writable folder from the environment, and
 * skips the test when any of those three is empty. Each test gets a fresh, uniquely named
 * subfolder that anyone may write to, and TearDown removes it. runTool passes the login in the
 * environment and the password on stdin. m_prefix, the server plus folder, is the location given
 * to both the tool and the library.
 */
#include "RecordingDbToolsHost.h"
#include "SchemaTestUtil.h"
#include "schema/DatabaseDef.h"
#include "schema/InstallationChecker.h"
#include "sql/TZR_DBTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Server-mode runs against the Firebird server the test script starts; its
// address, test login and a folder it may write to come from the environment.
class ServerInstallation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = qEnvironmentVariable("TERVANA_FB_SERVER");
        m_user = qEnvironmentVariable("TERVANA_FB_USER");
        m_password = qEnvironmentVariable("TERVANA_FB_PASSWORD");
        QString dir = qEnvironmentVariable("TERVANA_FB_DIR");
        if (m_server.isEmpty() || m_user.isEmpty() || dir.isEmpty())
            GTEST_SKIP()
                << "no database server configured (TERVANA_FB_SERVER, TERVANA_FB_USER, TERVANA_FB_DIR)";
        // The folder is joined to a subfolder name below, so it must end in a separator.
        if (!dir.endsWith(u'/'))
            dir += u'/';
        // Id128 gives 32 hex digits with no braces or hyphens, so each test gets its own folder
        // and runs cannot collide.
        m_folder = dir + u"schema-"_s + QUuid::createUuid().toString(QUuid::Id128) + u'/';
        ASSERT_TRUE(QDir().mkpath(m_folder)) << m_folder.toStdString();
        // The server runs as its own user and creates the files.
        QFile::setPermissions(m_folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        // With server "db" and folder "/srv/fb/schema-x/" this gives "db:/srv/fb/schema-x/". File
        // names such as tvk5.fdb are appended directly to it.
        m_prefix = m_server + u':' + m_folder;
    }

    void TearDown() override
    {
        // m_folder stays empty when SetUp skipped before creating it, so nothing is removed.
        if (!m_folder.isEmpty())
            QDir(m_folder).removeRecursively();
    }

    // Returns the tool's exit code, or -1 when it times out or does not exit normally. output is
    // filled only when the tool finished, and holds stdout and stderr merged.
    int runTool(const QStringList& arguments, QString* output)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TERVANA_FB_USER"_s, m_user);
        // The password is removed from the environment so the tool can only get it from stdin,
        // which every call here requests with --password-stdin.
        env.remove(u"TERVANA_FB_PASSWORD"_s);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(TVDBTOOL_PATH), arguments);
        // The password goes in before the write channel is closed. Closing it marks the end of
        // input for the tool.
        process.write(m_password.toUtf8() + '\n');
        process.closeWriteChannel();
        // 180000 ms is three minutes. After a kill the process is waited for so QProcess is not
        // destroyed while the tool still runs.
        if (!process.waitForFinished(180000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        *output = QString::fromUtf8(process.readAll());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString m_server;
    QString m_user;
    QString m_password;
    QString m_folder;
    QString m_prefix;
};

TEST_F(ServerInstallation, ToolCreatesAndChecksOnTheServerAndTheProgramOpensThem)
{
    QString out;
    ASSERT_EQ(runTool({u"create"_s, u"--server"_s, m_prefix, u"--password-stdin"_s}, &out), 0)
        << out.toStdString();
    ASSERT_EQ(runTool({u"check"_s, u"--server"_s, m_prefix, u"--password-stdin"_s}, &out), 0)
        << out.toStdString();
    // The check report names each database by its full prefixed path followed by ": OK".
    EXPECT_TRUE(out.contains(m_prefix + u"tvk5.fdb: OK"_s)) << out.toStdString();

    tv::sql::TZR_DBTools tools;
    tv::test::RecordingDbToolsHost host;
    tools.setHost(&host);
    tools.setServerSettings({m_prefix, u"serwer.ini"_s, m_user, m_password});
    tv::db::FbConnection main;
    ASSERT_TRUE(tools.OpenDatabase(main, u"tvk5.fdb"_s, {}));
    tv::db::FbTransaction transaction(main);
    tv::db::FbQuery query(main, transaction);
    EXPECT_EQ(tools.CheckDatabaseVersion(query, 5), 5);
    EXPECT_EQ(main.dialect(), 3);
    tv::db::FbConnection photo;
    ASSERT_TRUE(tools.OpenDatabase(photo, u"fotobase.fdb"_s, {}));
    EXPECT_EQ(photo.dialect(), 1);
    // An empty call list means opening both databases showed no error window.
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(u',').toStdString();

    tv::db::FbConnection missing;
    EXPECT_FALSE(tools.OpenDatabase(missing, u"brak.fdb"_s, {}));
    // A failed open records the calls in this order: centre, ddberror, terminate.
    EXPECT_EQ(host.calls, (QStringList{u"centre"_s, u"ddberror"_s, u"terminate"_s}));
}

TEST_F(ServerInstallation, CheckReportsADatabaseTheServerCannotOpen)
{
    QString out;
    ASSERT_EQ(runTool({u"create"_s, u"--server"_s, m_prefix, u"--password-stdin"_s}, &out), 0)
        << out.toStdString();
    // One file is deleted after a successful create, so both the library checker and the tool's
    // check (exit code 1) must report it.
    ASSERT_TRUE(QFile::remove(m_folder + u"bazaplikow.fdb"_s));
    const auto report = tv::schema::InstallationChecker(m_prefix, m_user, m_password).check();
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(
        report.lines.join(u'\n').contains(u"nie można otworzyć bazy "_s + m_prefix + u"bazaplikow.fdb"_s))
        << report.lines.join(u'\n').toStdString();
    EXPECT_EQ(runTool({u"check"_s, u"--server"_s, m_prefix, u"--password-stdin"_s}, &out), 1)
        << out.toStdString();
}

} // namespace
