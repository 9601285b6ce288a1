/*
 * Decides whether today's automatic backup is still to be taken and, after a successful one,
 * removes the oldest automatic sets. Both read the folder through BackupSet::list, which returns
 * sets newest first, and prune relies on that order to keep the newest.
 */
#include "AutomaticBackup.h"

#include "BackupPlan.h"
#include "BackupSet.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace tv::backup {

QString AutomaticBackup::folder() const
{
    return m_settings.folder();
}

bool AutomaticBackup::isDue(const QDateTime& now) const
{
    // Only the date of each stamp is compared, so an automatic set from any hour of today makes it
    // not due.
    if (!m_settings.automatic() || folder().isEmpty() || !QFileInfo(folder()).isDir())
        return false;
    const QList<BackupSet> sets = BackupSet::list(folder());
    return std::none_of(sets.begin(), sets.end(), [&](const BackupSet& set) {
        return set.automatic && set.stamp.date() == now.date();
    });
}

QStringList AutomaticBackup::afterBackup(const DatabaseBackup::Result& result) const
{
    if (result.outcome != DatabaseBackup::Outcome::Done)
        return {};
    return prune(folder(), m_settings.keep());
}

QStringList AutomaticBackup::prune(const QString& folder, int keep)
{
    QStringList removed;
    int kept = 0;
    for (const BackupSet& set : BackupSet::list(folder)) {
        // Manual sets never count toward keep; with keep 3 and five automatic sets, the two oldest
        // are removed.
        if (!set.automatic || ++kept <= keep)
            continue;
        for (const QString& file : set.allFiles()) {
            // A file that cannot be removed is left out of the returned list.
            if (QFile::remove(file))
                removed.append(file);
        }
    }
    return removed;
}

} // namespace tv::backup
