// The program's crash reporter on the real program: a fault and an exception
// nobody catches, in the program and in the forms library, each leave a
// report with a symbolised backtrace in the chosen folder.
#include "StartFolders.h"
#include "TempDir.h"
#include "config/CrashSettings.h"
#include "ini/IniFile.h"
#include "users/SecretBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Crash
{
    const char* trigger;
    const char* function; // must be named in the backtrace
    const char* reason;
};

QProcessEnvironment environment(const QString& dataDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TERVANA_TESTING"_s, u"1"_s);
    env.insert(u"TERVANA_DATA_DIR"_s, dataDir);
    env.insert(u"XDG_CONFIG_HOME"_s, dataDir + u"config"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return env;
}

// Runs the program with the trigger on databases made by the database tool
// (so that no first-start notice waits for a click); the report files it
// left in folder.
QStringList crashProgram(const QString& dataDir, const QString& trigger, const QString& folder,
                         int& exitStatus)
{
    QProcess tool;
    tool.setProcessEnvironment(environment(dataDir));
    tool.start(QString::fromUtf8(TVDBTOOL_PATH), {u"create"_s});
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0)
        ADD_FAILURE() << "tvdbtool create: " << tool.readAllStandardError().toStdString();

    QProcess program;
    QProcessEnvironment env = environment(dataDir);
    env.insert(u"TERVANA_TEST_CRASH"_s, trigger);
    program.setProcessEnvironment(env);
    program.start(QString::fromUtf8(TERVANA_PROGRAM_FILE), {});
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    exitStatus = program.exitStatus() == QProcess::CrashExit ? -1 : program.exitCode();
    QStringList reports;
    for (const QString& name : QDir(folder).entryList({u"tervana-crash-*.txt"_s}, QDir::Files))
        reports.append(folder + name);
    return reports;
}

QString contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(CrashReport, FaultsAndUncaughtExceptionsInTheProgramAndTheFormsLibrary)
{
    const Crash crashes[] = {{"program:segv", "tervanaTestFault", "SIGSEGV"},
                             {"program:throw", "tervanaTestThrow", "nieobsłużony wyjątek"},
                             {"DllSetPath:segv", "zrformsTestFault", "SIGSEGV"},
                             {"DllSetPath:throw", "DllSetPath", "nieobsłużony wyjątek"}};
    for (const Crash& crash : crashes) {
        tv::test::TempDir data;
        int status = 0;
        const QStringList reports = crashProgram(data.path(), QString::fromLatin1(crash.trigger),
                                                 data.path() + u"quorixsoft/"_s, status);
        EXPECT_EQ(status, -1) << crash.trigger;
        ASSERT_EQ(reports.size(), 1) << crash.trigger;
        const QString report = contents(reports.first());
        EXPECT_TRUE(report.contains(u"Wersja: 5."_s)) << report.toStdString();
        EXPECT_TRUE(report.contains(QString::fromUtf8(crash.reason))) << report.toStdString();
        EXPECT_TRUE(report.contains(QString::fromLatin1(crash.function))) << report.toStdString();
        EXPECT_TRUE(report.contains(u"Stos wywołań:"_s));
    }
}

TEST(CrashReport, WrittenWhereTheSettingsSayAndHoldingNoPassword)
{
    tv::test::TempDir data;
    const QString chosen = data.path() + u"raporty/"_s;
    // The station settings of the single-station program, with a mail password.
    const QString station = data.path() + u"quorixsoft/tvk51s/"_s;
    QDir().mkpath(station);
    tv::test::ScopedEnv config("XDG_CONFIG_HOME", data.path() + u"config"_s);
    tv::ini::IniFile settingsFile(station + u"tervanaSets.ini"_s);
    tv::config::CrashSettings settings;
    settings.logPlace = tv::config::CrashSettings::UserFolder;
    settings.userPath = chosen;
    settings.password = u"PocztaTajne77"_s;
    ASSERT_TRUE(settings.write(settingsFile, tv::users::SecretBox()));

    // Faults once the station's settings apply.
    int status = 0;
    const QStringList reports = crashProgram(data.path(), u"started:segv"_s, chosen, status);
    ASSERT_EQ(reports.size(), 1);
    const QString report = contents(reports.first());
    EXPECT_FALSE(report.contains(u"PocztaTajne77"_s));
    EXPECT_FALSE(report.contains(u"masterkey"_s, Qt::CaseInsensitive));
}
