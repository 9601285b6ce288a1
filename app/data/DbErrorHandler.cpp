/*
 * Produces the message text for a database error. When a connected session has lost its server, it
 * first tries to reconnect each configured database and appends the outcome note to the message.
 * report sends that text to the sink set with setSink, or to qWarning without one.
 */
#include "DbErrorHandler.h"

#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "db/FbError.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace tv::app {

DbErrorHandler::DbErrorHandler(config::TZRConfig& config) : m_config(config) {}

const QString& DbErrorHandler::restoredNote()
{
    static const QString text =
        u"Połączenie z bazą danych zostało przywrócone. Operacja nie została wykonana - powtórz ją."_s;
    return text;
}

const QString& DbErrorHandler::notRestoredNote()
{
    static const QString text =
        u"Nie udało się przywrócić połączenia z bazą danych. Operacja nie została wykonana."_s;
    return text;
}

bool DbErrorHandler::restoreConnections()
{
    // Stays true when nothing needed reconnecting, so the restored note is shown then too.
    bool all = true;
    for (db::FbConnection* c : {m_config.MainDb, m_config.PhotoDb, m_config.FileDb}) {
        // Skips databases that are absent, still connected, or have no database name.
        if (!c || c->isConnected() || c->databaseName().isEmpty())
            continue;
        try {
            c->reconnect();
        } catch (const db::FbError& e) {
            all = false;
            // The other databases live on the same server: waiting out its
            // silence once is enough.
            if (e.isConnectionLost())
                break;
        }
    }
    return all;
}

QString DbErrorHandler::pFibErrorHandler1FIBErrorEvent(const db::FbError& error)
{
    // Reconnecting is tried only while the configuration is marked connected and the error is a
    // lost connection; any other error gives its plain message.
    if (!m_config.Connected || !error.isConnectionLost())
        return error.message();
    const bool restored = restoreConnections();
    return error.message() + u"\n\n"_s + (restored ? restoredNote() : notRestoredNote());
}

void DbErrorHandler::report(const db::FbError& error)
{
    const QString text = pFibErrorHandler1FIBErrorEvent(error);
    if (m_sink)
        m_sink(text);
    else
        qWarning().noquote() << text;
}

} // namespace tv::app
