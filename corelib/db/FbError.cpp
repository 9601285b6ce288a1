/*
 * Builds the layer's FbError. fromStatus walks a client status vector twice: once to collect error
 * codes for classification, once through fb_interpret for message lines decoded from Windows-1250,
 * and it adds the sqlcode. The other factories make errors that no status vector produced.
 * isConnectionLost compares the collected codes with a fixed list of network and shutdown codes.
 */
#include "FbError.h"

#include "text/Win1250.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

// Codes meaning the attachment is gone: network failures and shutdowns.
constexpr std::array<long, 10> LostConnectionCodes = {
    isc_network_error, isc_net_read_err, isc_net_write_err,   isc_lost_db_connection, isc_conn_lost,
    isc_shutdown,      isc_att_shutdown, isc_net_connect_err, isc_shutinprog,         isc_net_lookup_err};

} // namespace

FbError::FbError(QString message, int sqlCode, std::vector<long> gdsCodes)
    : AppError(std::move(message)), m_sqlCode(sqlCode), m_gdsCodes(std::move(gdsCodes))
{
}

FbError FbError::fromStatus(const intptr_t* status, const QString& context)
{
    std::vector<long> codes;
    // Walk the vector collecting every error code (isc_arg_gds entries).
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        const ISC_STATUS value = *p++;
        if (kind == isc_arg_gds && value != 0)
            codes.push_back(long(value));
        if (kind == isc_arg_cstring)
            ++p; // length, then pointer
    }

    QStringList lines;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    // fb_interpret advances the cursor and returns the length of each line it writes; it returns 0
    // when no message is left.
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        lines << text::fromWin1250(buffer);
    QString message = lines.join(u'\n');
    // With a context, the message reads "context:" followed by the client's lines on the next
    // line.
    if (!context.isEmpty())
        message = context + u":\n" + message;
    const int sqlCode = int(isc_sqlcode(status));
    return FbError(message, sqlCode, std::move(codes));
}

FbError FbError::unencodable(const QString& fieldName, const QString& text)
{
    FbError error(text::unencodableMessage(fieldName, text));
    error.m_unencodable = true;
    return error;
}

FbError FbError::serverSilent(int seconds, const FbError& clientError)
{
    std::vector<long> codes = clientError.gdsCodes();
    // Prepending isc_network_error makes isConnectionLost true and primaryCode that code; an error
    // already lost keeps its codes unchanged.
    if (!clientError.isConnectionLost())
        codes.insert(codes.begin(), isc_network_error);
    return FbError(
        u"Serwer bazy danych nie odpowiada od %1 s - połączenie zostało przerwane."_s.arg(seconds) + u'\n' +
            clientError.message(),
        clientError.sqlCode(), std::move(codes));
}

FbError FbError::notConnected()
{
    return FbError(u"Brak połączenia z bazą danych."_s);
}

long FbError::primaryCode() const
{
    return m_gdsCodes.empty() ? 0 : m_gdsCodes.front();
}

bool FbError::hasCode(long gdsCode) const
{
    return std::find(m_gdsCodes.begin(), m_gdsCodes.end(), gdsCode) != m_gdsCodes.end();
}

bool FbError::isConnectionLost() const
{
    // True when any collected code is one of the ten lost-connection codes.
    return std::any_of(m_gdsCodes.begin(), m_gdsCodes.end(), [](long code) {
        return std::find(LostConnectionCodes.begin(), LostConnectionCodes.end(), code) !=
               LostConnectionCodes.end();
    });
}

} // namespace tv::db
