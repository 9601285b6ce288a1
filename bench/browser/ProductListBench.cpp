// One re-read of the product list (the window's sort: commit, new statement,
// every row cached) beside two bare loops over the same statement that only
// read the rows: the data-access layer's query, and the client's own calls.
// Then what the window does on a long list (TERVANA_BENCH_PRODUCTS sets the
// count, 100,000 by default): a sort change to its first rows, the quick
// search, the filter box, the scroll to the end and a locate of the last row.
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

int productCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TERVANA_BENCH_PRODUCTS", &ok);
    return ok && count > 0 ? count : 100000;
}

const int kProducts = productCount();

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

// The window's list on a browser; body runs on it after a first read.
template <typename Body> void onProductList(benchmark::State& state, Body body)
{
    ProductDb& db = database();
    if (!db.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::db::FbTransaction transaction(db.connection());
    tv::db::BrowseDataset dataset(db.connection(), transaction);
    tv::app::ProductBrowser browser(dataset, [] { return tv::app::ProductListState{}; });
    browser.sort();
    tv::bench::resetPeakRss();
    body(browser, dataset);
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

// Each iteration re-reads and reads every row.
void BM_SortReread(benchmark::State& state)
{
    onProductList(state, [&](tv::app::ProductBrowser& browser, tv::db::BrowseDataset& dataset) {
        for (auto _ : state) {
            browser.sort();
            benchmark::DoNotOptimize(dataset.rowCount());
        }
        state.counters["rows"] = dataset.rowCount();
    });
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

// A sort change: the re-read returns with the first screen of rows.
void BM_SortToFirstRows(benchmark::State& state)
{
    onProductList(state, [&](tv::app::ProductBrowser& browser, tv::db::BrowseDataset& dataset) {
        for (auto _ : state)
            browser.sort();
        state.counters["rows_at_once"] = dataset.fetchedRowCount();
    });
}

void BM_QuickSearch(benchmark::State& state)
{
    onProductList(state, [&](tv::app::ProductBrowser& browser, tv::db::BrowseDataset& dataset) {
        const QString code = u"s%1"_s.arg(kProducts / 2);
        for (auto _ : state)
            browser.quickSearch(code);
        state.counters["found"] = dataset.rowCount();
    });
}

// Each iteration starts from a fresh re-read, untimed, and times step.
template <typename Step> void afterReread(benchmark::State& state, Step step)
{
    onProductList(state, [&](tv::app::ProductBrowser& browser, tv::db::BrowseDataset& dataset) {
        for (auto _ : state) {
            state.PauseTiming();
            browser.sort();
            state.ResumeTiming();
            step(dataset);
        }
        state.counters["rows"] = dataset.rowCount();
    });
}

// The filter box's expression: every row read and tested.
void BM_FilterBox(benchmark::State& state)
{
    afterReread(state, [](tv::db::BrowseDataset& dataset) {
        dataset.setFilter(u"(upper(nazwa) LIKE '%UKT 1%') and not (grupa1 = 'Grupa 3')"_s);
        dataset.setFiltered(true);
    });
}

// Ctrl+End in the grid: the last row, every row read first.
void BM_ScrollToEnd(benchmark::State& state)
{
    afterReread(state, [&](tv::db::BrowseDataset& dataset) {
        dataset.last();
        state.counters["cache_MiB"] = double(dataset.cacheBytes()) / 1048576.0;
    });
}

// A locate from the first rows of the name the list shows last (with a count
// that is a power of ten: all nines).
void BM_LocateLast(benchmark::State& state)
{
    const QString name = u"Produkt %1"_s.arg(kProducts - 1);
    afterReread(state, [&](tv::db::BrowseDataset& dataset) {
        state.counters["found_at"] = dataset.locate(u"NAZWA"_s, name) ? dataset.recNo() : -1;
    });
}

} // namespace

BENCHMARK(BM_SortReread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FbQueryFetch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainClientFetch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SortToFirstRows)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_QuickSearch)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FilterBox)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LocateLast)->Unit(benchmark::kMillisecond)->Iterations(3);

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
