#include "browser/PbWindowHost.h"
#include "login/TervanaProgram.h"
#include "ui/TVostekPlus.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tv::TVostekPlus& services = tv::VostekPlus();
    tv::app::TervanaProgram program(services);
    tv::app::PbWindowHost mainWindow(services, [&program]() -> tv::app::TPDM& { return program.PDM(); });
    program.setMainWindow(&mainWindow);
    program.watchTerminationSignals();
    return program.run();
}
