/*
 * Manages one Firebird attachment, either attached by name and owned, or adopted from a handle
 * that is never detached here. `connect` builds a parameter block from the stored params and reads
 * the SQL dialect once attached. `disconnect` detaches only owned attachments. Every change of
 * attachment increments `m_generation`. `raise` turns a status vector into a `DbError`, and on a
 * lost-connection code it drops the attachment and marks it lost. `ensureConnected` then
 * reattaches an owned attachment but refuses a lost adopted one.
 */
#include "Connection.h"

#include "DbError.h"
#include "Dpb.h"

#include <ibase.h>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace tv::db {

// Fails the build if `Handle` differs from the client's handle type, so `handlePtr()` can go
// straight to the API.
static_assert(std::is_same_v<isc_db_handle, Connection::Handle>);

namespace {

// An empty user falls back to SYSDBA. Password and role are added only when set. The charset is
// always WIN1250, which matches the `fromWin1250` decoding of server messages in
// `DbError::fromStatus`.
Dpb attachBlock(const ConnectionParams& params)
{
    Dpb dpb(isc_dpb_version1);
    const QString user = params.user.isEmpty() ? u"SYSDBA"_s : params.user;
    dpb.string(isc_dpb_user_name, user.toUtf8());
    if (!params.password.isEmpty())
        dpb.string(isc_dpb_password, params.password.toUtf8());
    if (!params.role.isEmpty())
        dpb.string(isc_dpb_sql_role_name, params.role.toUtf8());
    dpb.string(isc_dpb_lc_ctype, "WIN1250");
    return dpb;
}

// Throws a Usage error before any client call is made. The name is passed in the local 8-bit
// encoding.
QByteArray fileName(const ConnectionParams& params)
{
    if (params.databaseName.isEmpty())
        throw DbError(DbError::Kind::Usage, u"No database name given"_s);
    return params.databaseName.toLocal8Bit();
}

} // namespace

Connection::Connection(ConnectionParams params)
    : m_params(std::move(params))
{
}

Connection::~Connection()
{
    try {
        disconnect();
    } catch (const DbError&) {
        // Nothing more can be done for an attachment that will not detach.
    }
}

void Connection::setParams(const ConnectionParams& params)
{
    m_params = params;
}

void Connection::setDatabaseName(const QString& name)
{
    m_params.databaseName = name;
}

void Connection::connect()
{
    // A no-op while attached, so params changed through `setParams` take effect only after a
    // `disconnect`.
    if (isConnected())
        return;
    const QByteArray name = fileName(m_params);
    const Dpb dpb = attachBlock(m_params);
    ISC_STATUS_ARRAY status;
    // The attach writes into a local handle, so a failed attach leaves `m_handle`, `m_owned` and
    // `m_lost` as they were.
    isc_db_handle handle = 0;
    if (isc_attach_database(status, 0, name.constData(), &handle, dpb.size(), dpb.data()))
        throw DbError::fromStatus(status, m_params.databaseName);
    m_handle = handle;
    m_owned = true;
    m_lost = false;
    ++m_generation;
    // Must come after `m_handle` is set, because `info()` throws while not connected.
    readDialect();
}

void Connection::disconnect()
{
    if (!isConnected()) {
        // Even when nothing is attached, a remembered lost state is cleared.
        m_lost = false;
        return;
    }
    const bool owned = m_owned;
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = m_handle;
    // The state is cleared before detaching, so the object is disconnected even if the detach then
    // throws.
    m_handle = 0;
    m_owned = false;
    m_lost = false;
    ++m_generation;
    // Adopted handles are never detached. A lost-connection error from detach is swallowed,
    // because the attachment is gone either way.
    if (owned && isc_detach_database(status, &handle)) {
        const DbError error = DbError::fromStatus(status);
        if (!error.isConnectionLost())
            throw error;
    }
}

void Connection::adopt(Handle handle)
{
    // Detaches any owned attachment first, and this can throw. The zero check comes after it, so a
    // rejected handle still leaves the object disconnected.
    disconnect();
    if (handle == 0)
        throw DbError(DbError::Kind::Usage, u"No database handle to adopt"_s);
    m_handle = handle;
    m_owned = false;
    m_lost = false;
    ++m_generation;
    readDialect();
}

void Connection::ensureConnected()
{
    if (isConnected())
        return;
    // Only a lost adopted attachment is refused. A lost owned attachment, or one never made, is
    // attached again through `connect`.
    if (m_lost && m_lostWasAdopted)
        throw DbError(DbError::Kind::Usage, u"The connection to the database was lost"_s);
    connect();
}

void Connection::raise(const std::intptr_t* status, const QString& context)
{
    DbError error = DbError::fromStatus(status, context);
    if (error.isConnectionLost())
        dropLostAttachment();
    throw error;
}

void Connection::dropLostAttachment()
{
    if (!isConnected())
        return;
    if (m_owned) {
        // Frees the client side of the dead attachment; its error is expected.
        ISC_STATUS_ARRAY status;
        isc_db_handle handle = m_handle;
        // The detach status is ignored, since a dead attachment is expected to report an error.
        isc_detach_database(status, &handle);
    }
    // The owner of an adopted handle must reattach; we cannot.
    m_lostWasAdopted = !m_owned;
    m_handle = 0;
    m_owned = false;
    m_lost = true;
    ++m_generation;
}

DatabaseInfo Connection::info()
{
    if (!isConnected())
        throw DbError(DbError::Kind::Usage, u"Not connected to a database"_s);
    // The request list must end with `isc_info_end`.
    const char items[] = {isc_info_page_size, isc_info_allocation, isc_info_forced_writes,
                          isc_info_db_sql_dialect, isc_info_end};
    char buffer[128];
    ISC_STATUS_ARRAY status;
    if (isc_database_info(status, &m_handle, sizeof items, items, sizeof buffer, buffer))
        raise(status);

    DatabaseInfo info;
    // Each result item is one tag byte, a two-byte little-endian length and that many value bytes.
    // For a tag with length 4, the value comes from the next four bytes and `p` advances 7.
    // Unknown tags are skipped by their length. The loop stops at `isc_info_end` or at the
    // buffer's end.
    for (const char* p = buffer; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const char item = *p++;
        const short length = static_cast<short>(isc_vax_integer(p, 2));
        p += 2;
        const qint64 value = isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(p), length);
        p += length;
        switch (item) {
        case isc_info_page_size:
            info.pageSize = static_cast<int>(value);
            break;
        case isc_info_allocation:
            info.allocatedPages = value;
            break;
        case isc_info_forced_writes:
            info.forcedWrites = value != 0;
            break;
        case isc_info_db_sql_dialect:
            info.sqlDialect = static_cast<int>(value);
            break;
        default:
            break;
        }
    }
    return info;
}

void Connection::readDialect()
{
    m_dialect = info().sqlDialect;
}

// Creates the database with the attach parameters plus dialect, page size, forced writes and
// WIN1250 as its default charset. The new attachment is detached straight away, so the caller
// connects separately.
void Connection::createDatabase(const ConnectionParams& params, const CreateOptions& options)
{
    const QByteArray name = fileName(params);
    Dpb dpb = attachBlock(params);
    dpb.integer(isc_dpb_sql_dialect, options.sqlDialect)
        .integer(isc_dpb_page_size, options.pageSize)
        .integer(isc_dpb_force_write, 1)
        .string(isc_dpb_set_db_charset, "WIN1250");
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = 0;
    if (isc_create_database(status, 0, name.constData(), &handle, dpb.size(), dpb.data(), 0))
        throw DbError::fromStatus(status, params.databaseName);
    isc_detach_database(status, &handle);
}

} // namespace tv::db
