#pragma once

#include "FbCallWatch.h"
#include "FbHandles.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdint>
#include <vector>

namespace tv::db {

class FbTransaction;

// Figures of an open database, as the information windows show them.
struct FbDatabaseInfo
{
    int pageSize = 0;
    qint64 allocatedPages = 0;
    int dialect = 0;
    bool forcedWrites = false;
    int odsMajor = 0;
    int odsMinor = 0;
    qint64 sizeInBytes() const { return pageSize * allocatedPages; }
};

// One attachment to a Firebird database, always with character set WIN1250.
// Either owns its attachment (attach/create) or works inside a handle that
// someone else owns (adopt), which it never detaches.
class FbConnection final
{
    Q_DISABLE_COPY_MOVE(FbConnection)

public:
    FbConnection();
    ~FbConnection(); // rolls back open transactions and detaches an owned attachment

    // A plain file path opens in-process (embedded); "host:/path" goes to a server.
    void attach(const QString& databaseName, const QString& user, const QString& password,
                const QString& role = {});
    // Creates a new WIN1250 database with forced writes on and stays attached.
    void create(const QString& databaseName, const QString& user, const QString& password, int dialect = 3,
                int pageSize = 8192);
    // Works inside a client handle owned by the caller; reads its dialect.
    void adopt(DbHandle handle);
    // Removes the attached database file (owned attachments only); tests and
    // the installation tool clean up with it.
    void dropDatabase();
    // Rolls back open transactions; detaches an owned attachment, forgets an adopted one.
    // Never throws: a lost attachment is simply forgotten.
    void detach();
    // Detaches (ignoring errors) and attaches again with the remembered parameters.
    // Throws FbError when the database cannot be reached or the handle was adopted.
    void reconnect();

    // Seconds before a call or an attach that waits on a server is given up
    // (see FbCallWatch); taken by the next attach.
    void setTimeouts(const FbTimeouts& timeouts) { m_timeouts = timeouts; }
    const FbTimeouts& timeouts() const { return m_timeouts; }
    // A database on a server ("host:/path", "host/port:path"), not a local file.
    bool isRemote() const;
    // The watchdog gives up a call after this many seconds (from its own
    // thread); the error that call returns is reported as a lost connection.
    void noteAbandoned(int seconds) { m_abandonedAfter.store(seconds); }

    bool isConnected() const { return m_handle != 0; }
    bool ownsHandle() const { return m_owned; }
    DbHandle handle() const { return m_handle; }
    DbHandle* handlePtr() { return &m_handle; }
    int dialect() const { return m_dialect; }
    const QString& databaseName() const { return m_databaseName; }
    const QString& user() const { return m_user; }

    // Page size, allocated pages, forced writes and on-disk structure version.
    FbDatabaseInfo info();
    // Asks the server a trivial question; false when the attachment is gone.
    bool ping();

    // Increases whenever the attachment changes, so prepared statements know to re-prepare.
    quint64 generation() const { return m_generation; }
    // Called by the layer when an operation failed with a lost connection:
    // transaction and statement handles of the old attachment are forgotten.
    void markLost();
    bool isLost() const { return m_lost; }
    // Throws FbError when a client status vector holds an error; a lost
    // connection is marked first.
    void checkStatus(const intptr_t* status, const QString& context = {});

    // Transactions register themselves so detach() can end them.
    void registerTransaction(FbTransaction* transaction);
    void unregisterTransaction(FbTransaction* transaction);

private:
    void attachInternal(bool create, int dialect, int pageSize);
    void forgetTransactions();

    DbHandle m_handle = 0;
    bool m_owned = false;
    bool m_lost = false;
    int m_dialect = 3;
    quint64 m_generation = 0;
    QString m_databaseName;
    QString m_user;
    QString m_password;
    QString m_role;
    std::vector<FbTransaction*> m_transactions;
    FbTimeouts m_timeouts;
    std::atomic<int> m_abandonedAfter = 0;
};

} // namespace tv::db
