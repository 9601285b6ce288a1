#include "ProgramConfigHost.h"

#include "text/Win1250.h"
#include "ui/TZR_F_DataM.h"
#include "ui/VdxSet.h"

#include <QDebug>
#include <QGuiApplication>
#include <zrforms.h>

namespace tv::app {

using namespace Qt::StringLiterals;

void ProgramConfigHost::createSharedResources()
{
    // Hidden and kept to the end of the program; the look tools find it
    // through its instance.
    if (!ui::TZR_F_DataM::instance())
        new ui::TZR_F_DataM();
}

void ProgramConfigHost::showMessage(const QString& text)
{
    ui::VdxSet::vsCentreOnScreen();
    ui::VdxSet::Dok1(text, false, 2);
}

void ProgramConfigHost::showDatabaseError(const sql::DbErrorDialogArgs& report)
{
    ui::VdxSet::vsCentreOnScreen();
    ui::VdxSet::ddberror(report.title, report.subtitle, report.iniFilePath, report.databaseName,
                         report.errorText, report.scheme);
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
