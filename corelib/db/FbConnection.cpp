/*
 * Manages one Firebird attachment through its whole life. attach and create build a parameter
 * block and open a handle, adopt takes a handle the caller owns, and detach, markLost and
 * dropDatabase end it. Every change of handle raises m_generation so statements know to prepare
 * again, and registered transactions are rolled back or forgotten before their handle goes.
 * checkStatus turns client status vectors into FbError, folding in the watchdog's note of an
 * abandoned call. Client calls that can wait on a server run under an FbCallWatch.
 */
#include "FbConnection.h"

#include "FbError.h"
#include "FbParamBlock.h"
#include "FbTransaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

// isc_vax_integer reads the bytes as little-endian, whatever the host: bytes 0x00 0x20 with length
// 2 give 8192.
int readInfoInt(const char* p, int length)
{
    return int(isc_vax_integer(p, short(length)));
}

} // namespace

FbConnection::FbConnection() = default;

FbConnection::~FbConnection()
{
    // Detaching first rolls back active transactions while the handle still exists; forget then
    // runs on every registered transaction, inactive ones included.
    detach();
    for (FbTransaction* transaction : m_transactions)
        transaction->forget();
}

void FbConnection::attach(const QString& databaseName, const QString& user, const QString& password,
                          const QString& role)
{
    // Any earlier attachment and its transactions are ended before the new parameters are
    // remembered; reconnect reuses them.
    detach();
    m_databaseName = databaseName;
    m_user = user;
    m_password = password;
    m_role = role;
    // Dialect and page size matter only when creating, so 3 and 0 are placeholders here.
    attachInternal(false, 3, 0);
}

void FbConnection::create(const QString& databaseName, const QString& user, const QString& password,
                          int dialect, int pageSize)
{
    detach();
    m_databaseName = databaseName;
    m_user = user;
    m_password = password;
    // A role left from an earlier attach would otherwise reach a later reconnect.
    m_role.clear();
    attachInternal(true, dialect, pageSize);
}

void FbConnection::attachInternal(bool create, int dialect, int pageSize)
{
    FbParamBlock dpb(isc_dpb_version1);
    // The name at 315 is sent as UTF-8, and this entry tells the client so.
    dpb.string(isc_dpb_utf8_filename, {});
    // Every attachment talks WIN1250, the encoding the rest of the layer converts to and from.
    dpb.string(isc_dpb_lc_ctype, "WIN1250");
    if (!m_user.isEmpty())
        dpb.string(isc_dpb_user_name, m_user.toUtf8());
    if (!m_password.isEmpty())
        dpb.string(isc_dpb_password, m_password.toUtf8());
    if (!m_role.isEmpty())
        dpb.string(isc_dpb_sql_role_name, m_role.toUtf8());
    // A server that takes the connection but never answers is given up.
    if (isRemote() && m_timeouts.connectSeconds > 0)
        dpb.integer(isc_dpb_connect_timeout, m_timeouts.connectSeconds);
    // Dialect, page size, database character set and forced writes are creation-only settings.
    if (create) {
        dpb.integer(isc_dpb_sql_dialect, dialect);
        dpb.integer(isc_dpb_page_size, pageSize);
        dpb.string(isc_dpb_set_db_charset, "WIN1250");
        dpb.integer(isc_dpb_force_write, 1);
    }

    const QByteArray name = m_databaseName.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    // The elapsed time separates a connect time-out from a quick refusal at 324.
    QElapsedTimer waited;
    waited.start();
    if (create)
        isc_create_database(status, 0, name.constData(), &handle, dpb.size(), dpb.data(), 0);
    else
        isc_attach_database(status, 0, name.constData(), &handle, dpb.size(), dpb.data());
    // The client reports an error as status[0] == 1 with a non-zero status[1]; checkStatus uses
    // the same test. With connectSeconds 10, a rejection after 10 400 ms becomes serverSilent,
    // while one after 200 ms is thrown as it came.
    if (status[0] == 1 && status[1] != 0) {
        FbError error = FbError::fromStatus(status, m_databaseName);
        // The client reports its connect time-out as a rejected connection.
        if (isRemote() && m_timeouts.connectSeconds > 0 && error.hasCode(isc_connect_reject) &&
            waited.elapsed() >= m_timeouts.connectSeconds * 1000LL)
            throw FbError::serverSilent(m_timeouts.connectSeconds, error);
        throw error;
    }

    // State changes only after success, so a failed attach leaves m_handle 0 from the detach
    // above. The abandonment note is cleared so one left from the old attachment cannot taint the
    // first error of the new one.
    m_handle = handle;
    m_owned = true;
    m_lost = false;
    m_abandonedAfter.store(0);
    ++m_generation;
    // info() needs m_handle set, so it runs last.
    m_dialect = info().dialect;
}

void FbConnection::adopt(isc_db_handle handle)
{
    detach();
    m_handle = handle;
    m_owned = false;
    m_lost = false;
    // An empty name makes reconnect refuse this handle and makes isRemote false, so FbCallWatch
    // never watches calls on it.
    m_databaseName.clear();
    m_user.clear();
    m_password.clear();
    m_role.clear();
    ++m_generation;
    // When the dialect cannot be read, the handle is dropped rather than kept with an unknown
    // dialect, and the error goes on to the caller.
    try {
        m_dialect = info().dialect;
    } catch (...) {
        m_handle = 0;
        throw;
    }
}

void FbConnection::detach()
{
    // Rollback errors, such as those of a lost link, are swallowed here; the transaction is
    // forgotten instead, so detach does not throw.
    for (FbTransaction* transaction : m_transactions) {
        if (!transaction->isActive())
            continue;
        try {
            transaction->rollback();
        } catch (const FbError&) {
            transaction->forget();
        }
    }
    // Only an owned handle is detached on the server; an adopted one is just let go. The detach
    // status is ignored.
    if (m_handle != 0 && m_owned) {
        ISC_STATUS_ARRAY status{};
        const FbCallWatch watch(*this);
        isc_detach_database(status, &m_handle);
    }
    // The generation rises only when there was a handle, so repeated detaches do not make
    // statements prepare again.
    if (m_handle != 0)
        ++m_generation;
    m_handle = 0;
    m_owned = false;
}

void FbConnection::dropDatabase()
{
    if (m_handle == 0 || !m_owned)
        throw FbError(u"Tylko własne połączenie może usunąć bazę danych."_s);
    // Unlike detach, a failed rollback here throws and the database is not dropped.
    for (FbTransaction* transaction : m_transactions) {
        if (transaction->isActive())
            transaction->rollback();
    }
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(*this);
    isc_drop_database(status, &m_handle);
    // On failure checkStatus throws before the handle is cleared, so the attachment stays unless
    // the error marked it lost.
    checkStatus(status, m_databaseName);
    m_handle = 0;
    m_owned = false;
    ++m_generation;
}

void FbConnection::reconnect()
{
    if (m_databaseName.isEmpty())
        throw FbError(u"Połączenie przejęte od innego modułu nie może zostać odnowione."_s);
    // markLost releases the dead attachment and forgets transactions instead of rolling back over
    // a broken link.
    markLost();
    attachInternal(false, 3, 0);
}

FbDatabaseInfo FbConnection::info()
{
    static const char items[] = {isc_info_page_size,
                                 isc_info_allocation,
                                 isc_info_db_sql_dialect,
                                 isc_info_forced_writes,
                                 isc_info_ods_version,
                                 isc_info_ods_minor_version,
                                 isc_info_end};
    char buffer[256]{};
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(*this);
    // The reply is a list of entries: an item byte, a two-byte length, then the value.
    isc_database_info(status, &m_handle, short(sizeof items), items, short(sizeof buffer), buffer);
    checkStatus(status);

    FbDatabaseInfo result;
    result.dialect = 1; // databases of old versions do not answer the dialect item
    // Trace: item isc_info_page_size, length bytes 04 00, value bytes 00 20 00 00 give length 4
    // and value 8192. Unknown items are skipped by their length. The loop stops at isc_info_end or
    // at the end of the buffer.
    for (const char* p = buffer; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const char item = *p++;
        const int length = readInfoInt(p, 2);
        p += 2;
        const int value = readInfoInt(p, length);
        p += length;
        switch (item) {
        case isc_info_page_size:
            result.pageSize = value;
            break;
        case isc_info_allocation:
            result.allocatedPages = value;
            break;
        case isc_info_db_sql_dialect:
            result.dialect = value;
            break;
        case isc_info_forced_writes:
            result.forcedWrites = value != 0;
            break;
        case isc_info_ods_version:
            result.odsMajor = value;
            break;
        case isc_info_ods_minor_version:
            result.odsMinor = value;
            break;
        default:
            break;
        }
    }
    return result;
}

bool FbConnection::ping()
{
    // No handle answers false without a client call.
    if (m_handle == 0)
        return false;
    try {
        // A lost connection found here is also marked lost through checkStatus inside info().
        info();
        return true;
    } catch (const FbError&) {
        return false;
    }
}

bool FbConnection::isRemote() const
{
    // Local files are absolute paths; anything else with a colon names a host.
    return !m_databaseName.startsWith(u'/') && m_databaseName.contains(u':');
}

void FbConnection::markLost()
{
    m_lost = true;
    forgetTransactions();
    if (m_handle != 0 && m_owned) {
        // The client still keeps its side of the dead attachment; release it.
        ISC_STATUS_ARRAY status{};
        const FbCallWatch watch(*this);
        isc_detach_database(status, &m_handle);
    }
    // An adopted handle is cleared here without a detach, since its owner still holds it.
    m_handle = 0;
    ++m_generation;
}

void FbConnection::checkStatus(const intptr_t* status, const QString& context)
{
    if (status[0] != 1 || status[1] == 0)
        return;
    FbError error = FbError::fromStatus(status, context);
    // exchange(0) reads and clears the note, so it shapes one error only. A note of 30 wraps the
    // error in serverSilent, which adds isc_network_error when needed, so the next check marks the
    // connection lost.
    if (const int seconds = m_abandonedAfter.exchange(0); seconds > 0)
        error = FbError::serverSilent(seconds, error);
    if (error.isConnectionLost())
        markLost();
    throw error;
}

void FbConnection::forgetTransactions()
{
    for (FbTransaction* transaction : m_transactions)
        transaction->forget();
}

void FbConnection::registerTransaction(FbTransaction* transaction)
{
    m_transactions.push_back(transaction);
}

void FbConnection::unregisterTransaction(FbTransaction* transaction)
{
    // Every entry for the transaction is removed, and one that is not there is ignored.
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), transaction),
                         m_transactions.end());
}

} // namespace tv::db
