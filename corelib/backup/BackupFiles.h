#pragma once

#include <QString>
#include <functional>

namespace tv::backup {

// Firebird's own backup and restore through the service manager.
namespace BackupFiles {

// Told how far the work is; false asks it to stop.
using GoOn = std::function<bool(qint64 bytesDone)>;

// Writes the backup of a database (a local path, or "host:/path" taken on
// that server) into file and flushes it to disk; checksum, when given, gets
// its BLAKE2b-512 (Checksum). The snapshot makes it consistent while others write. False when
// goOn stopped it (the file is then left for the caller to remove); a
// failure throws db::FbError, a file failure util::AppError.
bool backupTo(const QString& databaseName, const QString& user, const QString& password, const QString& file,
              const GoOn& goOn, QByteArray* checksum = nullptr);

// Restores a backup file into a new database file on the embedded engine.
// False when goOn stopped it (the new file is then removed); a failure
// throws db::FbError.
bool restore(const QString& backupFile, const QString& databaseFile, const QString& user, const GoOn& goOn);

// Reads every row and every blob of every table of a database; throws
// db::FbError when something cannot be read. Returns the rows read.
qint64 readEverything(const QString& databaseFile, const QString& user);

// The allocated size of a database in bytes (pages times page size).
qint64 allocatedSize(const QString& databaseName, const QString& user, const QString& password);

// The embedded engine's user: it checks no password.
inline const QString kLocalUser = QStringLiteral("SYSDBA");

} // namespace BackupFiles
} // namespace tv::backup
