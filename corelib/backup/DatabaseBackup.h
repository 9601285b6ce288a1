#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tv::backup {

// One database of the installation as the program attaches it.
struct BackupSource
{
    QString title;        // "bazy głównej", as the progress window names it
    QString databaseName; // a local path, or "host:/path" backed up on that server
    QString part;         // the file-name part: the database file's base name ("tvk5")
};

// Backs up the installation's databases with Firebird's own backup into one
// folder: one file per database named by the moment (BackupSet), each read
// back by a restore into a temporary database that is then read through and
// removed, and a file of their checksums. A file appears under its final
// name only once it has been read back; a cancel or a failure removes every
// file of the set.
class DatabaseBackup final
{
public:
    enum class Phase
    {
        Copy, // done and expected are bytes
        Check // done is the size of the database being restored, expected 0
    };
    struct Progress
    {
        int index = 0; // 0-based, of count
        int count = 0;
        QString title;
        Phase phase = Phase::Copy;
        qint64 done = 0;
        qint64 expected = 0;
    };
    // False asks the backup to stop.
    using ProgressFn = std::function<bool(const Progress&)>;

    enum class Outcome
    {
        Done,
        Cancelled,
        Failed
    };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QStringList files; // the final files, when done
        QString message;   // what the user reads, Polish
    };

    // user and password log in to the databases' service manager.
    DatabaseBackup(QList<BackupSource> sources, QString user, QString password);

    // Each finished, cancelled or failed backup is told here (the event log).
    void setJournal(std::function<void(const QString& event)> journal) { m_journal = std::move(journal); }

    Result run(const QString& folder, const QDateTime& stamp, bool automatic,
               const ProgressFn& progress = {});

    QStringList parts() const;

    // Where a set is written and read back before its files take their
    // names: a hidden folder beside them, removed at the end.
    static QString workFolder(const QString& folder, const QDateTime& stamp);

private:
    // Removes made and the work folder unless the backup is done; tells the journal.
    Result finish(Result result, const QStringList& made, const QString& work);

    QList<BackupSource> m_sources;
    QString m_user;
    QString m_password;
    std::function<void(const QString&)> m_journal;
};

} // namespace tv::backup
