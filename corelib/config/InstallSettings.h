#pragma once

#include <QString>

namespace tv::ini {
class IniDocument;
} // namespace tv::ini

namespace tv::config {

// The installation's own settings, in one file whose place does not depend
// on the mode: <application data>/quorixsoft/tervana.conf (see AppFolders),
// section [install]:
//   ServerMode     1 = databases on a server named in serwer.ini, 0 = single station
//   DbUser         database user of the three connections (empty: the embedded
//                  engine's own user)
//   DbPassword     its password
//   EmergencyHash  argon2id hash of the upper-cased emergency password;
//                  empty disables the emergency login
//   ServerTimeout  seconds a call may wait on a server that does not answer
//                  before it is abandoned as a lost connection (default 30)
//   ConnectTimeout the same for opening a connection (default 10)
// The file holds a secret, so it is kept at mode 0600 and nothing here logs.
class InstallSettings final
{
public:
    static QString defaultFileName();

    explicit InstallSettings(const QString& fileName = defaultFileName());

    const QString& fileName() const { return m_fileName; }

    static constexpr int DefaultServerTimeout = 30;
    static constexpr int DefaultConnectTimeout = 10;
    static constexpr int MaxTimeout = 3600;

    // A missing file gives the defaults (single station, no user, no
    // emergency password). A file others may read is tightened to 0600.
    // A file that exists but cannot be read, or holds something other than
    // these settings, is refused (false, error names the file and the
    // reason): guessing would start a server station on empty local data.
    bool load(QString* error = nullptr);
    // Creates the folder when needed; the file is never readable by others,
    // not even while it is written.
    bool save(QString* error = nullptr);

    bool serverMode() const { return m_serverMode; }
    void setServerMode(bool on) { m_serverMode = on; }
    const QString& databaseUser() const { return m_databaseUser; }
    void setDatabaseUser(const QString& user) { m_databaseUser = user; }
    const QString& databasePassword() const { return m_databasePassword; }
    void setDatabasePassword(const QString& password) { m_databasePassword = password; }

    int serverTimeout() const { return m_serverTimeout; }
    void setServerTimeout(int seconds) { m_serverTimeout = seconds; }
    int connectTimeout() const { return m_connectTimeout; }
    void setConnectTimeout(int seconds) { m_connectTimeout = seconds; }

    const QString& emergencyPasswordHash() const { return m_emergencyHash; }
    // Hashes the password (upper-cased, like every login password); an empty
    // one switches the emergency login off. False when hashing failed.
    bool setEmergencyPassword(const QString& password);

    // Whether a typed password is the emergency password, in any letter case.
    // An empty hash or password never matches.
    static bool emergencyPasswordMatches(const QString& hash, const QString& password);

private:
    static bool checkLines(const ini::IniDocument& doc, QString* why);
    bool readValues(const ini::IniDocument& doc, QString* why);

    QString m_fileName;
    bool m_serverMode = false;
    QString m_databaseUser;
    QString m_databasePassword;
    QString m_emergencyHash;
    int m_serverTimeout = DefaultServerTimeout;
    int m_connectTimeout = DefaultConnectTimeout;
};

} // namespace tv::config
