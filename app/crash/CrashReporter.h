#pragma once

#include <QString>

namespace tv::config {
struct CrashSettings;
}

namespace tv::app {

// The program's own crash reporter. Fatal signals (SIGSEGV, SIGBUS, SIGILL,
// SIGFPE, SIGABRT) and exceptions that nobody caught, in the program or in
// either library, write a report into the chosen folder: the program's
// version, the reason, a symbolised backtrace and the last event-log lines.
// Then the error is shown by a second start of the program (a crashed
// process can no longer draw windows), and the process ends with the signal.
//
// The report never holds settings or passwords: only what is handed to it
// here, and event lines, which never carry one.
class CrashReporter final
{
public:
    CrashReporter() = delete;

    // Installs the handlers. version and programName go into every report;
    // viewerProgram (the program itself) is started with "--crash-report
    // <file>" to show the error; empty starts nothing.
    static void install(const QString& programName, const QString& version, const QString& viewerProgram);
    // Where reports go; empty writes none. May change after install.
    static void setReportFolder(const QString& folder);
    // The station settings file the error window reads its mailing choice from.
    static void setSettingsFile(const QString& fileName);
    // Keeps the line for the next report (the last few are kept).
    static void noteEvent(const QString& line);

    static constexpr int kKeptEvents = 20;

    // Test hook, honoured only under TERVANA_TESTING=1: TERVANA_TEST_CRASH
    // "<stage>:segv" faults and "<stage>:throw" throws an exception nobody
    // catches ("program" at the start, "started" once the settings apply).
    static void testCheckpoint(const char* stage);

    // Installs for this program: its version, the program itself as the
    // error window, reports in the application data folder until the
    // station's settings are known (configure).
    static void installForProgram();
    // Applies the station's crash-report settings (section "EurekaSets").
    static void configure(const config::CrashSettings& settings, const QString& appDataFolder,
                          const QString& programFolder, const QString& settingsFile);
};

} // namespace tv::app
