/*
 * Entry point of tvdbtool: sets up a console Qt application, binds text streams to stdout and
 * stderr, and returns the command's exit code (0, 1 or 2).
 */
#include "DbToolCommand.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvdbtool"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tv::tools::DbToolCommand(out, err).run(QCoreApplication::arguments());
}
