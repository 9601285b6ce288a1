#include "backup/AutomaticBackupHost.h"
#include "browser/PbWindowHost.h"
#include "crash/CrashReporter.h"
#include "crash/CrashWindow.h"
#include "db/FbClient.h"
#include "login/TervanaProgram.h"
#include "services/TVostekPlus.h"
#include "start/CommandLine.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Answered on the terminal, without a display.
    if (const std::optional<int> code = tv::app::CommandLine::answer(argc, argv, stdout))
        return *code;
    int code = 0;
    {
        QApplication app(argc, argv);
        // A second start that shows the error of a crashed one.
        if (const std::optional<int> answer = tv::app::CrashWindow::answer(argc, argv))
            return *answer;
        tv::app::CrashReporter::installForProgram();
        tv::app::CrashReporter::testCheckpoint("program");
        // The program's one services object, handed to everything that needs it.
        tv::TVostekPlus services;
        tv::app::TervanaProgram program(services);
        tv::app::PbWindowHost mainWindow(services, [&program]() -> tv::app::TPDM& { return program.PDM(); });
        tv::app::AutomaticBackupHost firstLoginOfTheDay(services, mainWindow);
        program.setMainWindow(&firstLoginOfTheDay);
        program.watchTerminationSignals();
        code = program.run();
    }
    // Every connection is closed by now: the engine stops in order, and the
    // client library's own exit handlers are skipped, since they race with its
    // threads and crashed about one exit in ten after a signal.
    tv::db::shutdownClient();
    std::fflush(nullptr);
    std::_Exit(code);
}
