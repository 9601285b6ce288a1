#pragma once

#include "FbHandles.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tv::db {

class FbConnection;

// How a transaction sees other transactions' work and waits for locks.
// The default is what the windows were built on: read committed with
// record versions (readers never wait for writers), read-write, and no wait
// on lock conflicts (an update conflict is reported at once instead of
// freezing the window).
struct FbTransactionOptions
{
    enum class Isolation
    {
        ReadCommitted,
        Snapshot,
        SnapshotTableStability
    };

    bool readOnly = false;
    Isolation isolation = Isolation::ReadCommitted;
    bool recordVersion = true; // read committed only
    bool wait = false;
    int lockTimeoutSeconds = 0; // with wait: 0 waits for ever
};

// A transaction on one connection. Several queries may share it.
class FbTransaction final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FbTransaction)

public:
    explicit FbTransaction(FbConnection& connection, FbTransactionOptions options = {},
                           QObject* parent = nullptr);
    ~FbTransaction() override; // rolls back when active

    FbConnection& connection() const { return m_connection; }
    const FbTransactionOptions& options() const { return m_options; }
    void setOptions(const FbTransactionOptions& options); // takes effect at the next start()
    void setReadOnly(bool readOnly);

    // Starts; reconnects first when the connection was lost and can be restored.
    void start();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    bool isActive() const { return m_handle != 0; }

    // With a timeout, an active transaction left idle that long is rolled back
    // (the uncommitted work is dropped), so a forgotten window never holds one open.
    // 0 switches it off. Every use through a query restarts the count.
    void setRollbackOnTimeout(int milliseconds);
    int rollbackTimeout() const { return m_timeoutMs; }
    void touch();

    TrHandle* handlePtr() { return &m_handle; }
    // The connection lost its attachment: the handle is dead, forget it.
    void forget();

Q_SIGNALS:
    void started();
    // Before a commit or rollback that ends the transaction (open cursors close with it).
    void aboutToEnd();
    void ended();
    void timedOut();

private:
    void onTimeout();
    void finish(bool commit, bool retaining);

    FbConnection& m_connection;
    FbTransactionOptions m_options;
    TrHandle m_handle = 0;
    int m_timeoutMs = 0;
    QTimer m_timer;
    QElapsedTimer m_lastUse;
};

} // namespace tv::db
