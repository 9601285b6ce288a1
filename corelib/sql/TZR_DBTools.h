#pragma once

#include "DbToolsHost.h"
#include "MysysSql.h"

#include <QString>

namespace tv::db {
class FbConnection;
class FbQuery;
} // namespace tv::db

namespace tv::sql {

// Where server-mode databases live and how to log in to them. Filled from
// the configuration (ServerPath, the server INI file, the installation's
// database login) before the first OpenDatabase.
struct ServerSettings
{
    QString serverPath;    // prefix put before each file name, e.g. "localhost:/srv/tervana/"
    QString serverIniPath; // full path of the server INI file, shown in the error window
    QString user;
    QString password;
};

// Opening of server-mode databases and the database version check.
class TZR_DBTools final
{
public:
    TZR_DBTools() = default;

    void setServerSettings(const ServerSettings& settings) { m_settings = settings; }
    const ServerSettings& serverSettings() const { return m_settings; }
    // Not owned; null: warnings on the diagnostic output instead of windows.
    void setHost(DbToolsHost* host) { m_host = host; }

    // Disconnects, attaches ServerPath + fileName. On an error: the database
    // error window ("Brak połączenia z bazą danych", the note as subtitle),
    // then asks the application to terminate and answers false.
    bool OpenDatabase(db::FbConnection& connection, const QString& fileName, const QString& note);

    // Reads KVER row 555 (-1 when missing or unreadable); when it differs
    // from programDbVersion shows "Niezgodny numer wersjii bazy danych !  ".
    // Answers the version found, for the configuration's FoundDbVersion.
    int CheckDatabaseVersion(db::FbQuery& mainQuery, int programDbVersion);

    // Shows the script in the update window, modally, for the user to run on
    // the query. Always false: the caller ends the program afterwards.
    bool RunUpdateScript(db::FbQuery& query, const QStringList& script, const QString& title);

private:
    ServerSettings m_settings;
    DbToolsHost* m_host = nullptr;
    MysysSql m_sql;
};

} // namespace tv::sql
