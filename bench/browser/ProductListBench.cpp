// One re-read of the product list (the window's sort: commit, new statement,
// every row cached) beside a bare fetch loop over the same statement that
// only reads the rows.
#include "EmbeddedDb.h"

#include "browser/ProductBrowser.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/SchemaInstaller.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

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
        m_db.exec(u"execute block as declare i integer = 1; begin "
                  "while (i <= %1) do begin "
                  "insert into p_prod (id, nazwa, opis, archiwum, grupa1, grupa2, dzial, sym1, sym2, bkod1, bkod2, dodano) "
                  "values (:i, 'Produkt ' || :i, 'Opis produktu numer ' || :i, mod(:i, 10) / 9, 'Grupa ' || mod(:i, 50), "
                  "'Podgrupa ' || mod(:i, 200), 'Dział ' || mod(:i, 7), 'S' || :i, 'T' || :i, '590' || :i, '591' || :i, "
                  "current_timestamp); i = i + 1; end end"_s.arg(kProducts));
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
    for (auto _ : state) {
        browser.sort();
        benchmark::DoNotOptimize(dataset.rowCount());
    }
    state.counters["rows"] = dataset.rowCount();
}

void BM_PlainFetch(benchmark::State& state)
{
    ProductDb& db = database();
    if (!db.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    const auto query = tv::app::ProductQueryBuilder::listQuery({}, false, 0);
    tv::db::FbTransaction transaction(db.connection());
    tv::db::FbQuery fetch(db.connection(), transaction);
    int rows = 0;
    for (auto _ : state) {
        transaction.start();
        fetch.setSql(query.sql());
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

} // namespace

BENCHMARK(BM_SortReread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainFetch)->Unit(benchmark::kMillisecond)->Iterations(5);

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
