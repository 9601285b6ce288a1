// Every export called by a host that is not the program: a C program that
// loads both libraries with dlopen and attaches the database itself.
#include "MainSchemaDb.h"
#include "TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CHostTest : public tv::test::MainSchemaTest
{
protected:
    // Runs the host on the fixture's database (detached first: the embedded
    // engine lets one process at a time open a file); its output lines.
    QStringList runHost(const QString& windowActions, const QString& crash = {})
    {
        m_db->exec(u"insert into P_PROD (ID, NAZWA) values (1, 'Wyrób')"_s);
        m_query.reset();
        m_transaction.reset();
        m_db->connection().detach();
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TERVANA_TESTING"_s, u"1"_s);
        env.insert(u"TERVANA_TEST_WINDOWS"_s, windowActions);
        env.insert(u"XDG_CONFIG_HOME"_s, m_settings.path() + u"config"_s);
        if (!crash.isEmpty())
            env.insert(u"TERVANA_TEST_CRASH"_s, crash);
        host.setProcessEnvironment(env);
        host.start(QString::fromUtf8(ZRHOST_FILE),
                   {QString::fromUtf8(VDX_LIBRARY_FILE), QString::fromUtf8(ZRFORMS_LIBRARY_FILE),
                    m_db->databasePath(), m_settings.path()});
        if (!host.waitForFinished(120000)) {
            host.kill();
            host.waitForFinished();
            ADD_FAILURE() << "the host did not finish";
        }
        m_exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
        m_stderr = QString::fromLocal8Bit(host.readAllStandardError());
        return QString::fromLocal8Bit(host.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    tv::test::TempDir m_settings;
    int m_exitCode = -2;
    QString m_stderr;
};

} // namespace

TEST_F(CHostTest, EveryExportMainPathsAndCancels)
{
    // One action per window, in the order the host opens them.
    const QStringList lines = runHost(u"type:Ab1;ok;cancel;cancel;ok;close;close;cancel;ok;ok;close"_s);
    ASSERT_EQ(m_exitCode, 0) << m_stderr.toStdString();
    EXPECT_EQ(lines, (QStringList{u"attached=1"_s, u"MyVer=2"_s, u"QDLLTSKEY=Ab1"_s, u"QDLLHtmlLabel=1"_s,
                                  u"QDLLHtmlLabel=0"_s, u"kept=Ab1"_s, u"QDLLTSKEY="_s,
                                  u"QDLLTimeError=done"_s, u"QDLLHtmlFB=0"_s, u"QDLLHtmlFBClose=done"_s,
                                  u"QDLLEdytorSQL=done"_s, u"QDLLEdytorSQL0=done"_s, u"QDLLLOG_EUREKASET=0"_s,
                                  u"QDLLLOG_EUREKASET=1"_s, u"QDLLFOTO_LI=0"_s, u"detached=1"_s}))
        << m_stderr.toStdString();
}
