/*
 * Forwards the database tools' window requests to the dialog library and the Qt application. The
 * update-script window is shown modally and gets m_owner as its owner, which stays null until
 * setOwner is called.
 */
#include "ProgramDbToolsHost.h"

#include "ui/VdxSet.h"
#include "update/TZR_DBTools_Updater.h"

#include <QCoreApplication>

namespace tv::app {

void ProgramDbToolsHost::centreOnScreen()
{
    ui::VdxSet::vsCentreOnScreen();
}

void ProgramDbToolsHost::showDatabaseError(const sql::DbErrorDialogArgs& args)
{
    ui::VdxSet::vsCentreOnScreen();
    ui::VdxSet::ddberror(args.title, args.subtitle, args.iniFilePath, args.databaseName, args.errorText,
                         args.scheme);
}

void ProgramDbToolsHost::showMessage(const QString& text, int scheme)
{
    ui::VdxSet::Dok1(text, false, scheme);
}

void ProgramDbToolsHost::terminate()
{
    QCoreApplication::quit();
}

void ProgramDbToolsHost::showUpdateWindow(db::FbQuery& query, const QStringList& script, const QString& title)
{
    // The window lives on this stack frame and exec returns only when it closes, so query and
    // script need to outlive just this call.
    TZR_DBTools_Updater window(query, script, title, m_owner);
    window.exec();
}

} // namespace tv::app
