#include "PrivateServerTest.h"
#include "RecordingDbToolsHost.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbService.h"
#include "db/FbTransaction.h"
#include "sql/TZR_DBTools.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tv::db;

namespace {

// The private server is stopped (SIGSTOP), not killed: its port still takes
// connections and nothing answers, as with a hung server or a network that
// drops packets. Short time-outs keep the test quick.
class StoppedServer : public tv::test::PrivateServerTest
{
protected:
    static constexpr FbTimeouts Timeouts{3, 2};

    void attach(FbConnection& connection)
    {
        connection.setTimeouts(Timeouts);
        connection.attach(m_name, m_server->user(), m_server->password());
    }

    // Runs body on another thread while the server is stopped; it must come
    // back with an error by itself. Should it still wait after two minutes,
    // the server is resumed so that the test fails instead of hanging.
    FbError failureWhileStopped(const std::function<void()>& body)
    {
        m_server->pause();
        auto call = std::async(std::launch::async, [&body]() -> std::optional<FbError> {
            try {
                body();
            } catch (const FbError& error) {
                return error;
            }
            return std::nullopt;
        });
        const bool returned = call.wait_for(std::chrono::minutes(2)) == std::future_status::ready;
        m_server->resume();
        const std::optional<FbError> error = call.get();
        EXPECT_TRUE(returned) << "the call waited on the stopped server until it was resumed";
        if (!error) {
            ADD_FAILURE() << "the call succeeded with the server stopped";
            return FbError(QString());
        }
        return *error;
    }
};

struct WaitingCall
{
    const char* name;
    std::function<void(FbQuery& query, FbTransaction& transaction)> run;
    // A commit abandoned on the way may still land once the server goes on.
    bool inDoubt = false;
};

class StoppedServerCall : public StoppedServer, public ::testing::WithParamInterface<WaitingCall>
{
};

TEST_P(StoppedServerCall, IsAbandonedAsALostConnectionAndTheNextStartReconnects)
{
    FbConnection connection;
    attach(connection);
    FbTransaction tr(connection);
    FbQuery q(connection, tr);
    tr.start();
    q.setSql(u"insert into t values (2, 'niezatwierdzony')"_s);
    q.exec();

    const FbError error = failureWhileStopped([&] { GetParam().run(q, tr); });
    EXPECT_TRUE(error.isConnectionLost()) << error.message().toStdString();
    EXPECT_TRUE(error.message().startsWith(u"Serwer bazy danych nie odpowiada od 3 s"_s))
        << error.message().toStdString();
    EXPECT_TRUE(connection.isLost());
    EXPECT_FALSE(tr.isActive());

    // Back on its feet: the next transaction attaches again by itself.
    tr.start();
    q.setSql(u"select count(*), max(name) from t"_s);
    q.exec();
    if (GetParam().inDoubt) {
        EXPECT_TRUE(q.field(0).toInt() == 1 || q.field(0).toInt() == 2) << q.field(0).toInt();
    } else {
        EXPECT_EQ(q.field(0).toInt(), 1); // the uncommitted row went with the attachment
    }
    EXPECT_EQ(q.field(1).toString(), u"żółty"_s);
    tr.commit();
    EXPECT_FALSE(connection.isLost());
}

INSTANTIATE_TEST_SUITE_P(
    Db, StoppedServerCall,
    ::testing::Values(WaitingCall{"Query",
                                  [](FbQuery& q, FbTransaction&) {
                                      q.setSql(u"select count(*) from t"_s);
                                      q.exec();
                                  }},
                      WaitingCall{"Commit", [](FbQuery&, FbTransaction& tr) { tr.commit(); }, true},
                      WaitingCall{"Prepare",
                                  [](FbQuery& q, FbTransaction&) {
                                      q.setSql(u"update t set name = :n where id = :i"_s);
                                      q.prepare();
                                  }}),
    [](const ::testing::TestParamInfo<WaitingCall>& info) { return std::string(info.param.name); });

TEST_F(StoppedServer, AttachGivesUpAfterTheConnectTimeoutAndWorksOnceResumed)
{
    FbConnection connection;
    const FbError error = failureWhileStopped([&] { attach(connection); });
    EXPECT_TRUE(error.isConnectionLost()) << error.message().toStdString();
    EXPECT_FALSE(connection.isConnected());

    attach(connection);
    EXPECT_TRUE(connection.ping());
}

// Server mode start-up against a silent server: the error window and the
// request to terminate, as with a server that is down.
TEST_F(StoppedServer, OpeningTheDatabaseShowsTheErrorWindowAndTerminates)
{
    tv::test::RecordingDbToolsHost recorded;
    tv::sql::TZR_DBTools tools;
    tools.setHost(&recorded);
    tools.setServerSettings(
        {m_server->prefix(), u"/etc/tervana/serwer.ini"_s, m_server->user(), m_server->password()});
    FbConnection connection;
    connection.setTimeouts(Timeouts);
    bool opened = true;
    failureWhileStopped([&] {
        opened = tools.OpenDatabase(connection, u"private.fdb"_s, {});
        if (!opened)
            throw FbError(u"not opened"_s);
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(recorded.calls, (QStringList{u"centre"_s, u"ddberror"_s, u"terminate"_s}));
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(StoppedServer, ServiceManagerAttachGivesUpToo)
{
    FbService service;
    const FbError error = failureWhileStopped(
        [&] { service.attach(FbService::managerFor(m_name), m_server->user(), m_server->password()); });
    EXPECT_FALSE(error.message().isEmpty());
    service.attach(FbService::managerFor(m_name), m_server->user(), m_server->password());
}

TEST_F(StoppedServer, WithoutAWatchdogTheCallWouldWait)
{
    // The control: with the watchdog switched off the same query is still
    // waiting when the server is resumed, and then succeeds.
    FbConnection connection;
    connection.setTimeouts({0, 2});
    connection.attach(m_name, m_server->user(), m_server->password());
    FbTransaction tr(connection);
    FbQuery q(connection, tr);
    tr.start();
    m_server->pause();
    auto call = std::async(std::launch::async, [&] {
        q.setSql(u"select count(*) from t"_s);
        q.exec();
        return q.field(0).toInt();
    });
    EXPECT_EQ(call.wait_for(std::chrono::seconds(6)), std::future_status::timeout);
    m_server->resume();
    EXPECT_EQ(call.get(), 1);
}

} // namespace
