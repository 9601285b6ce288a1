#pragma once

#include "DatabaseBackup.h"

#include <QDateTime>
#include <QStringList>

namespace tv::backup {

class BackupSettings;

// The backup taken by itself at the first login of a day, when the station's
// settings switch it on and name a folder. Of its own sets (the
// "tervana-auto_" names) it keeps the newest ones, as many as the settings
// say; it removes nothing else: not the administrator's own backups, not any
// other file.
class AutomaticBackup final
{
public:
    explicit AutomaticBackup(const BackupSettings& settings) : m_settings(settings) {}

    // On, with a folder that exists, and no automatic set of today's date there yet.
    bool isDue(const QDateTime& now) const;
    QString folder() const;

    // After a backup: when it was done, the automatic sets past the newest
    // ones to keep are removed. Returns the removed files.
    QStringList afterBackup(const DatabaseBackup::Result& result) const;

    static QStringList prune(const QString& folder, int keep);

private:
    const BackupSettings& m_settings;
};

} // namespace tv::backup
