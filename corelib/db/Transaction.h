#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace tv::db {

class Connection;

struct TransactionOptions
{
    enum class Isolation { ReadCommitted, Snapshot };
    enum class TimeoutAction { Rollback, Commit };

    bool readOnly = false;
    Isolation isolation = Isolation::ReadCommitted;
    bool wait = false;
    int lockTimeoutSeconds = 0; // with wait; 0 waits for ever
    // When above zero, an active transaction is ended this long after it started.
    int timeoutMs = 0;
    TimeoutAction timeoutAction = TimeoutAction::Rollback;
};

// A transaction on one connection. It is never left open: destroying an active
// transaction rolls it back.
class Transaction final : public QObject
{
    Q_OBJECT
public:
    explicit Transaction(Connection& connection, TransactionOptions options = {}, QObject* parent = nullptr);
    ~Transaction() override;

    Connection& connection() const { return m_connection; }
    const TransactionOptions& options() const { return m_options; }
    void setOptions(const TransactionOptions& options);

    void start();
    void commit();
    void commitRetaining();
    void rollback();
    bool isActive() const;

    std::uint32_t* handlePtr() { return &m_handle; }

Q_SIGNALS:
    // The timeout ended the transaction.
    void timedOut();

private:
    void end(bool commitWork);
    void onTimeout();
    void forgetIfStale();

    Connection& m_connection;
    TransactionOptions m_options;
    std::uint32_t m_handle = 0;
    quint64 m_generation = 0;
    QTimer m_timer;
};

} // namespace tv::db
