// Reading a product-like list into the browse dataset, beside the plain
// client fetch loop over the same statement (the floor any layer can reach)
// and Qt's own Firebird driver (QIBASE) when it is installed.
#include "EmbeddedDb.h"

#include "db/BrowseDataset.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include "text/Win1250.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>
#include <ibase.h>

#include <memory>
#include <vector>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace tv::db;

namespace {

const QString Select = u"select id, nazwa, opis, grupa1, cena, dodano from p order by upper(nazwa)"_s;

tv::test::EmbeddedDb& database(int rows)
{
    static std::map<int, std::unique_ptr<tv::test::EmbeddedDb>> databases;
    auto& db = databases[rows];
    if (db)
        return *db;
    db = std::make_unique<tv::test::EmbeddedDb>();
    if (!db->isReady())
        return *db;
    db->exec(u"create table p (id integer not null primary key, nazwa varchar(100), opis varchar(250), "
             u"grupa1 varchar(40), cena double precision, dodano timestamp)"_s);
    db->exec(u"create index p_upper_nazwa on p computed by (upper(nazwa))"_s);
    FbTransaction tr(db->connection());
    FbQuery q(db->connection(), tr);
    q.beginFresh(u"insert into p values (:id, :n, :o, :g, :c, :d)"_s);
    for (int i = 0; i < rows; ++i) {
        q.param(u"id"_s).setInt(i);
        q.param(u"n"_s).setString(u"Wyrób żółty nr %1"_s.arg((i * 7919) % rows));
        q.param(u"o"_s).setString(u"Opis wyrobu z polskimi literami: zażółć gęślą jaźń %1"_s.arg(i));
        q.param(u"g"_s).setString(u"Grupa %1"_s.arg(i % 17));
        q.param(u"c"_s).setDouble(i * 0.25);
        q.param(u"d"_s).setDateTime(QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(i));
        q.exec();
    }
    tr.commit();
    return *db;
}

// The database for this run's row count, or null after reporting the skip.
tv::test::EmbeddedDb* readyDatabase(benchmark::State& state)
{
    auto& db = database(int(state.range(0)));
    if (db.isReady())
        return &db;
    state.SkipWithError("embedded Firebird not available");
    return nullptr;
}

// Sorting and filtering work on one opened dataset.
template<typename Body>
void onOpenDataset(benchmark::State& state, Body body)
{
    auto* db = readyDatabase(state);
    if (!db)
        return;
    FbTransaction tr(db->connection());
    BrowseDataset ds(db->connection(), tr);
    ds.setSql(Select);
    ds.open();
    body(ds);
}

void BrowseDatasetOpen(benchmark::State& state)
{
    auto* ready = readyDatabase(state);
    if (!ready)
        return;
    auto& db = *ready;
    FbTransaction tr(db.connection());
    BrowseDataset ds(db.connection(), tr);
    ds.setSql(Select);
    FbQuery plan(db.connection(), tr);
    tr.start();
    plan.setSql(Select);
    state.SetLabel(plan.plan().simplified().toStdString());
    tr.commit();
    for (auto _ : state) {
        ds.open();
        benchmark::DoNotOptimize(ds.rowCount());
        tr.commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

// The same rows through the bare client calls, decoding text and numbers.
void PlainClientFetch(benchmark::State& state)
{
    auto* ready = readyDatabase(state);
    if (!ready)
        return;
    auto& db = *ready;
    FbTransaction tr(db.connection());
    const QByteArray sql = Select.toLatin1();
    for (auto _ : state) {
        tr.start();
        ISC_STATUS_ARRAY status{};
        isc_stmt_handle stmt = 0;
        isc_dsql_allocate_statement(status, db.connection().handlePtr(), &stmt);
        std::vector<char> sqldaBytes(XSQLDA_LENGTH(6));
        auto* sqlda = reinterpret_cast<XSQLDA*>(sqldaBytes.data());
        sqlda->version = SQLDA_VERSION1;
        sqlda->sqln = 6;
        isc_dsql_prepare(status, tr.handlePtr(), &stmt, 0, sql.constData(), 3, sqlda);
        std::vector<std::vector<char>> buffers(6);
        std::vector<short> nulls(6);
        for (int i = 0; i < 6; ++i) {
            XSQLVAR& v = sqlda->sqlvar[i];
            buffers[size_t(i)].resize(size_t(v.sqllen) + 2);
            v.sqldata = buffers[size_t(i)].data();
            v.sqlind = &nulls[size_t(i)];
        }
        isc_dsql_execute(status, tr.handlePtr(), &stmt, SQLDA_VERSION1, nullptr);
        std::vector<std::vector<QVariant>> rows;
        while (isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, sqlda) == 0) {
            std::vector<QVariant> row(6);
            for (int i = 0; i < 6; ++i) {
                const XSQLVAR& v = sqlda->sqlvar[i];
                if ((v.sqltype & 1) && *v.sqlind < 0)
                    continue;
                switch (v.sqltype & ~1) {
                case SQL_LONG: row[size_t(i)] = *reinterpret_cast<ISC_LONG*>(v.sqldata); break;
                case SQL_DOUBLE: row[size_t(i)] = *reinterpret_cast<double*>(v.sqldata); break;
                case SQL_VARYING:
                    row[size_t(i)] = tv::text::fromWin1250(
                        QByteArray(v.sqldata + 2, *reinterpret_cast<unsigned short*>(v.sqldata)));
                    break;
                case SQL_TIMESTAMP: {
                    const auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(v.sqldata);
                    row[size_t(i)] = QDateTime(QDate::fromJulianDay(ts->timestamp_date + 2400001),
                                               QTime::fromMSecsSinceStartOfDay(int(ts->timestamp_time / 10)));
                    break;
                }
                default: break;
                }
            }
            rows.push_back(std::move(row));
        }
        isc_dsql_free_statement(status, &stmt, DSQL_drop);
        benchmark::DoNotOptimize(rows.size());
        tr.commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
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
    auto& db = *ready;
    {
        QSqlDatabase qt = QSqlDatabase::addDatabase(u"QIBASE"_s, u"bench"_s);
        qt.setDatabaseName(db.databasePath());
        qt.setUserName(tv::test::EmbeddedDb::user());
        qt.setPassword(tv::test::EmbeddedDb::password());
        qt.setConnectOptions(u"ISC_DPB_LC_CTYPE=WIN1250"_s);
        if (!qt.open()) {
            state.SkipWithError("QIBASE could not open the database");
            return;
        }
        for (auto _ : state) {
            qt.transaction();
            QSqlQuery q(qt);
            q.setForwardOnly(true);
            q.exec(Select);
            std::vector<std::vector<QVariant>> rows;
            while (q.next()) {
                std::vector<QVariant> row(6);
                for (int i = 0; i < 6; ++i)
                    row[size_t(i)] = q.value(i);
                rows.push_back(std::move(row));
            }
            benchmark::DoNotOptimize(rows.size());
            q.finish();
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
            ds.setFilter(u"(upper(nazwa) LIKE '%ŻÓŁTY NR 1%') and not (upper(grupa1)= 'GRUPA 3') "_s);
            benchmark::DoNotOptimize(ds.rowCount());
        }
    });
}

BENCHMARK(BrowseDatasetOpen)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainClientFetch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(QtDriverFetch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BrowseDatasetSort)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BrowseDatasetFilter)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
