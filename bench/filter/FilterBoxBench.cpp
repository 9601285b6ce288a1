// The filter box's two-condition "Zawiera" expression applied to 100,000
// cached products, beside a plain loop doing the same upper-case contains
// test over the same strings (the floor the evaluator is measured against).
#include "EmbeddedDb.h"
#include "PeakMemory.h"
#include "ProductRows.h"
#include "db/BrowseDataset.h"
#include "db/FbTransaction.h"
#include "filter/FilterParser.h"
#include "schema/SchemaInstaller.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Rows fillProducts inserts; the counters report how many the dataset actually holds.
constexpr int kProducts = 100000;

// nazwa contains "UKT 1" and opis contains "NUMER 1": the second test runs on
// the rows that pass the first, in both cases.
tv::records::FilterColumns columns()
{
    tv::records::FilterColumns c;
    c.Columns = {u"nazwa"_s, u"opis"_s};
    c.Captions = {u"Nazwa"_s, u"Opis"_s};
    c.Types = {u"S"_s, u"S"_s};
    return c;
}

tv::records::FilterRequest request()
{
    // The condition texts are lower-case here; the hand loop instead upper-cases the values and
    // compares them with upper-case literals.
    return {false, {0, 2, u"ukt 1"_s, 0, 0}, 1, {1, 2, u"numer 1"_s, 0, 0}};
}

class Products final
{
public:
    // Without the engine m_dataset stays null, dataset() returns null and both cases skip.
    Products()
    {
        if (!m_db.isReady())
            return;
        tv::schema::SchemaInstaller(m_db.connection()).install(tv::schema::DatabaseKind::Main);
        tv::bench::fillProducts(m_db.connection(), kProducts);
        m_transaction = std::make_unique<tv::db::FbTransaction>(m_db.connection());
        m_dataset = std::make_unique<tv::db::BrowseDataset>(m_db.connection(), *m_transaction);
        m_dataset->setSql(u"select * from p_prod where archiwum = 0 order by id"_s);
        m_dataset->open();
        // Every row is fetched here, so the timed filtering works on rows already held and never
        // waits on fetching.
        m_dataset->fetchAll();
    }

    tv::db::BrowseDataset* dataset() const { return m_dataset.get(); }

private:
    // Declared first, so destroyed after the dataset and transaction that use its connection.
    tv::test::EmbeddedDb m_db;
    std::unique_ptr<tv::db::FbTransaction> m_transaction;
    std::unique_ptr<tv::db::BrowseDataset> m_dataset;
};

Products& products()
{
    // Built on the first call and shared by both cases, so the database is filled only once.
    static Products p;
    return p;
}

void BM_FilterBoxContains(benchmark::State& state)
{
    tv::db::BrowseDataset* dataset = products().dataset();
    if (!dataset) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    // Parsed once, outside the loop, so only applying the filter is timed.
    const QString expression = tv::records::FilterParser::parsuj(columns(), request());
    tv::bench::resetPeakRss();
    for (auto _ : state) {
        // Each iteration starts unfiltered, so setFiltered(true) evaluates the expression over
        // every row again.
        state.PauseTiming();
        dataset->setFiltered(false);
        state.ResumeTiming();
        dataset->setFilter(expression);
        dataset->setFiltered(true);
        benchmark::DoNotOptimize(dataset->rowCount());
    }
    // totalRowCount counts all held rows, rowCount only the rows that passed.
    state.counters["rows"] = dataset->totalRowCount();
    state.counters["matched"] = dataset->rowCount();
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

// The same strings, copied out once, and the same test written by hand.
void BM_PlainLoopContains(benchmark::State& state)
{
    tv::db::BrowseDataset* dataset = products().dataset();
    if (!dataset) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    // Clears the filter the other case leaves on; otherwise rowCount would be the earlier match
    // count and only those rows would be copied.
    dataset->setFiltered(false);
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(size_t(dataset->rowCount()));
    for (int row = 0; row < dataset->rowCount(); ++row)
        rows.emplace_back(dataset->value(row, u"NAZWA"_s).toString(),
                          dataset->value(row, u"OPIS"_s).toString());
    const QString first = u"UKT 1"_s;
    const QString second = u"NUMER 1"_s;
    tv::bench::resetPeakRss();
    int matched = 0;
    for (auto _ : state) {
        std::vector<int> view;
        // With &&, the opis test runs only on rows whose nazwa passed, as in the expression.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].first.toUpper().contains(first) && rows[i].second.toUpper().contains(second))
                view.push_back(int(i));
        matched = int(view.size());
        benchmark::DoNotOptimize(view.data());
    }
    state.counters["rows"] = double(rows.size());
    state.counters["matched"] = matched;
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

} // namespace

// Fixed at 10 iterations each.
BENCHMARK(BM_FilterBoxContains)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PlainLoopContains)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tv::test::EmbeddedDb::prepareEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
