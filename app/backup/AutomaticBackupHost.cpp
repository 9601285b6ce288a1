/*
 * Wraps another main-window host so that exec first runs the day's automatic backup when the
 * station settings say it is due, and only then hands over to the wrapped main window. prepare is
 * passed straight through. A failed backup is reported through the replaceable message function
 * and does not stop the main window from opening.
 */
#include "AutomaticBackupHost.h"

#include "BackupCommand.h"
#include "backup/AutomaticBackup.h"
#include "backup/BackupPlan.h"
#include "services/TVostekPlus.h"
#include "ui/VdxSet.h"
#include "util/Clock.h"

namespace tv::app {

AutomaticBackupHost::AutomaticBackupHost(TVostekPlus& services, MainWindowHost& mainWindow)
    : m_services(services), m_mainWindow(mainWindow),
      m_message([](const QString& text) { ui::VdxSet::Dok1(text, false, 2); })
{
}

void AutomaticBackupHost::prepare(const users::TZR_Users& user)
{
    m_mainWindow.prepare(user);
}

void AutomaticBackupHost::exec()
{
    backUpIfDue();
    m_mainWindow.exec();
}

bool AutomaticBackupHost::backUpIfDue()
{
    const backup::BackupSettings settings(m_services.Config.StationIni);
    const backup::AutomaticBackup automatic(settings);
    const QDateTime now = util::Clock::now();
    if (!automatic.isDue(now))
        return false;
    const backup::DatabaseBackup::Result result =
        BackupCommand::runInWindow(m_services, nullptr, automatic.folder(), now, true);
    if (result.outcome == backup::DatabaseBackup::Outcome::Failed)
        m_message(result.message);
    // Called whatever the outcome, not only after a successful backup; only Done makes backUpIfDue
    // return true.
    automatic.afterBackup(result);
    return result.outcome == backup::DatabaseBackup::Outcome::Done;
}

} // namespace tv::app
