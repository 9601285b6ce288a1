/*
 * Replaces the installation's database files with those of a backup set: run restores each set
 * file into a new database in a hidden folder beside its target and reads it through, calls the
 * detach hook, then lets swap rename the current files aside and move the new ones in. Once the
 * set passes its damage check, every exit from run deletes those hidden folders, so only files
 * swap moved out of them survive. finish words the user's message from the outcome and the set's
 * stamp and hands it to the journal.
 */
#include "DatabaseRestore.h"

#include "BackupFiles.h"
#include "util/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tv::backup {

using Outcome = DatabaseBackup::Outcome;
using Phase = DatabaseBackup::Phase;

DatabaseRestore::DatabaseRestore(QList<RestoreTarget> targets, QString user)
    : m_targets(std::move(targets)), m_user(std::move(user))
{
}

// Puts the new file in a hidden folder inside the database's own folder: "/data/tvk5.fdb" gives
// "/data/.tervana-przywracanie/tvk5.fdb".
QString DatabaseRestore::newName(const QString& databaseFile)
{
    const QFileInfo file(databaseFile);
    return file.path() + u"/.tervana-przywracanie/"_s + file.fileName();
}

DatabaseBackup::Result DatabaseRestore::run(const BackupSet& set, const DatabaseBackup::ProgressFn& progress)
{
    DatabaseBackup::Result result;
    // The new files are made in a folder of their own beside the databases;
    // removing it stops an engine still at work from leaving anything behind.
    QStringList work;
    // Targets in the same folder share one work folder, so it is listed once.
    for (const RestoreTarget& target : m_targets) {
        const QString folder = QFileInfo(newName(target.databaseFile)).path();
        if (!work.contains(folder))
            work.append(folder);
    }
    const auto removeMade = [&work] {
        for (const QString& folder : work)
            QDir(folder).removeRecursively();
    };
    const int count = int(m_targets.size());
    // Checked first: nothing is restored from a set that is not whole.
    const QString damage = set.damage();
    if (!damage.isEmpty()) {
        result.message = damage;
        return finish(result, set);
    }
    try {
        for (int i = 0; i < count; ++i) {
            const RestoreTarget& target = m_targets.at(i);
            const QString backupFile = set.files.value(target.part);
            if (backupFile.isEmpty()) {
                result.message = u"W kopii brakuje pliku "_s + target.title + u'.';
                removeMade();
                return finish(result, set);
            }
            DatabaseBackup::Progress step{i,           count, target.title,
                                          Phase::Copy, 0,     QFileInfo(backupFile).size()};
            const QString fresh = newName(target.databaseFile);
            // Before the first restore, folders left by an earlier run are cleared and fresh ones
            // made; a set missing the first target's file creates nothing.
            if (i == 0) {
                removeMade();
                for (const QString& folder : work)
                    QDir().mkpath(folder);
            }
            const bool restored = BackupFiles::restore(backupFile, fresh, m_user, [&](qint64 done) {
                step.done = done;
                return !progress || progress(step);
            });
            // The phase changes first, so a stopped restore and a false answer to the Check report
            // both end as a cancel.
            step.phase = Phase::Check;
            if (!restored || (progress && !progress(step))) {
                result.outcome = Outcome::Cancelled;
                removeMade();
                return finish(result, set);
            }
            BackupFiles::readEverything(fresh, m_user);
        }
    } catch (const util::AppError& error) {
        result.message = error.message();
        removeMade();
        return finish(result, set);
    }
    // In its own try, so a detach that throws fails the restore before any current file is
    // touched.
    try {
        if (m_detach)
            m_detach();
    } catch (const util::AppError& error) {
        result.message = error.message();
        removeMade();
        return finish(result, set);
    }
    DatabaseBackup::Result swapped = swap();
    removeMade();
    return finish(swapped, set);
}

// Undo example with two targets where the second rename fails: renamed holds (a, a.before-restore)
// and (new a, a); undone in reverse, a goes back to new a, then a.before-restore back to a, and
// the new files are deleted.
DatabaseBackup::Result DatabaseRestore::swap()
{
    DatabaseBackup::Result result;
    // Each step done, so a failure can be undone in reverse.
    QList<std::pair<QString, QString>> renamed;
    const auto fail = [&](const QString& why) {
        for (auto it = renamed.crbegin(); it != renamed.crend(); ++it)
            QFile::rename(it->second, it->first);
        for (const RestoreTarget& target : m_targets)
            QFile::remove(newName(target.databaseFile));
        result.message = why;
        return result;
    };
    for (const RestoreTarget& target : m_targets) {
        const QString current = target.databaseFile;
        const QString kept = keptName(current);
        // A target with no current file simply takes the new one's name.
        if (QFileInfo::exists(current)) {
            // One generation is kept: the databases as they were before the last restore.
            if (QFileInfo::exists(kept) && !QFile::remove(kept))
                return fail(u"Nie można usunąć pliku "_s + kept);
            // The earlier kept file is already gone at this point and is not brought back by fail.
            if (!QFile::rename(current, kept))
                return fail(u"Nie można zmienić nazwy pliku "_s + current);
            renamed.append({current, kept});
        }
        if (!QFile::rename(newName(current), current))
            return fail(u"Nie można zmienić nazwy pliku "_s + newName(current));
        renamed.append({newName(current), current});
    }
    result.outcome = Outcome::Done;
    return result;
}

DatabaseBackup::Result DatabaseRestore::finish(DatabaseBackup::Result result, const BackupSet& set)
{
    // The stamp is shown day first, to the second, in both the done and the failed message.
    const QString when = set.stamp.toString(u"dd.MM.yyyy HH:mm:ss"_s);
    switch (result.outcome) {
    case Outcome::Done:
        result.message = u"Bazy danych przywrócone z kopii z dnia "_s + when +
                         u"; poprzednie pliki zachowano jako *.before-restore."_s;
        break;
    case Outcome::Cancelled:
        result.message = u"Przywracanie przerwane; bazy danych pozostały bez zmian."_s;
        break;
    case Outcome::Failed:
        result.message = u"Przywracanie z kopii z dnia "_s + when +
                         u" nie powiodło się; bazy danych pozostały bez zmian: "_s + result.message;
        break;
    }
    if (m_journal)
        m_journal(result.message);
    return result;
}

} // namespace tv::backup
