#include "ProgramConfigHost.h"

#include "text/Win1250.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <vdx.h>
#include <zrforms.h>

namespace tv::app {

using namespace Qt::StringLiterals;

namespace {

void centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->geometry() : QRect();
    position(0, 0, r.width(), r.height());
}

void okBox(const QString& text)
{
    centreOnScreen();
    Dok1(text::toWin1250Lossy(text).constData(), 0, 2, 2);
}

} // namespace

void ProgramConfigHost::createSharedResources()
{
    // The hidden shared-resources form comes with the look helpers; until
    // then the page controls draw their tabs without its images.
}

void ProgramConfigHost::showMessage(const QString& text)
{
    okBox(text);
}

void ProgramConfigHost::showDatabaseError(const sql::DbErrorDialogArgs& report)
{
    // The dialog library's database error window is not there yet: the same
    // facts in its OK box, so the failure is never silent.
    okBox(report.title + u"\n"_s + report.subtitle + u"\n"_s + report.databaseName + u"\n"_s
          + report.errorText);
}

QString ProgramConfigHost::applicationTitle() const
{
    return QGuiApplication::applicationDisplayName();
}

void ProgramConfigHost::setApplicationTitle(const QString& title)
{
    QGuiApplication::setApplicationDisplayName(title);
}

void ProgramConfigHost::setLibraryPath(const QString& userFolder)
{
    const auto folder = text::toWin1250(userFolder);
    if (!folder)
        qWarning().noquote() << text::unencodableMessage(u"UserFolder"_s, userFolder);
    // One application object serves the program and the library, so there
    // is no separate window handle to hand over.
    DllSetPath(0, folder ? folder->constData() : text::toWin1250Lossy(userFolder).constData());
}

} // namespace tv::app
