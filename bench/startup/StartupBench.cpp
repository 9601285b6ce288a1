// From the start of a process to its first window shown and painted: the
// program's login window beside a Qt Widgets program with one plain window
// (and the same with one line of text), on the same platform (QT_QPA_PLATFORM, offscreen unless set). Each
// run spawns the real binary; the timed part ends at its "shown" line, the exit and the peak memory of the
// process are counters. The program starts on local databases made beforehand, after one start that warms the
// caches.
#include "Elapsed.h"
#include "TempDir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace Qt::StringLiterals;
using tv::bench::Clock;
using tv::bench::msBetween;

namespace {

constexpr int kRunTimeoutMs = 60000;
constexpr int kRuns = 10;

struct Run
{
    bool shown = false;  // the marker line arrived
    bool exited = false; // ended by itself with status 0
    double shownMs = 0;
    double exitMs = 0;
    double peakRssMiB = 0;
    std::string output;
};

// Spawns the program with stdout on a pipe and stderr in a file; waits for
// the marker and the end, killing it after the time-out.
Run runOnce(const std::string& program, const std::vector<std::string>& arguments, const std::string& marker,
            const std::string& errorFile)
{
    Run run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.output = "cannot start " + program;
        return run;
    }
    char buffer[4096];
    bool killed = false;
    for (;;) {
        pollfd wait{out[0], POLLIN, 0};
        const int remaining = kRunTimeoutMs - int(msBetween(start, Clock::now()));
        if (remaining <= 0 || poll(&wait, 1, remaining) == 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        run.output.append(buffer, size_t(n));
        if (!run.shown && run.output.find(marker) != std::string::npos) {
            run.shown = true;
            run.shownMs = msBetween(start, Clock::now());
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.exitMs = msBetween(start, Clock::now());
    run.exited = !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakRssMiB = double(usage.ru_maxrss) / 1024.0;
    return run;
}

std::string readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A data folder with the three local databases and a private lock folder,
// named in this process's environment so that every child inherits them,
// and one start of the program that must reach its login window and end.
class StartWorld final
{
public:
    StartWorld()
    {
        const QString data = m_dir.filePath(u"data"_s);
        const QString lock = m_dir.filePath(u"lock/"_s);
        QDir().mkpath(data);
        QDir().mkpath(lock);
        QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TERVANA_DATA_DIR", QFile::encodeName(data));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("TERVANA_TESTING", "1");
        qputenv("TERVANA_QUIT_WHEN_SHOWN", "1");

        const Run create = runOnce(TVDBTOOL_PROGRAM, {"create"}, "Bazy utworzone", errorFile());
        if (!create.exited) {
            m_why =
                "tvdbtool could not create the local databases: " + create.output + readFile(errorFileName());
            return;
        }
        const Run warm = runOnce(TERVANA_PROGRAM, {}, kProgramMarker, errorFile());
        if (!warm.shown || !warm.exited)
            m_why = "the program did not show its login window and end: " + warm.output +
                    readFile(errorFileName());
    }

    bool isReady() const { return m_why.empty(); }
    const std::string& why() const { return m_why; }
    std::string errorFile() const { return errorFileName().toStdString(); }

    static constexpr const char* kProgramMarker = "login window shown\n";
    static constexpr const char* kBareMarker = "window shown\n";

private:
    QString errorFileName() const { return m_dir.filePath(u"stderr.txt"_s); }

    tv::test::TempDir m_dir;
    std::string m_why;
};

StartWorld& world()
{
    static StartWorld w;
    return w;
}

void measureStarts(benchmark::State& state, const std::string& program, const std::string& marker,
                   const std::vector<std::string>& arguments = {})
{
    StartWorld& w = world();
    if (!w.isReady()) {
        state.SkipWithError(w.why().c_str());
        return;
    }
    double exitSum = 0;
    double peak = 0;
    for (auto _ : state) {
        const Run run = runOnce(program, arguments, marker, w.errorFile());
        if (!run.shown || !run.exited) {
            const std::string why = "no window shown, or no clean end: " + run.output +
                                    readFile(QString::fromStdString(w.errorFile()));
            state.SkipWithError(why.c_str());
            break;
        }
        state.SetIterationTime(run.shownMs / 1000.0);
        exitSum += run.exitMs;
        peak = std::max(peak, run.peakRssMiB);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["to_exit_ms"] = exitSum / n;
    state.counters["peak_rss_MiB"] = peak;
}

void ProgramToLoginWindow(benchmark::State& state)
{
    measureStarts(state, TERVANA_PROGRAM, StartWorld::kProgramMarker);
}

void BareWidgetsWindow(benchmark::State& state)
{
    measureStarts(state, BARE_WINDOW_PROGRAM, StartWorld::kBareMarker);
}

void BareWidgetsWindowWithText(benchmark::State& state)
{
    measureStarts(state, BARE_WINDOW_PROGRAM, StartWorld::kBareMarker, {"--text"});
}

void StartArgs(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns);
}

} // namespace

BENCHMARK(ProgramToLoginWindow)->Apply(StartArgs);
BENCHMARK(BareWidgetsWindow)->Apply(StartArgs);
BENCHMARK(BareWidgetsWindowWithText)->Apply(StartArgs);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
