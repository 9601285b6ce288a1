#include "BackupCommand.h"

#include "BackupSettingsWindow.h"
#include "BackupWindow.h"
#include "backup/BackupPlan.h"
#include "login/FirstStart.h"
#include "ui/FolderPicker.h"
#include "ui/TVostekPlus.h"
#include "ui/VdxSet.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace tv::app {

BackupCommand::BackupCommand(TVostekPlus& services, QWidget* parent)
    : m_services(services), m_parent(parent),
      m_message([](const QString& text) { ui::VdxSet::Dok1(text, false, 2); })
{
}

QString BackupCommand::notAllowedText()
{
    return u"Kopię zapasową baz danych może wykonać tylko administrator."_s;
}

void BackupCommand::run()
{
    if (!m_services.Users.LoggedIn || !m_services.Users.HasPermission(1)) {
        m_message(notAllowedText());
        return;
    }
    backup::BackupSettings settings(m_services.Config.StationIni);
    const QString remembered = settings.folder();
    const std::optional<QString> chosen = ui::FolderPicker::instance().pickFolder(
        m_parent, u"Folder kopii zapasowych"_s, remembered.isEmpty() ? QDir::homePath() : remembered);
    if (!chosen)
        return;
    settings.setFolder(*chosen);
    m_message(runInWindow(m_services, m_parent, *chosen, QDateTime::currentDateTime(), false).message);
}

void BackupCommand::editSettings()
{
    if (!m_services.Users.LoggedIn || !m_services.Users.HasPermission(1)) {
        m_message(notAllowedText());
        return;
    }
    backup::BackupSettings settings(m_services.Config.StationIni);
    BackupSettingsWindow window(settings, m_parent);
    window.setMessage(m_message);
    window.exec();
}

backup::DatabaseBackup::Result BackupCommand::runInWindow(TVostekPlus& services, QWidget* parent,
                                                          const QString& folder, const QDateTime& stamp,
                                                          bool automatic)
{
    config::TZRConfig& config = services.Config;
    // A server's backup is read back here, on the embedded engine.
    if (config.ServerMode)
        FirstStart::prepareEmbeddedEngine();
    const backup::BackupPlan plan = backup::BackupPlan::of(config);
    backup::DatabaseBackup backup(plan.sources, plan.user, plan.password);
    // Told from the backup's thread; written on the program's.
    backup.setJournal([&services](const QString& event) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&services, event] { services.Log.Write(kLogKind, services.Users.FullName, event); },
            Qt::QueuedConnection);
    });
    BackupWindow window(backup, folder, stamp, automatic, parent);
    const backup::DatabaseBackup::Result result = window.runModal();
    // The log line was queued before the window closed.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    return result;
}

} // namespace tv::app
