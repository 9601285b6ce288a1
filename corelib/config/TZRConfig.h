#pragma once

#include "config/ConfigHost.h"
#include "ini/IniFile.h"

#include <QString>
#include <QStringList>

namespace tv::db {
class FbConnection;
class FbQuery;
} // namespace tv::db

namespace tv::config {

// The program's configuration: a few values the data module supplies at
// start become the folders, settings files and regional formats (Prepare);
// in the single-station variant it also opens the three local databases.
// A plain holder filled by the data module, so its values are public and
// carry their designed names. Folder values end with "/".
class TZRConfig final
{
    Q_DISABLE_COPY_MOVE(TZRConfig)

public:
    TZRConfig() = default;

    // Set by the data module before Prepare.
    QString AppTitle;
    int ProgramDbVersion = 0;
    bool ServerMode = false;
    QString SubFolder;         // "quorixsoft/tvk5/" or "quorixsoft/tvk51s/"; empty: program folder
    QString EmergencyPassword; // argon2id hash from the installation settings; empty: off
    // Database login from the installation settings, used by every attach.
    QString DatabaseUser;
    QString DatabasePassword;
    db::FbConnection* MainDb = nullptr;
    db::FbQuery* MainQuery = nullptr;
    db::FbConnection* PhotoDb = nullptr;
    db::FbQuery* PhotoQuery = nullptr;
    db::FbConnection* FileDb = nullptr;
    db::FbQuery* FileQuery = nullptr;
    bool UsePhotoDb = false;
    bool UseFileDb = false;
    QString ServerIniName;  // "serwer.ini" when left empty
    QString ServerOverride; // used as ServerPath instead of reading the server INI
    // The running program; Prepare takes the real one when empty (tests set it).
    QString ProgramFile;

    // Filled by Prepare.
    QString UserFolder;
    QString LocalDbFolder;
    QString BinFolder;
    QString FactoryFolder;
    QString ReportFolder;
    QString ExeBaseName;
    ini::IniFile StationIni;
    ini::IniFile LayoutIni;
    QString TempFolder;
    ini::IniFile ServerIni;
    QString ServerPath;
    QStringList InfoLines;

    // Set by the login window.
    int FoundDbVersion = 0;
    bool Connected = false;

    // Where the window-side steps go; without one they are only logged.
    void setHost(ConfigHost* host) { m_host = host; }
    ConfigHost* host() const { return m_host; }

    void Prepare();
    // Opens fileName and the photo and file databases from LocalDbFolder;
    // true when every database in use is open.
    bool OpenLocalDatabases(const QString& fileName);

    QString programFolder() const;

private:
    void message(const QString& text);
    void checkLibraries(const QString& programFolder);
    void writeProjectInfo(const QString& programFolder);
    bool openLocal(db::FbConnection* connection, const QString& fileName, const QString& title);

    ConfigHost* m_host = nullptr;
};

} // namespace tv::config
