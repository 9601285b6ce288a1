/*
 * Drives one DSQL statement through the client API. setText stores the text. prepare allocates a
 * handle on the current attachment, prepares in the active transaction, describes output and input
 * columns into two FbSqlda, and reads the statement type. execute encodes values with
 * codec::encode, runs the statement and, for a select, opens the cursor and fetches the first row,
 * which fetch decodes with codec::decode. A handle counts as alive only while the connection's
 * generation matches the one recorded at allocation, so after a reconnect it is allocated and
 * prepared again.
 */
#include "FbStatement.h"

#include "FbConnection.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "FbValueCodec.h"
#include "text/Win1250.h"

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

int readInt(const char* p, int length)
{
    // isc_vax_integer reads a little-endian integer of the given byte length.
    return int(isc_vax_integer(p, short(length)));
}

} // namespace

FbStatement::FbStatement(FbConnection& connection, FbTransaction& transaction)
    : m_connection(connection), m_transaction(transaction)
{
}

FbStatement::~FbStatement()
{
    free(DSQL_drop);
}

bool FbStatement::isAlive() const
{
    return m_handle != 0 && m_generation == m_connection.generation();
}

void FbStatement::free(unsigned short option)
{
    // A handle from an earlier attachment is never passed to the server.
    if (isAlive()) {
        ISC_STATUS_ARRAY status{};
        const FbCallWatch watch(m_connection);
        isc_dsql_free_statement(status, &m_handle, option);
    }
    // After a drop, or when the handle was already dead, everything resets. Close and unprepare on
    // a live handle keep the handle for reuse.
    if (option == DSQL_drop || !isAlive()) {
        m_handle = 0;
        m_prepared = false;
        m_open = false;
        m_eof = true;
    }
}

void FbStatement::setText(const QString& serverSql)
{
    unprepare();
    m_text = serverSql;
}

void FbStatement::unprepare()
{
    closeCursor();
    if (isAlive())
        free(DSQL_unprepare);
    m_prepared = false;
}

void FbStatement::closeCursor()
{
    // The server cursor is freed only when open; the local flags and row are reset in every case.
    if (m_open)
        free(DSQL_close);
    m_open = false;
    m_eof = true;
    m_row.clear();
}

void FbStatement::requireTransaction()
{
    // Throws before any server call is made.
    if (!m_transaction.isActive())
        throw FbError(u"Transakcja nie jest aktywna."_s);
    m_transaction.touch();
}

bool FbStatement::returnsRows() const
{
    return m_statementType == isc_info_sql_stmt_select || m_statementType == isc_info_sql_stmt_select_for_upd;
}

void FbStatement::prepare(const QString& context)
{
    if (isPrepared())
        return;
    if (!m_connection.isConnected())
        throw FbError::notConnected();
    requireTransaction();
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(m_connection);
    // A dead handle is zeroed and allocated again, and the new generation makes isAlive() hold
    // until the next reconnect.
    if (!isAlive()) {
        m_handle = 0;
        isc_dsql_allocate_statement(status, m_connection.handlePtr(), &m_handle);
        m_connection.checkStatus(status);
        m_generation = m_connection.generation();
    }
    // The text is sent as Windows-1250; a character it cannot encode throws instead of being sent
    // altered.
    const std::optional<QByteArray> text = text::toWin1250(m_text);
    if (!text)
        throw FbError::unencodable(u"SQL"_s, m_text);

    m_out.reserve(16);
    isc_dsql_prepare(status, m_transaction.handlePtr(), &m_handle, 0, text->constData(),
                     static_cast<unsigned short>(m_connection.dialect()), m_out.get());
    m_connection.checkStatus(status, context);
    // The first prepare has room for 16 columns. If the server reports more, for example 20, the
    // descriptor grows to 20 and is described again.
    if (m_out.count() > m_out.capacity()) {
        m_out.reserve(m_out.count());
        isc_dsql_describe(status, &m_handle, SQLDA_VERSION1, m_out.get());
        m_connection.checkStatus(status);
    }
    // Slots are laid out only after the final describe, because reserve() resets the descriptors.
    m_out.allocateData();
    m_fields.clear();
    for (int i = 0; i < m_out.count(); ++i)
        m_fields.push_back(codec::describe(m_out.var(i)));

    m_in.reserve(8);
    // The input side repeats the same grow-and-describe step, starting at 8 markers.
    isc_dsql_describe_bind(status, &m_handle, SQLDA_VERSION1, m_in.get());
    m_connection.checkStatus(status);
    if (m_in.count() > m_in.capacity()) {
        m_in.reserve(m_in.count());
        isc_dsql_describe_bind(status, &m_handle, SQLDA_VERSION1, m_in.get());
        m_connection.checkStatus(status);
    }
    m_inTypes.clear();
    // Saved because each bind restores sqltype from here before encoding.
    for (int i = 0; i < m_in.count(); ++i)
        m_inTypes.push_back(m_in.var(i).sqltype);
    readStatementType();
    m_prepared = true;
}

void FbStatement::readStatementType()
{
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16]{};
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(m_connection);
    isc_dsql_sql_info(status, &m_handle, sizeof items, items, sizeof buffer, buffer);
    m_connection.checkStatus(status);
    // The reply is the item, a two-byte length, then the value. Any other reply gives 0, which
    // returnsRows() treats as not a select.
    m_statementType = buffer[0] == isc_info_sql_stmt_type ? readInt(buffer + 3, readInt(buffer + 1, 2)) : 0;
}

void FbStatement::bind(const std::vector<QVariant>& values, const std::vector<QString>& names)
{
    const int count = m_in.count();
    if (count != int(values.size()))
        throw FbError(u"Polecenie ma %1 parametrów, a podano %2."_s.arg(count).arg(values.size()));
    m_inStorage.resize(size_t(count));
    m_inNulls.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        const size_t at = size_t(i);
        XSQLVAR& var = m_in.var(i);
        var.sqltype = m_inTypes[at];
        // An unnamed marker is named by its 1-based position in messages: the third "?" is "3".
        const QString name = at < names.size() && !names[at].isEmpty() ? names[at] : QString::number(i + 1);
        codec::encode(var, m_inTypes[at], values[at], name, m_inStorage[at], m_inNulls[at], m_connection,
                      m_transaction);
    }
}

void FbStatement::execute(const std::vector<QVariant>& values, const std::vector<QString>& names,
                          const QString& context)
{
    // Closes any cursor left by an earlier run before executing again.
    closeCursor();
    prepare(context);
    bind(values, names);
    ISC_STATUS_ARRAY status{};
    // A non-select with output columns, such as a procedure call or RETURNING, gets its one row
    // from the execute call itself into m_out.
    const bool singleton = !returnsRows() && m_out.count() > 0;
    {
        const FbCallWatch watch(m_connection);
        isc_dsql_execute2(status, m_transaction.handlePtr(), &m_handle, SQLDA_VERSION1,
                          m_in.count() > 0 ? m_in.get() : nullptr, singleton ? m_out.get() : nullptr);
    }
    m_connection.checkStatus(status, context);
    if (returnsRows()) {
        m_open = true;
        fetch();
    } else if (singleton) {
        // A procedure or RETURNING gives its one row at once.
        m_eof = false;
        if (m_decodeRows)
            decodeRow();
    }
}

void FbStatement::fetch()
{
    m_transaction.touch();
    ISC_STATUS_ARRAY status{};
    ISC_STATUS rc = 0;
    {
        const FbCallWatch watch(m_connection);
        rc = isc_dsql_fetch(status, &m_handle, SQLDA_VERSION1, m_out.get());
    }
    // 100 is the end-of-cursor result: eof is set and the row cleared without a status check.
    if (rc == 100) {
        setEof();
        return;
    }
    m_connection.checkStatus(status);
    m_eof = false;
    if (m_decodeRows)
        decodeRow();
}

void FbStatement::decodeRow()
{
    m_row.resize(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_row[i] =
            codec::decode(m_out.var(int(i)), m_fields[i].type, m_connection, m_transaction, m_fetchBlobs);
}

int FbStatement::rowsAffected() const
{
    // A dead handle or any failed query gives 0 rather than throwing. The handle is copied because
    // the method is const.
    if (!isAlive())
        return 0;
    const char items[] = {isc_info_sql_records};
    char buffer[64]{};
    ISC_STATUS_ARRAY status{};
    auto handle = m_handle;
    const FbCallWatch watch(m_connection);
    isc_dsql_sql_info(status, &handle, sizeof items, items, sizeof buffer, buffer);
    if ((status[0] == 1 && status[1] != 0) || buffer[0] != isc_info_sql_records)
        return 0;
    int total = 0;
    // Each entry is an item, a two-byte length and a value; only insert, update and delete counts
    // are summed. An update of 3 rows and a delete of 2 give 5.
    for (const char* p = buffer + 3; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const char item = *p++;
        const int length = readInt(p, 2);
        p += 2;
        const int value = readInt(p, length);
        p += length;
        if (item == isc_info_req_insert_count || item == isc_info_req_update_count ||
            item == isc_info_req_delete_count)
            total += value;
    }
    return total;
}

QString FbStatement::plan()
{
    const char items[] = {isc_info_sql_get_plan};
    QByteArray buffer(16384, '\0');
    ISC_STATUS_ARRAY status{};
    const FbCallWatch watch(m_connection);
    isc_dsql_sql_info(status, &m_handle, sizeof items, items, short(buffer.size()), buffer.data());
    m_connection.checkStatus(status);
    if (buffer[0] != isc_info_sql_get_plan)
        return {};
    const int length = readInt(buffer.constData() + 1, 2);
    // The plan follows a three-byte header; it is decoded from Windows-1250 and trimmed.
    return text::fromWin1250(buffer.mid(3, length)).trimmed();
}

} // namespace tv::db
