#include "PrivateServerTest.h"
#include "config/TZRConfig.h"
#include "data/DbErrorHandler.h"
#include "db/FbError.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// One query on the main database while the server is stopped (SIGSTOP), the
// data module's error handler restoring the connections: the time until the
// message text exists, which is what the user then sees.
void BM_StoppedServerToMessage(benchmark::State& state)
{
    tv::test::PrivateFbServer server;
    if (!server.isPrepared() || !server.start()) {
        state.SkipWithError("no private Firebird server");
        return;
    }
    const QString name = server.databaseName(u"bench.fdb"_s);
    {
        tv::db::FbConnection creator;
        creator.create(name, server.user(), server.password(), 3);
    }
    for (auto _ : state) {
        tv::db::FbConnection connection; // the default time-outs: 30 s, 10 s to connect
        connection.attach(name, server.user(), server.password());
        tv::db::FbTransaction transaction(connection);
        tv::db::FbQuery query(connection, transaction);
        transaction.start();
        tv::config::TZRConfig config;
        config.MainDb = &connection;
        config.Connected = true;
        tv::app::DbErrorHandler handler(config);
        QString message;

        server.pause();
        const auto start = std::chrono::steady_clock::now();
        try {
            query.setSql(u"select count(*) from rdb$relations"_s);
            query.exec();
        } catch (const tv::db::FbError& error) {
            message = handler.pFibErrorHandler1FIBErrorEvent(error);
        }
        const auto end = std::chrono::steady_clock::now();
        server.resume();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!message.contains(tv::app::DbErrorHandler::notRestoredNote()))
            state.SkipWithError("no lost-connection message");
    }
}
BENCHMARK(BM_StoppedServerToMessage)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
