// Reading a product-like list into the browse dataset, beside the plain
// client fetch loop over the same statement (the floor any layer can reach)
// and Qt's own Firebird driver (QIBASE) when it is installed. The second
// argument picks the engine: 0 embedded, 1 the test server over loopback
// (TERVANA_FB_SERVER, TERVANA_FB_DIR, TERVANA_FB_USER, TERVANA_FB_PASSWORD).
#include "EmbeddedDb.h"
#include "PlainClientFetch.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/DatabaseDef.h"
#include "schema/SchemaInstaller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tv::db;

namespace {

// The product list as the main window reads it: every column, by name.
const QString Select = u"select * from P_PROD order by upper(NAZWA)"_s;

// A filled database and how to log in to it: in a temporary folder on the
// embedded engine, or at the test server (dropped again at exit).
class BenchDb final
{
public:
    // The constructor ends in one of two states: the database is filled, or m_why is set and
    // nothing is filled. isReady reports which.
    BenchDb(int rows, bool server)
    {
        if (!server) {
            m_embedded = std::make_unique<tv::test::EmbeddedDb>();
            if (!m_embedded->isReady()) {
                m_why = "embedded Firebird not available";
                return;
            }
            m_name = m_embedded->databasePath();
            m_user = tv::test::EmbeddedDb::user();
            m_password = tv::test::EmbeddedDb::password();
        } else {
            // Server mode needs the server, a folder on it and a user; the password may be empty.
            QString folder = qEnvironmentVariable("TERVANA_FB_DIR");
            m_user = qEnvironmentVariable("TERVANA_FB_USER");
            m_password = qEnvironmentVariable("TERVANA_FB_PASSWORD");
            if (qEnvironmentVariableIsEmpty("TERVANA_FB_SERVER") || folder.isEmpty() || m_user.isEmpty()) {
                m_why = "no test server (TERVANA_FB_SERVER, TERVANA_FB_DIR, TERVANA_FB_USER unset)";
                return;
            }
            if (!folder.endsWith(u'/'))
                folder += u'/';
            // Each run gets a fresh file name of the form server:folder/bench-<uuid>.fdb, so runs
            // do not reuse one another's file.
            m_name = qEnvironmentVariable("TERVANA_FB_SERVER") + u':' + folder + u"bench-"_s +
                     QUuid::createUuid().toString(QUuid::Id128) + u".fdb"_s;
            m_server = std::make_unique<FbConnection>();
            try {
                // A refusal clears m_server, so the destructor has nothing to drop.
                m_server->create(m_name, m_user, m_password, 3);
            } catch (const FbError&) {
                m_why = "the test server refused the database";
                m_server.reset();
                return;
            }
        }
        // Reached only when a database exists on one engine or the other.
        fill(rows);
    }

    ~BenchDb()
    {
        // Embedded runs and failed server setups have no m_server, so they return here.
        if (!m_server || !m_server->isConnected())
            return;
        try {
            // A failed drop is only warned about, because an exception leaving a destructor would
            // end the program.
            m_server->dropDatabase();
        } catch (const FbError& e) {
            qWarning().noquote() << u"bench database left behind:"_s << e.message();
        }
    }

    bool isReady() const { return m_why == nullptr; }
    const char* why() const { return m_why; }
    // Call only when isReady() is true.
    FbConnection& connection() { return m_server ? *m_server : m_embedded->connection(); }
    const QString& name() const { return m_name; }
    const QString& user() const { return m_user; }
    const QString& password() const { return m_password; }

private:
    void exec(const QString& sql)
    {
        FbTransaction tr(connection());
        FbQuery q(connection(), tr);
        q.runFresh(sql);
    }

    void fill(int rows)
    {
        // The main schema is created first, so P_PROD exists before the inserts.
        tv::schema::SchemaInstaller(connection()).install(tv::schema::DatabaseKind::Main);
        FbTransaction tr(connection());
        FbQuery q(connection(), tr);
        // One insert statement and one transaction serve every row, and the transaction is
        // committed once at the end.
        q.beginFresh(u"insert into P_PROD (ID, NAZWA, OPIS, ARCHIWUM, GRUPA1, GRUPA2, DZIAL, SYM1, SYM2, "
                     u"BKOD1, BKOD2, DODANO, G_ZOPIS, G_TOOL, G_OPIS, G_OCC, G_OWYD, G_G, G_PAKIET, "
                     u"G_GRAM, G_ZAM, G_OG, G_CP, G_CU, G_X) values (:id, :n, :o, :a, :g1, :g2, :dz, "
                     u":s1, :s2, :b1, :b2, :d, :zo, :tl, :go, :occ, :owyd, :gg, :pak, :gram, :zam, "
                     u":og, :cp, :cu, :x)"_s);
        // Each pass sets every parameter again and executes the same statement.
        for (int i = 0; i < rows; ++i) {
            q.param(u"id"_s).setInt(i + 1);
            // The multiplier reorders the names against the ids. With 10,000 rows, id 2 gets
            // number 7919 and id 3 gets 5838. Because 7919 is prime and divides neither count
            // used, every number from 0 to rows-1 appears exactly once. The product i * 7919 stays
            // within int up to about 271,000 rows.
            q.param(u"n"_s).setString(u"Wyrób żółty nr %1"_s.arg((i * 7919) % rows));
            q.param(u"o"_s).setString(u"Opis wyrobu z polskimi literami: zażółć gęślą jaźń %1"_s.arg(i));
            // Every tenth row (ids 1, 11, 21, ...) is marked archived.
            q.param(u"a"_s).setInt(i % 10 == 0 ? 1 : 0);
            q.param(u"g1"_s).setString(u"Grupa %1"_s.arg(i % 17));
            q.param(u"g2"_s).setString(u"Podgrupa %1"_s.arg(i % 5));
            q.param(u"dz"_s).setString(u"Dział %1"_s.arg(i % 3));
            q.param(u"s1"_s).setString(u"SYM-%1"_s.arg(i));
            q.param(u"s2"_s).setString(u"S2-%1"_s.arg(i % 1000));
            // The number is zero-padded to nine digits after the prefix: i = 42 gives
            // 590000000042.
            q.param(u"b1"_s).setString(u"590%1"_s.arg(i, 9, 10, QLatin1Char('0')));
            q.param(u"b2"_s).setNull();
            // Each row is one second after the one before it, so the values are unique and rise
            // with id.
            q.param(u"d"_s).setDateTime(QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(i));
            q.param(u"zo"_s).setString(u"Opis metryki"_s);
            q.param(u"tl"_s).setString(u"Narzędzie %1"_s.arg(i % 40));
            q.param(u"go"_s).setString(u"Gniazda"_s);
            q.param(u"occ"_s).setInt(i % 8 + 1);
            q.param(u"owyd"_s).setInt(i % 4);
            q.param(u"gg"_s).setDouble(i * 0.25);
            q.param(u"pak"_s).setDouble(12.5);
            q.param(u"gram"_s).setDouble(3.75);
            q.param(u"zam"_s).setInt(i % 100);
            q.param(u"og"_s).setInt(1);
            q.param(u"cp"_s).setInt(30);
            q.param(u"cu"_s).setInt(45);
            q.param(u"x"_s).setInt(0);
            q.exec();
        }
        tr.commit();
    }

    std::unique_ptr<tv::test::EmbeddedDb> m_embedded;
    std::unique_ptr<FbConnection> m_server;
    QString m_name, m_user, m_password;
    const char* m_why = nullptr;
};

// Filled databases are cached by (rows, server) for the whole run. A failed setup is cached too,
// so later cases repeat its reason without trying again.
std::map<std::pair<int, bool>, std::unique_ptr<BenchDb>> databases;

// The database for this run's row count and engine, or null after reporting the skip.
BenchDb* readyDatabase(benchmark::State& state)
{
    // The second argument is a flag: any non-zero value means the server.
    const std::pair key{int(state.range(0)), state.range(1) != 0};
    auto& db = databases[key];
    if (!db)
        db = std::make_unique<BenchDb>(key.first, key.second);
    if (db->isReady())
        return db.get();
    state.SkipWithError(db->why());
    return nullptr;
}

// A dataset on the list's statement, not yet open.
template <typename Body> void onDataset(benchmark::State& state, Body body)
{
    auto* db = readyDatabase(state);
    if (!db)
        return;
    FbTransaction tr(db->connection());
    BrowseDataset ds(db->connection(), tr);
    ds.setSql(Select);
    body(ds, tr);
}

// Sorting and filtering work on one opened dataset.
template <typename Body> void onOpenDataset(benchmark::State& state, Body body)
{
    onDataset(state, [&](BrowseDataset& ds, FbTransaction&) {
        // The dataset is opened once, outside the timed loop, so sort and filter time only their
        // own work on a dataset that is already open.
        ds.open();
        body(ds);
    });
}

void BrowseDatasetOpen(benchmark::State& state)
{
    auto* ready = readyDatabase(state);
    if (!ready)
        return;
    BenchDb& db = *ready;
    FbTransaction tr(db.connection());
    BrowseDataset ds(db.connection(), tr);
    ds.setSql(Select);
    FbQuery plan(db.connection(), tr);
    // The plan is read in its own transaction, committed before timing starts, and becomes the
    // case's label.
    tr.start();
    plan.setSql(Select);
    state.SetLabel(plan.plan().simplified().toStdString());
    tr.commit();
    for (auto _ : state) {
        // The timed work is the open and the row count that follows it. The commit ends the
        // transaction, so the next open starts in a new one.
        ds.open();
        benchmark::DoNotOptimize(ds.rowCount());
        tr.commit();
    }
    // Items are rows: 3 iterations over 10,000 rows report 30,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in KiB, so dividing by 1024 gives MiB. It is the process's peak so
    // far, which includes earlier cases.
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

// The bare client calls over the same statement, decoding text and numbers:
// at most maxRows rows, -1 for all.
void plainRead(benchmark::State& state, int maxRows)
{
    auto* ready = readyDatabase(state);
    if (!ready)
        return;
    FbTransaction tr(ready->connection());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tv::bench::plainClientRead(ready->connection(), tr, Select, maxRows, true).rows);
}

void PlainClientFetch(benchmark::State& state)
{
    plainRead(state, -1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The first screen of rows: open() returns with them, the rest is not read.
void BrowseDatasetFirstRows(benchmark::State& state)
{
    onDataset(state, [&](BrowseDataset& ds, FbTransaction& tr) {
        for (auto _ : state) {
            ds.setSql(Select);
            ds.open();
            // Closing and committing are left out of the time. The counter keeps the number of
            // rows the last open held.
            state.PauseTiming();
            state.counters["rows"] = ds.fetchedRowCount();
            ds.close();
            tr.commit();
            state.ResumeTiming();
        }
    });
}

// The bare client's first 50 rows.
void PlainClientFirstRows(benchmark::State& state)
{
    // This is the bare client's counterpart to BrowseDatasetFirstRows, capped at 50 rows.
    plainRead(state, 50);
}

void QtDriverFetch(benchmark::State& state)
{
    if (!QSqlDatabase::isDriverAvailable(u"QIBASE"_s)) {
        state.SkipWithError("Qt's QIBASE driver (libqt6sql6-ibase) not installed");
        return;
    }
    auto* ready = readyDatabase(state);
    if (!ready)
        return;
    BenchDb& db = *ready;
    {
        // The scope ends qt before removeDatabase, which otherwise warns that the connection is
        // still in use.
        QSqlDatabase qt = QSqlDatabase::addDatabase(u"QIBASE"_s, u"bench"_s);
        qt.setDatabaseName(db.name());
        qt.setUserName(db.user());
        qt.setPassword(db.password());
        // The connection is opened with WIN1250 as its character set.
        qt.setConnectOptions(u"ISC_DPB_LC_CTYPE=WIN1250"_s);
        if (!qt.open()) {
            state.SkipWithError("QIBASE could not open the database");
            return;
        }
        for (auto _ : state) {
            qt.transaction();
            QSqlQuery q(qt);
            // Forward-only lets the driver drop rows already passed instead of keeping them for
            // scrolling back.
            q.setForwardOnly(true);
            q.exec(Select);
            // Every value of every row is copied out, so the loop builds the whole result in
            // memory before counting it.
            std::vector<std::vector<QVariant>> rows;
            const int columns = q.record().count();
            while (q.next()) {
                std::vector<QVariant> row(static_cast<size_t>(columns));
                for (int i = 0; i < columns; ++i)
                    row[size_t(i)] = q.value(i);
                rows.push_back(std::move(row));
            }
            benchmark::DoNotOptimize(rows.size());
            q.finish();
            // The transaction ends each round, as in BrowseDatasetOpen, so rounds do not share
            // one.
            qt.commit();
        }
        qt.close();
    }
    QSqlDatabase::removeDatabase(u"bench"_s);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BrowseDatasetSort(benchmark::State& state)
{
    onOpenDataset(state, [&](BrowseDataset& ds) {
        bool descending = false;
        for (auto _ : state) {
            // The direction flips each round, so every sort changes the order instead of repeating
            // the last one.
            ds.sort({{u"nazwa"_s, descending}});
            descending = !descending;
        }
    });
}

void BrowseDatasetFilter(benchmark::State& state)
{
    onOpenDataset(state, [&](BrowseDataset& ds) {
        ds.setFiltered(true);
        for (auto _ : state) {
            // The pattern is written in upper case to match upper(nazwa). It keeps names whose
            // number starts with 1, such as 1, 10 or 1234. The group test drops the rows where i %
            // 17 == 3.
            ds.setFilter(u"(upper(nazwa) LIKE '%ŻÓŁTY NR 1%') and not (upper(grupa1)= 'GRUPA 3') "_s);
            benchmark::DoNotOptimize(ds.rowCount());
        }
    });
}

// Reading: embedded at both sizes, and 100,000 rows over loopback.
void ReadArgs(benchmark::internal::Benchmark* b)
{
    // There are three read setups: 10,000 and 100,000 rows on the embedded engine, and 100,000
    // rows over the test server.
    b->ArgNames({"rows", "server"})->Args({10'000, 0})->Args({100'000, 0})->Args({100'000, 1});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BrowseDatasetOpen)->Apply(ReadArgs);
BENCHMARK(PlainClientFetch)->Apply(ReadArgs);
BENCHMARK(QtDriverFetch)->Apply(ReadArgs);
BENCHMARK(BrowseDatasetFirstRows)->Apply(ReadArgs);
BENCHMARK(PlainClientFirstRows)->Apply(ReadArgs);
// Sorting and filtering run only on the small embedded database.
BENCHMARK(BrowseDatasetSort)->ArgNames({"rows", "server"})->Args({10'000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BrowseDatasetFilter)
    ->ArgNames({"rows", "server"})
    ->Args({10'000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Clearing the map runs each BenchDb destructor, and that is where a server database is
    // dropped.
    databases.clear(); // while the client library is still up
    benchmark::Shutdown();
    return 0;
}
