/*
 * Wraps one client-library transaction handle on an FbConnection; a non-zero handle is what makes
 * it active. start() opens it with a parameter block built from the current options. The four
 * finishing calls all go through finish(), which emits aboutToEnd before a full end and ended
 * after it. An optional idle rollback pairs a single-shot timer with an elapsed clock: touch()
 * records each use, and onTimeout() either re-arms for the remaining time or rolls back. The
 * object registers with its connection when built and unregisters when destroyed.
 */
#include "FbTransaction.h"

#include "FbConnection.h"
#include "FbError.h"
#include "FbParamBlock.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

// Flags go in a fixed order: access mode, then isolation (read committed adds its record-version
// choice), then wait mode. A lock timeout is added only when waiting and above 0.
QByteArray buildTpb(const FbTransactionOptions& options)
{
    FbParamBlock tpb(isc_tpb_version3);
    tpb.flag(options.readOnly ? isc_tpb_read : isc_tpb_write);
    switch (options.isolation) {
    case FbTransactionOptions::Isolation::ReadCommitted:
        tpb.flag(isc_tpb_read_committed);
        tpb.flag(options.recordVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version);
        break;
    case FbTransactionOptions::Isolation::Snapshot:
        tpb.flag(isc_tpb_concurrency);
        break;
    case FbTransactionOptions::Isolation::SnapshotTableStability:
        tpb.flag(isc_tpb_consistency);
        break;
    }
    tpb.flag(options.wait ? isc_tpb_wait : isc_tpb_nowait);
    if (options.wait && options.lockTimeoutSeconds > 0)
        tpb.integer(isc_tpb_lock_timeout, options.lockTimeoutSeconds);
    return QByteArray(tpb.data(), tpb.size());
}

} // namespace

FbTransaction::FbTransaction(FbConnection& connection, FbTransactionOptions options, QObject* parent)
    : QObject(parent), m_connection(connection), m_options(options)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FbTransaction::onTimeout);
    m_connection.registerTransaction(this);
}

FbTransaction::~FbTransaction()
{
    // No exception may leave the destructor, so a failed rollback is caught and unregistering
    // still happens.
    if (isActive()) {
        try {
            rollback();
        } catch (const FbError&) {
            // Nothing more can be done for a transaction whose attachment failed.
        }
    }
    m_connection.unregisterTransaction(this);
}

void FbTransaction::setOptions(const FbTransactionOptions& options)
{
    m_options = options;
}

void FbTransaction::setReadOnly(bool readOnly)
{
    m_options.readOnly = readOnly;
}

void FbTransaction::start()
{
    if (isActive())
        throw FbError(u"Transakcja jest już aktywna."_s);
    // Reconnects only when there is a database name to reconnect to; otherwise a lost connection
    // fails the connected check below.
    if (m_connection.isLost() && !m_connection.databaseName().isEmpty())
        m_connection.reconnect();
    if (!m_connection.isConnected())
        throw FbError::notConnected();

    const QByteArray tpb = buildTpb(m_options);
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(m_connection);
    isc_start_transaction(status, &m_handle, 1, m_connection.handlePtr(), int(tpb.size()), tpb.constData());
    m_connection.checkStatus(status);
    touch();
    Q_EMIT started();
}

void FbTransaction::commit()
{
    finish(true, false);
}

void FbTransaction::commitRetaining()
{
    finish(true, true);
}

void FbTransaction::rollback()
{
    finish(false, false);
}

void FbTransaction::rollbackRetaining()
{
    finish(false, true);
}

void FbTransaction::finish(bool commit, bool retaining)
{
    if (!isActive())
        throw FbError(u"Transakcja nie jest aktywna."_s);
    // Retaining calls keep the transaction open, so only a full end asks listeners to close their
    // cursors first.
    if (!retaining) {
        Q_EMIT aboutToEnd();
        if (!isActive()) // the attachment went while a cursor finished
            throw FbError(u"Transakcja nie jest aktywna."_s);
    }
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(m_connection);
    if (commit && retaining)
        isc_commit_retaining(status, &m_handle);
    else if (commit)
        isc_commit_transaction(status, &m_handle);
    else if (retaining)
        isc_rollback_retaining(status, &m_handle);
    else
        isc_rollback_transaction(status, &m_handle);
    m_connection.checkStatus(status);
    // A retaining call keeps the handle and counts as a use; a full end stops the idle timer and
    // announces ended.
    if (retaining) {
        touch();
        return;
    }
    m_timer.stop();
    Q_EMIT ended();
}

void FbTransaction::setRollbackOnTimeout(int milliseconds)
{
    // Negative values become 0 (off), and the running timer is stopped so that a new limit counts
    // from now.
    m_timeoutMs = qMax(0, milliseconds);
    m_timer.stop();
    if (m_timeoutMs > 0 && isActive())
        touch();
}

void FbTransaction::touch()
{
    if (m_timeoutMs <= 0 || !isActive())
        return;
    // Every fetched row touches: re-arming the timer each time would cost more than the row.
    m_lastUse.start();
    if (!m_timer.isActive())
        m_timer.start(m_timeoutMs);
}

// Only clears the handle, with no client call, which makes isActive() false; ended is emitted only
// when a handle was held.
void FbTransaction::forget()
{
    m_timer.stop();
    if (m_handle == 0)
        return;
    m_handle = 0;
    Q_EMIT ended();
}

void FbTransaction::onTimeout()
{
    if (!isActive())
        return;
    // The timer may have been armed long before the last touch. For example, a 60000 ms limit last
    // touched 45000 ms ago re-arms for the remaining 15000 ms.
    if (const qint64 idle = m_lastUse.elapsed(); idle < m_timeoutMs) {
        m_timer.start(int(m_timeoutMs - idle));
        return;
    }
    // If the rollback fails, the handle is dropped anyway; timedOut is emitted in either case.
    try {
        rollback();
    } catch (const FbError&) {
        forget();
    }
    Q_EMIT timedOut();
}

} // namespace tv::db
