#include "PrivateServerTest.h"
#include "RecordingDbToolsHost.h"
#include "db/BrowseDataset.h"
#include "db/DatasetModel.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/MysysSql.h"
#include "sql/TZR_DBTools.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tv::db;

namespace {

// More rows than the client takes from the server in one round trip, so a
// list's read is still going when the server is killed.
constexpr int ListRows = 20000;

void fillList(tv::test::PrivateFbServer& server, const QString& name)
{
    FbConnection connection;
    connection.attach(name, server.user(), server.password());
    FbTransaction tr(connection);
    FbQuery q(connection, tr);
    q.runFresh(u"create table list (id integer not null primary key, name varchar(100))"_s);
    q.runFresh(
        u"execute block as declare i integer = 1; begin while (i <= %1) do begin "
        u"insert into list values (:i, rpad('wiersz ' || :i, 100, '.')); i = i + 1; end end"_s.arg(ListRows));
}

// The server is killed under open attachments. It is a private instance,
// so the shared server of the other server-mode tests never goes away.
class LostConnection : public tv::test::PrivateServerTest
{
protected:
    void attach(FbConnection& connection)
    {
        connection.attach(m_name, m_server->user(), m_server->password());
    }

    // Runs body, which must fail; answers the error.
    template <typename Body> FbError failure(Body body)
    {
        try {
            body();
        } catch (const FbError& error) {
            return error;
        }
        ADD_FAILURE() << "the operation succeeded with the server down";
        return FbError(QString());
    }
};

TEST_F(LostConnection, KilledServerIsRecognisedAndTheFirstOperationAfterItsReturnSucceeds)
{
    FbConnection connection;
    attach(connection);
    FbTransaction tr(connection);
    FbQuery q(connection, tr);
    tr.start();
    q.setSql(u"insert into t values (2, 'niezatwierdzony')"_s);
    q.exec();
    const quint64 generation = connection.generation();

    m_server->kill();

    const FbError lost = failure([&] {
        q.setSql(u"select count(*) from t"_s);
        q.exec();
    });
    EXPECT_TRUE(lost.isConnectionLost()) << lost.message().toStdString();
    EXPECT_TRUE(connection.isLost());
    EXPECT_FALSE(connection.isConnected());
    EXPECT_FALSE(tr.isActive());

    // While the server is away every attempt fails the same recognisable way.
    const FbError stillDown = failure([&] { q.runFresh(u"select count(*) from t"_s); });
    EXPECT_TRUE(stillDown.isConnectionLost()) << stillDown.message().toStdString();
    EXPECT_FALSE(connection.ping());

    ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
    tr.start();
    q.setSql(u"select count(*), max(name) from t"_s);
    q.exec();
    EXPECT_EQ(q.field(0).toInt(), 1); // the uncommitted row died with the attachment
    EXPECT_EQ(q.field(1).toString(), u"żółty"_s);
    tr.commit();
    EXPECT_TRUE(connection.isConnected());
    EXPECT_FALSE(connection.isLost());
    EXPECT_GT(connection.generation(), generation);
}

TEST_F(LostConnection, ExplicitReconnectAfterTheServerReturns)
{
    FbConnection connection;
    attach(connection);
    ASSERT_TRUE(connection.ping());

    m_server->kill();
    EXPECT_FALSE(connection.ping());
    EXPECT_TRUE(connection.isLost());
    const FbError refused = failure([&] { connection.reconnect(); });
    EXPECT_TRUE(refused.isConnectionLost()) << refused.message().toStdString();

    ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
    connection.reconnect();
    EXPECT_TRUE(connection.ping());
    FbTransaction tr(connection);
    FbQuery q(connection, tr);
    q.runFresh(u"insert into t values (3, 'po powrocie')"_s);
    FbConnection other;
    attach(other);
    FbTransaction otherTr(other);
    FbQuery check(other, otherTr);
    check.beginFresh(u"select name from t where id = 3"_s);
    check.exec();
    ASSERT_FALSE(check.eof());
    EXPECT_EQ(check.asString(u"name"_s), u"po powrocie"_s);
}

// The SQL helpers answer their error values while the server is away and the
// real values once it is back, on the same query object.
TEST_F(LostConnection, SqlHelpersAnswerErrorValuesThenWorkAgain)
{
    FbConnection connection;
    attach(connection);
    FbTransaction tr(connection);
    FbQuery q(connection, tr);
    tv::sql::MysysSql sql;
    ASSERT_EQ(sql.GenId(q, u"G"_s, 1), 1);
    tr.commit(); // GenId leaves its transaction open; only committed steps outlive a crash

    m_server->kill();
    EXPECT_EQ(sql.Count(q, u"t"_s), -1);
    EXPECT_FALSE(sql.lastError().isEmpty());
    EXPECT_EQ(sql.GenId(q, u"G"_s, 1), -1);
    EXPECT_FALSE(sql.ExistsKey(q, 1, u"id"_s, u"t"_s));
    EXPECT_FALSE(sql.UpdateById(q, 1, u"name"_s, u"t"_s, u"zmiana"_s));

    ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
    EXPECT_EQ(sql.Count(q, u"t"_s), 1);
    EXPECT_TRUE(sql.lastError().isEmpty()) << sql.lastError().toStdString();
    EXPECT_EQ(sql.GenId(q, u"G"_s, 0), 1);
    EXPECT_TRUE(sql.UpdateById(q, 1, u"name"_s, u"t"_s, u"zmiana"_s));
    EXPECT_EQ(sql.ReadStringById(q, 1, u"id"_s, u"name"_s, u"t"_s), u"zmiana"_s);
}

// Server mode start-up with the server down: the error window, then the
// request to terminate; the same call succeeds once the server is back.
TEST_F(LostConnection, OpenDatabaseWithTheServerDownShowsTheErrorAndTerminates)
{
    tv::test::RecordingDbToolsHost recorded;
    tv::sql::TZR_DBTools tools;
    tools.setHost(&recorded);
    tools.setServerSettings(
        {m_server->prefix(), u"/etc/tervana/serwer.ini"_s, m_server->user(), m_server->password()});

    m_server->kill();
    FbConnection connection;
    EXPECT_FALSE(tools.OpenDatabase(connection, u"private.fdb"_s, u"uwaga"_s));
    EXPECT_FALSE(connection.isConnected());
    EXPECT_EQ(recorded.calls, (QStringList{u"centre"_s, u"ddberror"_s, u"terminate"_s}));
    EXPECT_EQ(recorded.shown.title, u"Brak połączenia z bazą danych"_s);
    EXPECT_EQ(recorded.shown.subtitle, u"uwaga"_s);
    EXPECT_EQ(recorded.shown.databaseName, m_name);
    EXPECT_EQ(recorded.shown.iniFilePath, u"/etc/tervana/serwer.ini"_s);
    EXPECT_FALSE(recorded.shown.errorText.isEmpty());

    recorded.calls.clear();
    ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
    ASSERT_TRUE(tools.OpenDatabase(connection, u"private.fdb"_s, {}));
    EXPECT_TRUE(recorded.calls.isEmpty()) << recorded.calls.join(u',').toStdString();
    EXPECT_TRUE(connection.ping());
}

// The list's rows arrive after open(): the server going away meanwhile, in
// the background or under an operation that needs every row, closes the list
// (a part of it is never shown as the list) and reports the lost connection.
TEST_F(LostConnection, ServerGoneWhileTheRowsArriveClosesTheListAndReportsIt)
{
    fillList(*m_server, m_name);
    FbConnection connection;
    attach(connection);
    FbTransaction tr(connection);
    BrowseDataset ds(connection, tr);
    DatasetModel model(ds);
    ds.setFirstFetch(50);
    ds.setSql(u"select id, name from list order by id"_s);
    std::vector<FbError> failed;
    QObject::connect(&ds, &BrowseDataset::fetchFailed, &ds, [&](const FbError& e) { failed.push_back(e); });

    for (const bool locating : {false, true}) {
        SCOPED_TRACE(locating ? "locate" : "in the background");
        failed.clear();
        ds.open();
        ASSERT_TRUE(ds.isFetching());
        EXPECT_EQ(model.rowCount(), 50);
        EXPECT_EQ(ds.value(u"ID"_s).toInt(), 1);
        m_server->kill();
        if (locating) {
            EXPECT_FALSE(ds.locate(u"ID"_s, ListRows));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.empty(); }, 60000));
        EXPECT_EQ(failed.size(), 1u);
        EXPECT_TRUE(failed.front().isConnectionLost()) << failed.front().message().toStdString();
        EXPECT_TRUE(connection.isLost());
        EXPECT_FALSE(ds.isOpen());
        EXPECT_FALSE(ds.isFetching());
        EXPECT_EQ(ds.fetchedRowCount(), 0);
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(ds.recNo(), -1);

        // The same dataset reads the whole list once the server is back.
        ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
        ds.open();
        EXPECT_EQ(ds.rowCount(), ListRows);
        ds.last();
        EXPECT_EQ(ds.value(u"ID"_s).toInt(), ListRows);
        EXPECT_EQ(model.rowCount(), ListRows);
    }
}

} // namespace
