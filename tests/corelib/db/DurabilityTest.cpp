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
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

struct Validation
{
    bool clean = false;
    QString report; // gfix's standard output and standard error, merged
};

// gfix's full validation of a detached database. gfix reports damage on
// standard error and in its exit status, so both are read. A killed
// attachment may leave a pointer page's fullness bits stale; gfix counts that
// as a warning, which the next write corrects. Errors ("Number of record
// level errors", "... index page errors", ...) make it not clean.
Validation validate(const QString& gfix, const QString& database)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gfix, {u"-v"_s, u"-full"_s, u"-user"_s, EmbeddedDb::user(), database});
    Validation result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.report = u"gfix did not finish: "_s + process.errorString();
        return result;
    }
    result.report = QString::fromLocal8Bit(process.readAll());
    result.clean = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    for (const QString& line : result.report.split(u'\n')) {
        if (line.contains(u"Number of"_s) && !line.contains(u"warning"_s))
            result.clean = false;
    }
    return result;
}

// The child side: inserts rows one transaction each and acknowledges every
// commit in a file, until it is killed. Runs only when the parent starts it.
TEST(DurabilityChild, DISABLED_InsertsUntilKilled)
{
    const QString database = qEnvironmentVariable("TERVANA_DURABILITY_DB");
    const QString ackPath = qEnvironmentVariable("TERVANA_DURABILITY_ACK");
    if (database.isEmpty() || ackPath.isEmpty())
        GTEST_SKIP() << "started only by DurabilityTest.WriterProcessCrashLosesNoAcknowledgedRow";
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

// A writer process that dies at any moment (SIGKILL) loses no row whose
// commit returned, and leaves a database gfix finds sound. The kernel's cache
// outlives the process, so this says nothing of a power cut: that rests on
// forced writes, which SchemaStructure checks on every database.
TEST(DurabilityTest, WriterProcessCrashLosesNoAcknowledgedRow)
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
        // A sharded run's shard would leave the child nothing to run.
        env.remove(u"GTEST_TOTAL_SHARDS"_s);
        env.remove(u"GTEST_SHARD_INDEX"_s);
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
    const Validation validation = validate(gfix, db.databasePath());
    EXPECT_TRUE(validation.clean) << validation.report.toStdString();
}

// The validation above fails for damage gfix reports either way: in its
// summary on standard output, or on standard error with a non-zero status.
TEST(DurabilityTest, ValidationReportsADamagedDatabase)
{
    const QString gfix = QStandardPaths::findExecutable(u"gfix"_s);
    if (gfix.isEmpty())
        GTEST_SKIP() << "gfix (firebird3.0-utils) not installed";
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.exec(u"create table d (id integer not null primary key, note varchar(40))"_s);
    db.exec(u"insert into d (id, note) select n, 'wiersz ' || n from "
            u"(select row_number() over () as n from rdb$types a, rdb$types b) where n <= 2000"_s);
    db.connection().detach();
    ASSERT_TRUE(validate(gfix, db.databasePath()).clean);
    QFile original(db.databasePath());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray sound = original.readAll();
    original.close();

    const struct
    {
        const char* name;
        std::function<QByteArray(QByteArray)> damage;
        QString reported;
    } cases[] = {
        {"records overwritten",
         [](QByteArray bytes) {
             // Records compress runs, so the row is found by a text without one.
             const qsizetype at = bytes.indexOf("wiersz 1357");
             return at < 200 ? QByteArray() : bytes.replace(at - 200, 400, QByteArray(400, '\xA5'));
         },
         u"Number of record level errors"_s},
        {"file cut short", [](QByteArray bytes) { return bytes.left(bytes.size() * 9 / 10); },
         u"File size is less than expected"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray damaged = c.damage(sound);
        ASSERT_FALSE(damaged.isEmpty());
        const QString path = db.dir().filePath(u"uszkodzona.fdb"_s);
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(damaged), damaged.size());
        file.close();
        const Validation validation = validate(gfix, path);
        EXPECT_FALSE(validation.clean) << validation.report.toStdString();
        EXPECT_TRUE(validation.report.contains(c.reported)) << validation.report.toStdString();
    }
}

} // namespace
