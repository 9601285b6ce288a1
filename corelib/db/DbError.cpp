/*
 * `DbError` is the data-access exception, carrying a kind, message, SQL code and Firebird codes.
 * `fromStatus` collects every gds code from a status vector and builds the message line by line
 * with `fb_interpret`. `isConnectionLost` checks those codes against a fixed list of network and
 * shutdown codes.
 */
#include "DbError.h"

#include "text/Win1250.h"

#include <ibase.h>

#include <algorithm>
#include <array>

namespace tv::db {

DbError::DbError(Kind kind, const QString& message, long sqlCode, QList<long> gdsCodes)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_message(message)
    , m_sqlCode(sqlCode)
    , m_gdsCodes(std::move(gdsCodes))
{
}

DbError DbError::fromStatus(const std::intptr_t* status, const QString& context)
{
    QList<long> codes;
    // Walk the vector for every isc_arg_gds entry; other arguments are skipped by kind.
    for (const std::intptr_t* p = status; *p != isc_arg_end;) {
        // A cstring argument takes two slots, its length and its pointer. Every other argument
        // kind takes one.
        const long arg = *p++;
        if (arg == isc_arg_gds) {
            codes.append(*p++);
        } else if (arg == isc_arg_cstring) {
            p += 2;
        } else if (arg == isc_arg_end) {
            break;
        } else {
            ++p;
        }
    }

    QStringList lines;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    // `fb_interpret` advances `cursor` and gives one message line per call.
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        lines.append(text::fromWin1250(buffer)); // parameters come in the connection charset
    QString message = lines.join(u'\n');
    // A context of "orders.fdb" turns a message "X" into "orders.fdb:\nX".
    if (!context.isEmpty())
        message = context + u":\n" + message;

    const long sqlCode = isc_sqlcode(status);
    return DbError(Kind::Server, message, sqlCode, codes);
}

bool DbError::isConnectionLostCode(long gdsCode)
{
    static constexpr std::array<long, 7> kLost = {
        isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
        isc_conn_lost,     isc_att_shutdown, isc_shutdown,
    };
    return std::find(kLost.begin(), kLost.end(), gdsCode) != kLost.end();
}

bool DbError::isConnectionLost() const
{
    // Errors of kind Encoding or Usage never count as a lost connection.
    return m_kind == Kind::Server && std::any_of(m_gdsCodes.begin(), m_gdsCodes.end(), isConnectionLostCode);
}

} // namespace tv::db
