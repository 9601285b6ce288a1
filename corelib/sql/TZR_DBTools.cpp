/*
 * Database tools that report through an optional host. OpenDatabase attaches to serverPath plus
 * fileName; on failure it shows the error window and ends the program. CheckDatabaseVersion
 * compares the stored version with the program's and reports a mismatch. RunUpdateScript hands the
 * script to the host's window. Without a host, each one writes to qWarning instead, and
 * OpenDatabase quits the event loop.
 */
#include "TZR_DBTools.h"

#include "db/FbConnection.h"
#include "db/FbError.h"

#include <QCoreApplication>
#include <QDebug>

using namespace Qt::StringLiterals;

namespace tv::sql {

bool TZR_DBTools::OpenDatabase(db::FbConnection& connection, const QString& fileName, const QString& note)
{
    // Detached first, so a reused connection does not stay on an earlier database when the new
    // attach fails.
    connection.detach();
    // serverPath is prefixed as it stands; no separator is added.
    const QString name = m_settings.serverPath + fileName;
    try {
        connection.attach(name, m_settings.user, m_settings.password);
        return true;
    } catch (const db::FbError& e) {
        const DbErrorDialogArgs args{
            u"Brak połączenia z bazą danych"_s, note, m_settings.serverIniPath, name, e.message(), 2};
        if (m_host) {
            m_host->centreOnScreen();
            m_host->showDatabaseError(args);
            m_host->terminate();
        } else {
            qWarning().noquote() << args.title << args.databaseName << args.errorText;
            QCoreApplication::quit();
        }
        return false;
    }
}

int TZR_DBTools::CheckDatabaseVersion(db::FbQuery& mainQuery, int programDbVersion)
{
    // Reads column nrv of Kver row 555. A missing row or a database error gives -1, which is
    // reported as a mismatch unless programDbVersion is itself -1.
    const int found = m_sql.ReadIntById(mainQuery, 555, u"nrv"_s, u"Kver"_s);
    if (found != programDbVersion) {
        const QString text = u"Niezgodny numer wersjii bazy danych !  "_s;
        if (m_host)
            m_host->showMessage(text, 2);
        else
            qWarning().noquote() << text;
    }
    return found;
}

bool TZR_DBTools::RunUpdateScript(db::FbQuery& query, const QStringList& script, const QString& title)
{
    if (m_host)
        m_host->showUpdateWindow(query, script, title);
    else
        qWarning().noquote() << title << u"- no update window to show the script"_s;
    // Answers false whether or not a host showed the window.
    return false;
}

} // namespace tv::sql
