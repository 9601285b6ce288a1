// One re-read of the product list (the window's sort: commit, new statement,
// every row cached) beside two bare loops over the same statement that only
// read the rows: the data-access layer's query, and the client's own calls.
#include "EmbeddedDb.h"
#include "PeakMemory.h"
#include "PlainClientFetch.h"
#include "ProductRows.h"
#include "browser/ProductBrowser.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/SchemaInstaller.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProducts = 100000;

class ProductDb final
{
public:
    ProductDb()
    {
        if (!m_db.isReady())
            return;
        tv::schema::SchemaInstaller(m_db.connection()).install(tv::schema::DatabaseKind::Main);
        tv::bench::fillProducts(m_db.connection(), kProducts);
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    tv::db::FbConnection& connection() { return m_db.connection(); }

private:
    tv::test::EmbeddedDb m_db;
    bool m_ready = false;
};

ProductDb& database()
{
    static ProductDb db;
    return db;
}

// The list's statement as the window builds it with nothing filtered.
QString listSql()
{
    return tv::app::ProductQueryBuilder::listQuery({}, false, 0).sql();
}

void BM_SortReread(benchmark::State& state)
{
    ProductDb& db = database();
    if (!db.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::db::FbTransaction transaction(db.connection());
    tv::db::BrowseDataset dataset(db.connection(), transaction);
    tv::app::ProductBrowser browser(dataset, [] { return tv::app::ProductListState{}; });
    tv::bench::resetPeakRss();
    for (auto _ : state) {
        browser.sort();
        benchmark::DoNotOptimize(dataset.rowCount());
    }
    state.counters["rows"] = dataset.rowCount();
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

void BM_FbQueryFetch(benchmark::State& state)
{
    ProductDb& db = database();
    if (!db.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::db::FbTransaction transaction(db.connection());
    tv::db::FbQuery fetch(db.connection(), transaction);
    int rows = 0;
    for (auto _ : state) {
        transaction.start();
        fetch.setSql(listSql());
        fetch.exec();
        rows = 0;
        while (!fetch.eof()) {
            benchmark::DoNotOptimize(fetch.row());
            ++rows;
            fetch.next();
        }
        fetch.close();
        transaction.commit();
    }
    state.counters["rows"] = rows;
}

void BM_PlainClientFetch(benchmark::State& state)
{
    ProductDb& db = database();
    if (!db.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::db::FbTransaction transaction(db.connection());
    const QString sql = listSql();
    int rows = 0;
    tv::bench::resetPeakRss();
    for (auto _ : state)
        rows = tv::bench::plainClientFetch(db.connection(), transaction, sql);
    state.counters["rows"] = rows;
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

} // namespace

BENCHMARK(BM_SortReread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FbQueryFetch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainClientFetch)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    // The list restores the pointer shape, which needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tv::test::EmbeddedDb::prepareEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
