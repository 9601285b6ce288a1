#pragma once

#include <QString>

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
// The file holds a secret, so it is kept at mode 0600 and nothing here logs.
class InstallSettings final
{
public:
    static QString defaultFileName();

    explicit InstallSettings(const QString& fileName = defaultFileName());

    const QString& fileName() const { return m_fileName; }

    // A missing file gives the defaults (single station, no user, no
    // emergency password). A file others may read is tightened to 0600.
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

    const QString& emergencyPasswordHash() const { return m_emergencyHash; }
    // Hashes the password (upper-cased, like every login password); an empty
    // one switches the emergency login off. False when hashing failed.
    bool setEmergencyPassword(const QString& password);

    // Whether a typed password is the emergency password, in any letter case.
    // An empty hash or password never matches.
    static bool emergencyPasswordMatches(const QString& hash, const QString& password);

private:
    QString m_fileName;
    bool m_serverMode = false;
    QString m_databaseUser;
    QString m_databasePassword;
    QString m_emergencyHash;
};

} // namespace tv::config
