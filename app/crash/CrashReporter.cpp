/*
 * Installs process-wide handlers for fatal signals and for std::terminate. install,
 * setReportFolder, setSettingsFile and noteEvent copy everything into the global g_state in
 * advance, and the handlers only read those fixed buffers. Every handler goes through writeReport.
 * It opens a fresh file and writes the header, a libbacktrace stack and the recent-event ring
 * buffer into it, or into standard error when no file opens. It then starts the viewer in a
 * detached grandchild. The reporting flag lets only the first fault write a report; the process
 * then ends by re-raising the signal or aborting.
 */
#include "crash/CrashReporter.h"

#include "config/AppFolders.h"
#include "config/CrashSettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <backtrace.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <exception>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tv::app {

using namespace Qt::StringLiterals;

namespace {

// Everything the handlers use is prepared beforehand in fixed buffers: a
// crashed process may have a broken heap.
constexpr std::size_t kPathSize = 4096;
constexpr std::size_t kLineSize = 512;

struct ReporterState
{
    char folder[kPathSize] = {};
    char program[256] = {};
    char version[64] = {};
    char viewer[kPathSize] = {};
    char settings[kPathSize] = {};
    char events[CrashReporter::kKeptEvents][kLineSize] = {};
    int nextEvent = 0;
    backtrace_state* symbols = nullptr;
    volatile sig_atomic_t reporting = 0;
    std::terminate_handler previousTerminate = nullptr;
};

// The single shared state: normal code writes it through install and the setters, and the handlers
// read it, changing only the reporting flag.
ReporterState g_state;
char g_altStack[64 * 1024];

void copyText(char* target, std::size_t size, const QByteArray& text)
{
    // Copies at most size - 1 bytes and always adds the terminator, e.g. a 300-byte name in the
    // 256-byte program buffer keeps 255 bytes; size must be at least 1.
    const std::size_t n = std::min(size - 1, std::size_t(text.size()));
    std::memcpy(target, text.constData(), n);
    target[n] = '\0';
}

void put(int fd, const char* text)
{
    if (fd < 0 || !text)
        return;
    // Loops because write may take fewer bytes than asked; on an error or a zero-byte write the
    // rest is dropped, not retried.
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= std::size_t(n);
    }
}

void putNumber(int fd, unsigned long long value, int base = 10)
{
    char digits[32];
    int i = 0;
    // Digits come out least significant first and are reversed below; the do-while prints zero as
    // "0". Base 16 adds "0x", e.g. 255 prints as "0xff".
    do {
        const int d = int(value % unsigned(base));
        digits[i++] = char(d < 10 ? '0' + d : 'a' + d - 10);
        value /= unsigned(base);
    } while (value && i < 31);
    char text[34];
    int j = 0;
    if (base == 16) {
        text[j++] = '0';
        text[j++] = 'x';
    }
    while (i > 0)
        text[j++] = digits[--i];
    text[j] = '\0';
    put(fd, text);
}

// Passed as the opaque data pointer through the libbacktrace callbacks: the output descriptor and
// the running frame number.
struct Frame
{
    int fd;
    int index;
};

void putFunction(int fd, const char* name)
{
    int status = -1;
    char* readable = name ? abi::__cxa_demangle(name, nullptr, nullptr, &status) : nullptr;
    put(fd, status == 0 && readable ? readable : (name ? name : "??"));
    std::free(readable);
}

void symbolFound(void* data, uintptr_t, const char* symbol, uintptr_t, uintptr_t)
{
    putFunction(static_cast<Frame*>(data)->fd, symbol);
}

void noSymbol(void*, const char*, int) {}

// Prints one line per frame: index, program counter in hex, function name and, when known,
// file:line. Without a debug-info name, the symbol table is asked through backtrace_syminfo. A
// nonzero return stops backtrace_full, so at most 65 frames print (indices 0 to 64).
int frameFound(void* data, uintptr_t pc, const char* file, int line, const char* function)
{
    auto* frame = static_cast<Frame*>(data);
    put(frame->fd, "  #");
    putNumber(frame->fd, unsigned(frame->index++));
    put(frame->fd, " ");
    putNumber(frame->fd, pc, 16);
    put(frame->fd, " ");
    if (function)
        putFunction(frame->fd, function);
    else
        backtrace_syminfo(g_state.symbols, pc, symbolFound, noSymbol, frame);
    if (file) {
        put(frame->fd, " (");
        put(frame->fd, file);
        put(frame->fd, ":");
        putNumber(frame->fd, unsigned(line));
        put(frame->fd, ")");
    }
    put(frame->fd, "\n");
    return frame->index > 64 ? 1 : 0;
}

void traceError(void* data, const char* message, int)
{
    const int fd = static_cast<Frame*>(data)->fd;
    put(fd, "  (backtrace: ");
    put(fd, message);
    put(fd, ")\n");
}

// Opens a new report file in the folder; -1 when none is wanted or possible.
int openReport(char* path, std::size_t size)
{
    // An empty folder means reports are off, as set by setReportFolder with an empty string.
    if (!g_state.folder[0])
        return -1;
    char tail[64];
    std::snprintf(tail, sizeof tail, "-crash-%lld-%d.txt", static_cast<long long>(std::time(nullptr)),
                  int(::getpid()));
    path[0] = '\0';
    // strncat with the remaining room keeps path terminated and shortens an over-long name instead
    // of overflowing it.
    for (const char* part : {static_cast<const char*>(g_state.folder),
                             static_cast<const char*>(g_state.program), static_cast<const char*>(tail)})
        std::strncat(path, part, size - std::strlen(path) - 1);
    // The name is folder + program + "-crash-<seconds>-<pid>.txt". O_EXCL and O_NOFOLLOW refuse an
    // existing file or symlink at that name, and mode 0600 makes it owner-only.
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void showReport(const char* path)
{
    if (!g_state.viewer[0] || !path[0])
        return;
    // Double fork: the first child forks the viewer and exits at once, and the crashing process
    // waits only for that child, so it is not held up by the viewer.
    const pid_t child = ::fork();
    if (child == 0) {
        // Detached from the dying process: the window outlives it.
        if (::fork() == 0) {
            ::setsid();
            // The settings file is passed only when one was set; otherwise the null in its place
            // ends argv after the report path.
            const char* args[] = {g_state.viewer, "--crash-report", path,
                                  g_state.settings[0] ? g_state.settings : nullptr, nullptr};
            ::execv(g_state.viewer, const_cast<char* const*>(args));
        }
        ::_exit(0);
    }
    if (child > 0)
        ::waitpid(child, nullptr, 0);
}

void writeReport(const char* reason, const char* detail, int skipFrames)
{
    char path[kPathSize] = {};
    const int fd = openReport(path, sizeof path);
    // Writes to the report file when it opened, else to standard error; after the file is written
    // the loop breaks, so standard error gets only the path.
    for (const int out : {fd, int(STDERR_FILENO)}) {
        if (out < 0)
            continue;
        put(out, "Raport błędu programu ");
        put(out, g_state.program);
        put(out, "\nWersja: ");
        put(out, g_state.version);
        put(out, "\nCzas: ");
        putNumber(out, static_cast<unsigned long long>(std::time(nullptr)));
        put(out, " (sekundy od 1970-01-01 UTC)\nPrzyczyna: ");
        put(out, reason);
        if (detail && detail[0]) {
            put(out, ": ");
            put(out, detail);
        }
        put(out, "\n\nStos wywołań:\n");
        Frame frame{out, 0};
        if (g_state.symbols)
            backtrace_full(g_state.symbols, skipFrames, frameFound, traceError, &frame);
        put(out, "\nOstatnie zdarzenia:\n");
        // Starting at nextEvent, the oldest slot, prints events oldest first, skipping slots not
        // yet filled; e.g. after 3 notes, slots 3 to 19 are empty and 0, 1, 2 print.
        for (int i = 0; i < CrashReporter::kKeptEvents; ++i) {
            const char* line = g_state.events[(g_state.nextEvent + i) % CrashReporter::kKeptEvents];
            if (!line[0])
                continue;
            put(out, "  ");
            put(out, line);
            put(out, "\n");
        }
        if (out == fd) {
            ::close(fd);
            put(STDERR_FILENO, "crash report: ");
            put(STDERR_FILENO, path);
            put(STDERR_FILENO, "\n");
            // The terminal gets the path only; the report is in the file.
            break;
        }
    }
    // The viewer starts only when a report file exists to show.
    if (fd >= 0)
        showReport(path);
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (naruszenie ochrony pamięci)";
    case SIGBUS:
        return "SIGBUS (błąd magistrali)";
    case SIGILL:
        return "SIGILL (niedozwolona instrukcja)";
    case SIGFPE:
        return "SIGFPE (błąd arytmetyczny)";
    case SIGABRT:
        return "SIGABRT (przerwanie programu)";
    default:
        return "sygnał";
    }
}

void onSignal(int signal)
{
    // The flag keeps a fault raised while a report is being written from starting a second report.
    if (!g_state.reporting) {
        g_state.reporting = 1;
        writeReport(signalName(signal), nullptr, 1);
    }
    // End with the signal itself, so the exit status tells what happened.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Rethrows the current exception to read what() from a std::exception; any other type, or
// terminate without an exception, keeps the generic text.
void onTerminate()
{
    if (!g_state.reporting) {
        g_state.reporting = 1;
        const char* what = "nieznany wyjątek";
        try {
            if (const std::exception_ptr error = std::current_exception())
                std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        writeReport("nieobsłużony wyjątek", what, 1);
    }
    // SIGABRT goes back to its default first, so abort does not enter onSignal and write a second
    // report.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// Unsanitized, or the sanitizers would catch the write before the fault handler.
[[gnu::noinline, gnu::no_sanitize("undefined")]] void tervanaTestFault()
{
    // A real invalid write, so this function is the faulting frame.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

[[gnu::noinline]] void tervanaTestThrow()
{
    throw std::runtime_error("test exception from the program");
}

} // namespace

void CrashReporter::install(const QString& programName, const QString& version, const QString& viewerProgram)
{
    copyText(g_state.program, sizeof g_state.program, programName.toUtf8());
    copyText(g_state.version, sizeof g_state.version, version.toUtf8());
    copyText(g_state.viewer, sizeof g_state.viewer, viewerProgram.toLocal8Bit());
    // The libbacktrace state is created once and reused if install runs again.
    if (!g_state.symbols)
        g_state.symbols = backtrace_create_state(nullptr, 1, nullptr, nullptr);

    // A stack overflow leaves no stack for the handler: it gets its own.
    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action
    {
    };
    // SA_ONSTACK runs the handler on the alternate stack registered above; without SA_RESETHAND,
    // onSignal restores the default action itself before re-raising.
    action.sa_handler = onSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        ::sigaction(signal, &action, nullptr);
    std::set_terminate(onTerminate);
}

void CrashReporter::setReportFolder(const QString& folder)
{
    QByteArray path = folder.toLocal8Bit();
    // The trailing slash lets openReport append the file name directly, e.g. "/tmp/r" becomes
    // "/tmp/r/".
    if (!path.isEmpty() && !path.endsWith('/'))
        path += '/';
    // The folder is created here, in normal code, so the handlers never have to create it.
    if (!path.isEmpty())
        QDir().mkpath(folder);
    copyText(g_state.folder, sizeof g_state.folder, path);
}

void CrashReporter::setSettingsFile(const QString& fileName)
{
    copyText(g_state.settings, sizeof g_state.settings, fileName.toLocal8Bit());
}

void CrashReporter::noteEvent(const QString& line)
{
    // Overwrites the oldest slot and advances nextEvent modulo kKeptEvents, so only the last 20
    // lines are kept; longer lines are cut to kLineSize - 1 bytes.
    copyText(g_state.events[g_state.nextEvent], kLineSize, line.toUtf8());
    g_state.nextEvent = (g_state.nextEvent + 1) % kKeptEvents;
}

void CrashReporter::installForProgram()
{
    // Under tests nobody could close the error window of a second start.
    const bool testing = qgetenv("TERVANA_TESTING") == "1";
    // An empty viewer path leaves showReport with nothing to start.
    install(u"tervana"_s, QStringLiteral(TERVANA_VERSION),
            testing ? QString() : QCoreApplication::applicationFilePath());
    setReportFolder(config::AppFolders::applicationData() + u"quorixsoft/"_s);
}

void CrashReporter::configure(const config::CrashSettings& settings, const QString& appDataFolder,
                              const QString& programFolder, const QString& settingsFile)
{
    // The settings pick the folder from the application data, program and Documents folders; an
    // empty result turns reports off.
    setReportFolder(settings.reportFolder(
        appDataFolder, programFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    setSettingsFile(settingsFile);
}

void CrashReporter::testCheckpoint(const char* stage)
{
    if (qgetenv("TERVANA_TESTING") != "1")
        return;
    const QByteArray wanted = qgetenv("TERVANA_TEST_CRASH");
    // Only an exact "<stage>:segv" or "<stage>:throw" value acts; any other value, or none,
    // returns normally.
    if (wanted == QByteArray(stage) + ":segv")
        tervanaTestFault();
    if (wanted == QByteArray(stage) + ":throw")
        tervanaTestThrow();
}

} // namespace tv::app
