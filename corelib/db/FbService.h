#pragma once

#include "FbHandles.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tv::db {

// One attachment to a Firebird service manager: "service_mgr" runs in the
// embedded engine of this process, "host:service_mgr" on that server. Only
// the backup and restore of Firebird's own tool are asked of it. Errors
// throw FbError.
class FbService final
{
    Q_DISABLE_COPY_MOVE(FbService)

public:
    FbService() = default;
    ~FbService(); // detaches

    // The service manager for a database name as the program attaches it
    // ("host:/path" or a local path), and the path that manager opens.
    static QString managerFor(const QString& databaseName);
    static QString pathOnServer(const QString& databaseName);

    void attach(const QString& managerName, const QString& user, const QString& password);
    // The backup of a database the manager opens, handed to us as a stream
    // ("stdout") instead of a file on the manager's side: poll() returns it.
    void startBackupToStream(const QString& pathOnServer);
    // The backup of a database into a file that the manager writes itself.
    void startBackupToFile(const QString& pathOnServer, const QString& backupFile);
    // A restore of a backup file into a new database file; poll() returns
    // the tool's text lines.
    void startRestore(const QString& backupFile, const QString& databaseFile);
    // Waits up to a second for output of the running service and appends it.
    // False once the service has ended; its failure throws.
    bool poll(QByteArray& output);
    // Leaves a service still running to finish on its own, its output unread.
    void detach();

    bool isAttached() const { return m_handle != 0; }

private:
    void start(const QByteArray& request, char outputItem);

    SvcHandle m_handle = 0;
    QString m_name;
    char m_outputItem = 0;
};

} // namespace tv::db
