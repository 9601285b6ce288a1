#include "browser/PbWindowHost.h"
#include "login/TervanaProgram.h"

#include "ui/TVostekPlus.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tv::app::TervanaProgram program(tv::VostekPlus());
    tv::app::PbWindowHost mainWindow(tv::VostekPlus(), [&program]() -> tv::app::TPDM& { return program.PDM(); });
    program.setMainWindow(&mainWindow);
    return program.run();
}
