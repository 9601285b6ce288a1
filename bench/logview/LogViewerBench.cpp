// The log viewer opening on the current month of a log of 1,000,000 events
// over 24 months (TERVANA_BENCH_EVENTS sets the count): to its first painted
// screen, and until every row of the month is held, beside the bare client
// reading the same rows. The plan of the viewer's statement is printed first.
#include "EmbeddedDb.h"
#include "PeakMemory.h"
#include "PlainClientFetch.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "logview/LogList.h"
#include "logview/LogStatement.h"
#include "logview/TZR_DLL_Log1View.h"
#include "schema/SchemaInstaller.h"
#include "timepanel/PeriodRange.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int eventCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TERVANA_BENCH_EVENTS", &ok);
    return ok && count > 0 ? count : 1000000;
}

const int kEvents = eventCount();
constexpr int kMonths = 24;

tv::zrforms::Period currentMonth()
{
    return tv::zrforms::PeriodRange::currentMonth(QDate::currentDate());
}

class LogDb final
{
public:
    LogDb()
    {
        if (!m_db.isReady())
            return;
        tv::schema::SchemaInstaller(m_db.connection()).install(tv::schema::DatabaseKind::Main);
        fill();
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    tv::db::FbConnection& connection() { return m_db.connection(); }

private:
    // Spread evenly from the first day 23 months back to the end of this month.
    void fill()
    {
        const QDate thisMonth = currentMonth().start.date();
        const QDateTime first(thisMonth.addMonths(1 - kMonths), QTime(0, 0));
        const qint64 seconds = first.secsTo(currentMonth().stop);
        tv::db::FbTransaction transaction(m_db.connection());
        tv::db::FbQuery query(m_db.connection(), transaction);
        // One statement on the server side: row-by-row inserts from here would take minutes.
        query.runFresh(u"execute block as declare i integer = 1; begin "
                       "while (i <= %1) do begin "
                       "insert into log1 (id, czas, te, usr, ev) values (:i, "
                       "dateadd(second, cast(:i as bigint) * %2 / %1, timestamp '%3'), mod(:i, 5) + 1, "
                       "'Użytkownik ' || mod(:i, 40), 'Edycja produktu Produkt numer ' || :i); "
                       "i = i + 1; end end"_s.arg(kEvents)
                           .arg(seconds)
                           .arg(first.toString(u"yyyy-MM-dd HH:mm:ss"_s)));
    }

    tv::test::EmbeddedDb m_db;
    bool m_ready = false;
};

LogDb& database()
{
    static LogDb db;
    return db;
}

tv::log::LogViewerRecord kinds()
{
    tv::log::LogViewerRecord record;
    record.title = u"Log czynności"_s;
    record.kindCount = 5;
    const quint32 colours[] = {0xD2FFD2, 0xBFDFFF, 0xC6FFFF, 0xC4C4FF, 0x6969FF};
    for (std::size_t k = 0; k < 5; ++k) {
        record.kindNames[k] = u"Rodzaj %1"_s.arg(k + 1);
        record.kindColours[k] = colours[k];
    }
    return record;
}

// Runs the event loop until the grid paints with rows from the top
// (firstScreen) or until the month's last row is held.
class PaintWatch final : public QObject
{
public:
    PaintWatch(tv::zrforms::TZR_DLL_Log1View& window, bool firstScreen)
        : m_window(window), m_grid(window.findChild<QTableView*>(u"XDBGrid1"_s)), m_firstScreen(firstScreen)
    {
        m_grid->viewport()->installEventFilter(this);
    }

    void wait()
    {
        QElapsedTimer guard;
        guard.start();
        while (!done() && guard.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    int rowsAtPaint() const { return m_rowsAtPaint; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_rowsAtPaint < 0 && m_grid->model()->rowCount() > 0 &&
            m_grid->indexAt(QPoint(1, 1)).row() == 0)
            m_rowsAtPaint = m_window.list().dataset().fetchedRowCount();
        return QObject::eventFilter(watched, event);
    }

private:
    bool done() const { return m_firstScreen ? m_rowsAtPaint >= 0 : !m_window.list().dataset().isFetching(); }

    tv::zrforms::TZR_DLL_Log1View& m_window;
    QTableView* m_grid;
    bool m_firstScreen;
    int m_rowsAtPaint = -1;
};

void openViewer(benchmark::State& state, bool firstScreen)
{
    LogDb& db = database();
    if (!db.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::bench::resetPeakRss();
    int rowsAtPaint = 0;
    int held = 0;
    for (auto _ : state) {
        tv::zrforms::TZR_DLL_Log1View window(db.connection().handle(), kinds(), true);
        window.show();
        PaintWatch watch(window, firstScreen);
        watch.wait();
        rowsAtPaint = watch.rowsAtPaint();
        held = window.list().dataset().fetchedRowCount();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
    state.counters["rows_at_first_paint"] = rowsAtPaint;
    state.counters["rows_held"] = held;
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

// From the window's creation to its first painted screen of rows.
void BM_ViewerFirstScreen(benchmark::State& state)
{
    openViewer(state, true);
}

// From the window's creation until every row of the month is held (the
// window shown and painting meanwhile).
void BM_ViewerWholeMonth(benchmark::State& state)
{
    openViewer(state, false);
}

// The same month's rows through the bare client calls, decoded; the
// statement holds the period as literals (the bare loop binds nothing).
QString plainMonthSql()
{
    const tv::zrforms::Period month = currentMonth();
    return u"Select * from log1 where ID>0 and czas>= '%1'  and czas <= '%2' order by czas desc"_s.arg(
        month.start.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s),
        month.stop.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s));
}

// The bare loop over the month's rows, decoding them or only receiving them
// into the client's message buffer (the floor).
void plainClientMonth(benchmark::State& state, bool decode)
{
    LogDb& db = database();
    if (!db.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::db::FbTransaction transaction(db.connection());
    const QString sql = plainMonthSql();
    tv::bench::resetPeakRss();
    int rows = 0;
    for (auto _ : state)
        rows = tv::bench::plainClientRead(db.connection(), transaction, sql, -1, decode).rows;
    state.counters["rows"] = rows;
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

void BM_PlainClientMonth(benchmark::State& state)
{
    plainClientMonth(state, true);
}

void BM_PlainClientReceiveMonth(benchmark::State& state)
{
    plainClientMonth(state, false);
}

// The plans the engine chooses for the viewer's statements, every kind and one kind.
void printPlans()
{
    LogDb& db = database();
    if (!db.ready())
        return;
    QTextStream out(stdout);
    tv::db::FbTransaction transaction(db.connection());
    tv::db::FbQuery query(db.connection(), transaction);
    for (int kind : {0, 2}) {
        const tv::zrforms::LogStatement statement =
            tv::zrforms::LogStatement::list({kind, currentMonth().start, currentMonth().stop});
        transaction.start();
        query.setSql(statement.sql);
        out << statement.sql << u"\n  "_s << query.plan().trimmed() << Qt::endl;
        transaction.commit();
    }
}

} // namespace

BENCHMARK(BM_ViewerFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ViewerWholeMonth)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainClientMonth)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainClientReceiveMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tv::test::EmbeddedDb::prepareEngine();
    benchmark::Initialize(&argc, argv);
    printPlans();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
