#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace tv::backup {

// The backup files of one moment: "tervana_<yyyy-MM-dd_HH-mm-ss>_<database>.fbk",
// "tervana-auto_..." when the automatic backup made them. The database part is
// the database file's base name ("tvk5", "fotobase", "bazaplikow"). Beside
// them "tervana_<...>_sumy.b2" holds the BLAKE2b-512 of each file (the form
// b2sum -c reads): the backup format itself carries no check, and a
// truncated file restores without an error. Only names of exactly these
// forms are ever listed, so nothing else in a folder is taken for a backup.
struct BackupSet
{
    QDateTime stamp; // local time, to the second
    bool automatic = false;
    QMap<QString, QString> files; // database part -> full path
    QString sums;                 // the checksum file, full path; empty when missing

    static QString fileName(const QDateTime& stamp, bool automatic, const QString& database);
    static QString sumsName(const QDateTime& stamp, bool automatic);
    // The checksum file's text for the given files (full paths).
    static QByteArray sumsText(const QList<std::pair<QString, QByteArray>>& fileHashes);
    // Every set in folder, newest first.
    static QList<BackupSet> list(const QString& folder);

    bool hasAll(const QStringList& databases) const;
    // Every file of the set against its checksum: empty when all match,
    // otherwise what is wrong, for the user.
    QString damage() const;
    // Every file of the set, the checksum file included.
    QStringList allFiles() const;
};

} // namespace tv::backup
