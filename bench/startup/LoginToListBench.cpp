// From "Zaloguj" in the login window to the main window showing 100,000
// products (TERVANA_BENCH_PRODUCTS sets another count) with its grid
// painted: its first screen of rows, and the whole list. Beside them the
// bare client with the same statement: its first 50 rows, every row decoded,
// and every row only received. The real program objects run on local
// databases made by the first start in a temporary folder; each iteration
// logs in with the mouse and logs out again untimed.
#include "Elapsed.h"
#include "EmbeddedDb.h"
#include "PeakMemory.h"
#include "PlainClientFetch.h"
#include "ProductRows.h"
#include "StartFolders.h"
#include "browser/PbWindowHost.h"
#include "browser/ProductQueryBuilder.h"
#include "browser/T_pb.h"
#include "config/InstallSettings.h"
#include "db/BrowseDataset.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbTransaction.h"
#include "login/FirstStart.h"
#include "login/MainWindowHost.h"
#include "login/TForm1.h"
#include "login/TervanaProgram.h"
#include "look/XiButton.h"
#include "schema/DatabasePaths.h"
#include "services/TVostekPlus.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::bench::Clock;
using tv::bench::msBetween;

namespace {

int productCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TERVANA_BENCH_PRODUCTS", &ok);
    return ok && count > 0 ? count : 100000;
}

const int kProducts = productCount();
constexpr int kFirstRows = 50;
constexpr int kPaintTimeoutMs = 120000;

// The program's main window, passed through, with a watch on its product
// grid: the first paint of the viewport once the whole list is read runs
// the step given for it, queued so that the paint has finished.
class WatchedMainWindow final : public QObject, public tv::app::MainWindowHost
{
public:
    WatchedMainWindow(tv::TVostekPlus& services, tv::app::PbWindowHost::DataModule dataModule)
        : m_host(services, std::move(dataModule))
    {
        m_guard.setSingleShot(true);
        m_guard.setInterval(kPaintTimeoutMs);
        connect(&m_guard, &QTimer::timeout, this, [this] {
            // Never painted: leave the window so that the run ends and says so.
            m_timedOut = true;
            if (auto* window = m_host.window())
                window->close();
        });
    }

    void prepare(const tv::users::TZR_Users& user) override
    {
        m_prepared = Clock::now();
        m_painted = false;
        m_host.prepare(user);
        m_host.window()->ui().grid->viewport()->installEventFilter(this);
    }

    void exec() override
    {
        m_guard.start();
        m_host.exec();
        m_guard.stop();
    }

    tv::app::T_pb* window() const { return m_host.window(); }
    Clock::time_point preparedAt() const { return m_prepared; }
    bool timedOut() const { return m_timedOut; }

    std::function<void()> whenPainted;
    // On: the first paint with rows from the top counts, not the whole list's.
    bool firstScreen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && listComplete()) {
            m_painted = true;
            m_guard.stop();
            QTimer::singleShot(0, this, [this] {
                if (whenPainted)
                    whenPainted();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Every product in the model, and rows laid out from the top of the grid.
    bool listComplete() const
    {
        const tv::app::T_pb* window = m_host.window();
        if (!window)
            return false;
        const QTableView* grid = window->ui().grid;
        const int rows = grid->model()->rowCount();
        return (firstScreen ? rows > 0 : rows == kProducts) && grid->indexAt(QPoint(1, 1)).row() == 0;
    }

    tv::app::PbWindowHost m_host;
    QTimer m_guard;
    Clock::time_point m_prepared;
    bool m_painted = false;
    bool m_timedOut = false;
};

// The program as main() builds it, on local databases made by its first
// start and then filled with products; the login window is shown and active.
class LoginWorld final
{
public:
    LoginWorld()
    {
        m_services.Config.ProgramFile = m_folders.programFile();
        tv::config::InstallSettings install;
        install.load();
        const auto outcome = tv::app::FirstStart::prepareLocal(
            tv::schema::defaultLocalDatabaseFolder(), install.databaseUser(), install.databasePassword());
        if (!outcome.created || outcome.adminPassword.isEmpty()) {
            m_why = "the first start could not create the local databases";
            return;
        }
        m_password = outcome.adminPassword;
        {
            tv::db::FbConnection connection;
            connection.attach(mainDatabase(), install.databaseUser(), install.databasePassword());
            tv::bench::fillProducts(connection, kProducts);
        }
        m_program = std::make_unique<tv::app::TervanaProgram>(m_services);
        m_mainWindow = std::make_unique<WatchedMainWindow>(
            m_services, [this]() -> tv::app::TPDM& { return m_program->PDM(); });
        m_program->setMainWindow(m_mainWindow.get());
        m_program->start();
        m_program->Form1().FormActivate();
        if (!QTest::qWaitForWindowExposed(&m_program->Form1()))
            m_why = "the login window was not shown";
    }

    ~LoginWorld()
    {
        m_program.reset();
        m_mainWindow.reset();
    }

    bool isReady() const { return m_why == nullptr; }
    const char* why() const { return m_why; }
    tv::app::TForm1& loginWindow() const { return m_program->Form1(); }
    WatchedMainWindow& mainWindow() const { return *m_mainWindow; }
    const QString& password() const { return m_password; }
    QString mainDatabase() const { return tv::schema::defaultLocalDatabaseFolder() + u"tvk5.fdb"_s; }

    // The password in the login window's field, as typed before "Zaloguj".
    void enterPassword() const { loginWindow().findChild<QLineEdit*>(u"Edit1"_s)->setText(m_password); }
    void pressLogin() const
    {
        QTest::mouseClick(loginWindow().findChild<tv::look::XiButton*>(u"XiButton1"_s), Qt::LeftButton);
    }

private:
    tv::test::StartFolders m_folders;
    tv::TVostekPlus m_services;
    std::unique_ptr<WatchedMainWindow> m_mainWindow;
    std::unique_ptr<tv::app::TervanaProgram> m_program;
    QString m_password;
    const char* m_why = nullptr;
};

std::unique_ptr<LoginWorld> world;

LoginWorld* readyWorld(benchmark::State& state)
{
    if (!world)
        world = std::make_unique<LoginWorld>();
    if (world->isReady())
        return world.get();
    state.SkipWithError(world->why());
    return nullptr;
}

struct LoginTimes
{
    bool painted = false;   // the list was painted (and the timing paused there)
    bool loggedOut = false; // back at the login window
    double checkedMs = 0;   // to the main window's preparation: password check, rights
    double paintedMs = 0;   // to the painted list
    int rows = 0;           // in the grid when it was painted
};

// One login until the painted list, then the logout untimed.
LoginTimes loginOnce(LoginWorld& w, benchmark::State* state)
{
    WatchedMainWindow& main = w.mainWindow();
    LoginTimes times;
    const Clock::time_point pressed = Clock::now();
    main.whenPainted = [&] {
        const Clock::time_point now = Clock::now();
        if (state)
            state->PauseTiming();
        times.painted = true;
        times.checkedMs = msBetween(pressed, main.preparedAt());
        times.paintedMs = msBetween(pressed, now);
        times.rows = main.window()->ui().grid->model()->rowCount();
        QTest::mouseClick(main.window()->ui().logout, Qt::LeftButton);
    };
    w.pressLogin();
    main.whenPainted = nullptr;
    times.loggedOut = main.window() && !main.window()->isVisible() && !main.timedOut();
    return times;
}

void loginToPainted(benchmark::State& state, bool firstScreen)
{
    LoginWorld* w = readyWorld(state);
    if (!w)
        return;
    w->mainWindow().firstScreen = firstScreen;
    // The first login also builds the main window: once, outside the loop.
    w->enterPassword();
    const LoginTimes first = loginOnce(*w, nullptr);
    if (!first.painted || !first.loggedOut) {
        state.SkipWithError("the first login did not reach a painted list");
        return;
    }
    tv::bench::resetPeakRss();
    const double rssBefore = tv::bench::currentRssMiB();
    double checkedSum = 0;
    double paintedSum = 0;
    int rowsPainted = 0;
    w->enterPassword();
    for (auto _ : state) {
        // Paused from the paint on: the logout and the next password are untimed.
        const LoginTimes times = loginOnce(*w, &state);
        if (!times.painted || !times.loggedOut) {
            if (times.painted)
                state.ResumeTiming();
            state.SkipWithError("no painted list after the login, or no way back to the login window");
            break;
        }
        checkedSum += times.checkedMs;
        paintedSum += times.paintedMs;
        rowsPainted = times.rows;
        w->enterPassword();
        state.ResumeTiming();
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["rows"] = rowsPainted;
    state.counters["password_check_ms"] = checkedSum / n;
    state.counters["to_paint_ms"] = paintedSum / n;
    state.counters["first_login_ms"] = first.paintedMs;
    state.counters["rss_before_MiB"] = rssBefore;
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

void LoginToPaintedList(benchmark::State& state)
{
    loginToPainted(state, false);
}

void LoginToFirstScreen(benchmark::State& state)
{
    loginToPainted(state, true);
}

// The statement the window's first read uses: nothing filtered, sorted by name.
QString listSql()
{
    return tv::app::ProductQueryBuilder::listQuery({}, false, 0).sql();
}

// A connection of its own to the filled main database.
template <typename Body> void onMainDatabase(benchmark::State& state, Body body)
{
    LoginWorld* w = readyWorld(state);
    if (!w)
        return;
    tv::config::InstallSettings install;
    install.load();
    tv::db::FbConnection connection;
    connection.attach(w->mainDatabase(), install.databaseUser(), install.databasePassword());
    tv::db::FbTransaction transaction(connection);
    tv::bench::resetPeakRss();
    const double rssBefore = tv::bench::currentRssMiB();
    body(connection, transaction);
    state.counters["rss_before_MiB"] = rssBefore;
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

void plainRead(benchmark::State& state, int maxRows, bool decode)
{
    onMainDatabase(state, [&](tv::db::FbConnection& connection, tv::db::FbTransaction& transaction) {
        const QString sql = listSql();
        tv::bench::PlainRead read;
        for (auto _ : state)
            read = tv::bench::plainClientRead(connection, transaction, sql, maxRows, decode);
        state.counters["rows"] = read.rows;
        state.counters["received_MiB"] = double(read.receivedBytes) / 1048576.0;
        state.counters["message_MiB"] = double(read.messageBytes) / 1048576.0;
    });
}

// Every row, texts, numbers and timestamps decoded into Qt values.
void PlainClientFetch(benchmark::State& state)
{
    plainRead(state, -1, true);
}

// Every row only received into the message buffer: the floor.
void PlainClientReceive(benchmark::State& state)
{
    plainRead(state, -1, false);
}

void PlainClientFirstRows(benchmark::State& state)
{
    plainRead(state, kFirstRows, true);
}

// The list's dataset alone: open and every row read, then its cache's size.
void DatasetWholeList(benchmark::State& state)
{
    onMainDatabase(state, [&](tv::db::FbConnection& connection, tv::db::FbTransaction& transaction) {
        tv::db::BrowseDataset dataset(connection, transaction);
        dataset.setSql(listSql());
        for (auto _ : state) {
            dataset.open();
            dataset.fetchAll();
            state.PauseTiming();
            state.counters["rows"] = dataset.fetchedRowCount();
            state.counters["cache_MiB"] = double(dataset.cacheBytes()) / 1048576.0;
            dataset.close();
            transaction.commit();
            state.ResumeTiming();
        }
    });
}

} // namespace

BENCHMARK(LoginToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PlainClientFirstRows)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(LoginToPaintedList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DatasetWholeList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PlainClientReceive)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PlainClientFetch)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tv::test::EmbeddedDb::prepareEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    world.reset(); // while the application and the client library are still up
    benchmark::Shutdown();
    return 0;
}
