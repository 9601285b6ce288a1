#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace tv::backup {

// The backup files of one moment: "tervana_<yyyy-MM-dd_HH-mm-ss>_<database>.fbk",
// "tervana-auto_..." when the automatic backup made them. The database part is
// the database file's base name ("tvk5", "fotobase", "bazaplikow"). Only
// names of exactly this form are ever listed, so nothing else in a folder is
// taken for a backup.
struct BackupSet
{
    QDateTime stamp; // local time, to the second
    bool automatic = false;
    QMap<QString, QString> files; // database part -> full path

    static QString fileName(const QDateTime& stamp, bool automatic, const QString& database);
    // Every set in folder, newest first.
    static QList<BackupSet> list(const QString& folder);

    bool hasAll(const QStringList& databases) const;
};

} // namespace tv::backup
