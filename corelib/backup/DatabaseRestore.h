#pragma once

#include "BackupSet.h"
#include "DatabaseBackup.h"

#include <QList>
#include <QString>
#include <functional>

namespace tv::backup {

// One database file of a single-station installation and the part of the
// backup-file names that holds it.
struct RestoreTarget
{
    QString title;        // "bazy głównej"
    QString databaseFile; // local path
    QString part;         // "tvk5"
};

// Puts a backup set in place of the installation's databases. First each
// file is restored into a new database beside the current one (in the hidden
// folder ".tervana-przywracanie") and read through; only when all of them are good,
// and the program's connections are detached, the current files are renamed
// to "<name>.before-restore" and the new ones take their names. A failure or
// a cancel before the swap removes the new files and leaves the current
// databases as they were; a failed rename puts back what was already moved.
class DatabaseRestore final
{
public:
    // user: the embedded engine's user the new databases are created under.
    DatabaseRestore(QList<RestoreTarget> targets, QString user);

    // Called between the restore and the swap: the program detaches every
    // connection to the targets. The swap does not start when it throws util::AppError.
    void setDetach(std::function<void()> detach) { m_detach = std::move(detach); }
    void setJournal(std::function<void(const QString& event)> journal) { m_journal = std::move(journal); }

    // Progress: phase Copy while a file is restored (done = bytes of the new
    // database), Check while it is read through.
    DatabaseBackup::Result run(const BackupSet& set, const DatabaseBackup::ProgressFn& progress = {});

    static QString keptName(const QString& databaseFile)
    {
        return databaseFile + QStringLiteral(".before-restore");
    }
    static QString newName(const QString& databaseFile);

private:
    DatabaseBackup::Result swap();
    DatabaseBackup::Result finish(DatabaseBackup::Result result, const BackupSet& set);

    QList<RestoreTarget> m_targets;
    QString m_user;
    std::function<void()> m_detach;
    std::function<void(const QString&)> m_journal;
};

} // namespace tv::backup
