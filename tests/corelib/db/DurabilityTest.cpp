#include "EmbeddedDb.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

// The child side: inserts rows one transaction each and acknowledges every
// commit in a file, until it is killed. Runs only when the parent starts it.
TEST(DurabilityChild, DISABLED_InsertsUntilKilled)
{
    const QString database = qEnvironmentVariable("TERVANA_DURABILITY_DB");
    const QString ackPath = qEnvironmentVariable("TERVANA_DURABILITY_ACK");
    if (database.isEmpty() || ackPath.isEmpty())
        GTEST_SKIP() << "started only by DurabilityTest.KilledWriterLosesNoAcknowledgedRow";
    const int first = qEnvironmentVariableIntValue("TERVANA_DURABILITY_FIRST");
    FbConnection connection;
    connection.attach(database, EmbeddedDb::user(), EmbeddedDb::password());
    FbTransaction tr(connection);
    FbQuery q(connection, tr);
    QFile ack(ackPath);
    ASSERT_TRUE(ack.open(QIODevice::Append | QIODevice::Unbuffered));
    for (int id = first;; ++id) {
        q.runFresh(u"insert into d (id, note) values (:id, :note)"_s, [id](FbQuery& query) {
            query.param(u"id"_s).setInt(id);
            query.param(u"note"_s).setString(u"wiersz zażółć %1"_s.arg(id));
        });
        const QByteArray line = QByteArray::number(id) + '\n';
        ASSERT_EQ(ack.write(line), line.size()); // acknowledged only after the commit returned
    }
}

TEST(DurabilityTest, KilledWriterLosesNoAcknowledgedRow)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.exec(u"create table d (id integer not null primary key, note varchar(40))"_s);
    db.connection().detach(); // the children work alone on the file

    const QString ackPath = db.dir().filePath(u"ack.txt"_s);
    QRandomGenerator random(2024);
    int next = 1;
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TERVANA_DURABILITY_DB"_s, db.databasePath());
        env.insert(u"TERVANA_DURABILITY_ACK"_s, ackPath);
        env.insert(u"TERVANA_DURABILITY_FIRST"_s, QString::number(next));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=DurabilityChild.DISABLED_InsertsUntilKilled"_s,
                     u"--gtest_also_run_disabled_tests"_s});
        const qint64 before = QFileInfo(ackPath).size();
        ASSERT_TRUE(child.waitForStarted());
        // Once it commits, let it go on for a random while, then kill it.
        QDeadlineTimer patience(60000);
        while (QFileInfo(ackPath).size() <= before && !patience.hasExpired() &&
               child.state() == QProcess::Running)
            QThread::msleep(10);
        ASSERT_GT(QFileInfo(ackPath).size(), before) << child.readAllStandardOutput().toStdString();
        QThread::msleep(random.bounded(500));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();
        next += 100000; // each round its own ids, so a lost row is never written again
    }

    QFile ack(ackPath);
    ASSERT_TRUE(ack.open(QIODevice::ReadOnly));
    QSet<int> acknowledged;
    for (const QByteArray& line : ack.readAll().split('\n')) {
        if (!line.isEmpty())
            acknowledged.insert(line.toInt());
    }

    auto connection = db.openConnection();
    FbTransaction tr(*connection);
    FbQuery q(*connection, tr);
    q.beginFresh(u"select id from d"_s);
    q.exec();
    QSet<int> stored;
    for (; !q.eof(); q.next())
        stored.insert(q.asInt(u"id"_s));
    tr.commit();
    connection->detach();
    for (int id : acknowledged)
        EXPECT_TRUE(stored.contains(id)) << "acknowledged row " << id << " is missing";

    const QString gfix = QStandardPaths::findExecutable(u"gfix"_s);
    if (gfix.isEmpty())
        GTEST_SKIP() << "gfix (firebird3.0-utils) not installed: validation not run";
    QProcess validate;
    validate.start(gfix, {u"-v"_s, u"-full"_s, u"-user"_s, EmbeddedDb::user(), db.databasePath()});
    ASSERT_TRUE(validate.waitForFinished(120000));
    const QString report = QString::fromLocal8Bit(validate.readAll());
    EXPECT_EQ(validate.exitCode(), 0) << report.toStdString();
    // A killed attachment may leave a pointer page's fullness bits stale;
    // gfix counts that as a warning, which the next write corrects. Errors
    // ("Number of record level errors", "... index page errors", ...) must not appear.
    for (const QString& line : report.split(u'\n')) {
        if (line.contains(u"Number of"_s)) {
            EXPECT_TRUE(line.contains(u"warning"_s)) << report.toStdString();
        }
    }
}

} // namespace
