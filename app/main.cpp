#include "login/TervanaProgram.h"

#include "ui/TVostekPlus.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tv::app::TervanaProgram program(tv::VostekPlus());
    return program.run();
}
