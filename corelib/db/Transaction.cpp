/*
 * Wraps one Firebird transaction handle on a Connection. start builds a parameter block from the
 * options, starts the transaction and records the connection's generation. The handle counts as
 * active only while that generation holds and the connection is up, so after a reconnect
 * forgetIfStale drops it without calling the server. commit and rollback share end. An optional
 * single-shot timer, started with the transaction, ends it after timeoutMs using the configured
 * action.
 */
#include "Transaction.h"

#include "Connection.h"
#include "DbError.h"
#include "Dpb.h"

#include <ibase.h>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace tv::db {

// m_handle is a std::uint32_t whose address is given to the client API, so the two types must
// match.
static_assert(std::is_same_v<isc_tr_handle, std::uint32_t>);

namespace {

// Read or write access, then snapshot or read-committed isolation with record versions, then wait
// with an optional lock timeout or no wait.
Dpb transactionBlock(const TransactionOptions& options)
{
    Dpb tpb(isc_tpb_version3);
    tpb.flag(options.readOnly ? isc_tpb_read : isc_tpb_write);
    if (options.isolation == TransactionOptions::Isolation::Snapshot) {
        tpb.flag(isc_tpb_concurrency);
    } else {
        tpb.flag(isc_tpb_read_committed).flag(isc_tpb_rec_version);
    }
    if (options.wait) {
        tpb.flag(isc_tpb_wait);
        if (options.lockTimeoutSeconds > 0)
            tpb.integer(isc_tpb_lock_timeout, options.lockTimeoutSeconds);
    } else {
        tpb.flag(isc_tpb_nowait);
    }
    return tpb;
}

} // namespace

Transaction::Transaction(Connection& connection, TransactionOptions options, QObject* parent)
    : QObject(parent)
    , m_connection(connection)
    , m_options(options)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, &Transaction::onTimeout);
}

Transaction::~Transaction()
{
    try {
        if (isActive())
            rollback();
    } catch (const DbError&) {
        // The server drops the work of a transaction whose attachment goes.
    }
}

void Transaction::setOptions(const TransactionOptions& options)
{
    m_options = options;
}

bool Transaction::isActive() const
{
    // A handle from an earlier attachment is not active even though it is non-zero.
    return m_handle != 0 && m_generation == m_connection.generation() && m_connection.isConnected();
}

void Transaction::forgetIfStale()
{
    // Stopping the timer keeps it from firing for a handle that has been forgotten.
    if (m_handle != 0 && !isActive()) {
        m_handle = 0;
        m_timer.stop();
    }
}

void Transaction::start()
{
    forgetIfStale();
    if (m_handle != 0)
        throw DbError(DbError::Kind::Usage, u"The transaction is already active"_s);
    m_connection.ensureConnected();
    const Dpb tpb = transactionBlock(m_options);
    ISC_STATUS_ARRAY status;
    isc_tr_handle handle = 0;
    if (isc_start_transaction(status, &handle, 1, m_connection.handlePtr(), tpb.size(), tpb.data()))
        m_connection.raise(status, u"Start of a transaction"_s);
    m_handle = handle;
    m_generation = m_connection.generation();
    // The timeout counts from start; commitRetaining does not restart it.
    if (m_options.timeoutMs > 0)
        m_timer.start(m_options.timeoutMs);
}

void Transaction::end(bool commitWork)
{
    forgetIfStale();
    if (m_handle == 0)
        throw DbError(DbError::Kind::Usage, u"The transaction is not active"_s);
    m_timer.stop();
    ISC_STATUS_ARRAY status;
    // Both calls take the handle by address.
    const ISC_STATUS failed =
        commitWork ? isc_commit_transaction(status, &m_handle) : isc_rollback_transaction(status, &m_handle);
    if (failed) {
        const DbError error = DbError::fromStatus(status);
        // A failed commit stays active so that the caller can roll back; a lost
        // attachment takes the transaction with it.
        if (error.isConnectionLost() || !commitWork)
            m_handle = 0;
        m_connection.raise(status, commitWork ? u"Commit"_s : u"Rollback"_s);
    }
    // Reached after a successful end, so the handle reads as inactive afterwards.
    m_handle = 0;
}

void Transaction::commit()
{
    end(true);
}

void Transaction::rollback()
{
    end(false);
}

// Commits the work but keeps the same handle and the running timer.
void Transaction::commitRetaining()
{
    forgetIfStale();
    if (m_handle == 0)
        throw DbError(DbError::Kind::Usage, u"The transaction is not active"_s);
    ISC_STATUS_ARRAY status;
    if (isc_commit_retaining(status, &m_handle))
        m_connection.raise(status, u"Commit"_s);
}

void Transaction::onTimeout()
{
    if (!isActive())
        return;
    try {
        // The options decide whether a timeout commits or rolls back.
        end(m_options.timeoutAction == TransactionOptions::TimeoutAction::Commit);
    } catch (const DbError&) {
        // A timer has no caller to report to; a commit that failed is rolled back.
        if (isActive()) {
            ISC_STATUS_ARRAY status;
            isc_rollback_transaction(status, &m_handle);
        }
        m_handle = 0;
    }
    // Emitted whether the timed end succeeded or had to fall back to a rollback.
    Q_EMIT timedOut();
}

} // namespace tv::db
