/*
 * Carries out the administration menu's backup commands: a manual backup, the settings window and
 * a restore. Each one starts with the same logged-in and permission 1 check. The folder comes from
 * the shared folder picker, which starts at the folder remembered in the station settings or at
 * the home folder. runInWindow is the backup path that the automatic backup also uses: it builds
 * the plan from the configuration and runs it in a BackupWindow, with journal lines posted back to
 * the program's thread. Messages, the restore question and the set picker are replaceable
 * functions, which default to the dialog library and BackupSetChoice.
 */
#include "BackupCommand.h"

#include "BackupSetChoice.h"
#include "BackupSettingsWindow.h"
#include "BackupWindow.h"
#include "backup/BackupPlan.h"
#include "backup/DatabaseRestore.h"
#include "db/FbConnection.h"
#include "login/FirstStart.h"
#include "services/TVostekPlus.h"
#include "ui/FolderPicker.h"
#include "ui/VdxSet.h"
#include "util/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tv::app {

// By default the picker is a BackupSetChoice over the parent, and it yields nothing when that
// window is cancelled or no row is current.
BackupCommand::BackupCommand(TVostekPlus& services, QWidget* parent)
    : m_services(services), m_parent(parent),
      m_message([](const QString& text) { ui::VdxSet::Dok1(text, false, 2); }),
      m_question([](const QString& question) { return ui::VdxSet::Dtaknie1(question, 2); }),
      m_pickSet([parent](const QList<backup::BackupSet>& sets) -> std::optional<backup::BackupSet> {
          BackupSetChoice choice(sets, parent);
          if (choice.exec() != QDialog::Accepted || !choice.chosen())
              return std::nullopt;
          return *choice.chosen();
      })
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
    // The picked folder is remembered before the backup starts, so it is the start folder next
    // time even when the backup fails.
    settings.setFolder(*chosen);
    // The outcome's message is shown for every outcome, success or failure alike.
    m_message(runInWindow(m_services, m_parent, *chosen, util::Clock::now(), false).message);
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

QString BackupCommand::restoreQuestion(const backup::BackupSet& set)
{
    // One line: the dialog library's question box puts its buttons under the first.
    return u"Przywrócić bazy danych z kopii z dnia "_s + set.stamp.toString(u"dd.MM.yyyy HH:mm:ss"_s) +
           u"? Obecne pliki zostaną zachowane jako *.before-restore."_s;
}

// Every refusal before the window opens returns false and leaves the database files and
// connections untouched.
bool BackupCommand::restore()
{
    if (!m_services.Users.LoggedIn || !m_services.Users.HasPermission(1)) {
        m_message(notAllowedText());
        return false;
    }
    config::TZRConfig& config = m_services.Config;
    if (config.ServerMode) {
        m_message(u"Przywracanie z kopii zapasowej jest dostępne tylko w wersji jednostanowiskowej; bazy na "
                  u"serwerze przywraca jego administrator."_s);
        return false;
    }
    backup::BackupSettings settings(config.StationIni);
    const QString remembered = settings.folder();
    const std::optional<QString> folder = ui::FolderPicker::instance().pickFolder(
        m_parent, u"Folder kopii zapasowych"_s, remembered.isEmpty() ? QDir::homePath() : remembered);
    if (!folder)
        return false;
    const backup::BackupPlan plan = backup::BackupPlan::of(config);
    QStringList parts;
    QList<backup::RestoreTarget> targets;
    // Each database in the plan gives a part name, which every offered set must contain, and a
    // restore target that pairs its title and file with that part.
    for (const backup::BackupSource& source : plan.sources) {
        parts.append(source.part);
        targets.append({source.title, source.databaseName, source.part});
    }
    QList<backup::BackupSet> sets = backup::BackupSet::list(*folder);
    // A set that lacks any of the plan's parts is dropped, so only sets able to restore every
    // database of this configuration are offered.
    sets.removeIf([&parts](const backup::BackupSet& set) { return !set.hasAll(parts); });
    if (sets.isEmpty()) {
        m_message(u"W folderze "_s + *folder + u" nie ma kopii zapasowych baz danych."_s);
        return false;
    }
    const std::optional<backup::BackupSet> set = m_pickSet(sets);
    if (!set || !m_question(restoreQuestion(*set)))
        return false;

    // Closes whichever of the three connections exist and skips the null ones.
    const auto detachAll = [&config] {
        for (db::FbConnection* connection : {config.MainDb, config.PhotoDb, config.FileDb})
            if (connection)
                connection->detach();
    };
    backup::DatabaseRestore restore(targets, plan.user);
    // From the restore's thread, once every new file is good: the program's
    // connections are closed on its own thread before the files are swapped.
    restore.setDetach([&detachAll] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), detachAll, Qt::BlockingQueuedConnection);
    });
    // The job holds restore and set by reference; both outlive it because runModal returns only
    // after the worker thread has been joined.
    BackupWindow window(
        BackupWindow::Kind::Restore, *folder,
        [&](const backup::DatabaseBackup::ProgressFn& progress) { return restore.run(*set, progress); },
        m_parent);
    const backup::DatabaseBackup::Result result = window.runModal();
    const bool replaced = result.outcome == backup::DatabaseBackup::Outcome::Done;
    // Attached again (the restored databases, or after a failed swap the old ones);
    // the event log is then the restored one's.
    if (replaced || (config.MainDb && !config.MainDb->isConnected()))
        config.OpenLocalDatabases(QFileInfo(plan.sources.first().databaseName).fileName());
    // Written for every outcome, under the name of the user who started the restore.
    m_services.Log.Write(kLogKind, m_services.Users.FullName, result.message);
    m_message(result.message);
    return replaced;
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
        // QueuedConnection means the backup thread does not wait for the write. The event text is
        // captured by value because the write runs later on the program's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&services, event] { services.Log.Write(kLogKind, services.Users.FullName, event); },
            Qt::QueuedConnection);
    });
    BackupWindow window(backup, folder, stamp, automatic, parent);
    backup::DatabaseBackup::Result result = window.runModal();
    // The log line was queued before the window closed.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    return result;
}

} // namespace tv::app
