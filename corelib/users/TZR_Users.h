#pragma once

#include "users/PermissionString.h"

#include <QString>
#include <array>

namespace tv::config {
class TZRConfig;
} // namespace tv::config

namespace tv::users {

class UsersHost;
struct UserPick;

// Who is logged in and what that user may do. A user is identified by a
// password alone (PERSONEL.PASS, or UPRAWNIENIA.PASS2 such as a badge code);
// the permissions are the user's string in UPRAWNIENIA.DKEY. Works on the
// configuration's MainQuery; the windows it needs come through the host.
class TZR_Users final
{
    Q_DISABLE_COPY_MOVE(TZR_Users)

public:
    static constexpr int kPermissionCount = PermissionString::kPermissionCount;
    static constexpr int kLevelCount = PermissionString::kLevelCount;

    explicit TZR_Users(config::TZRConfig& config);

    // The logged-in user.
    bool LoggedIn = false;
    int UserId = 0;
    QString Surname;
    QString FullName;
    QString Description;
    std::array<bool, kPermissionCount> Permissions{}; // index 0 is permission 1
    std::array<int, kLevelCount> Levels{};            // index 0 is level 1

    // Set up by the data module.
    int PermissionCount = 0;
    std::array<QString, kPermissionCount> PermissionNames{};
    int DepartmentDictType = 0;
    std::array<QString, kLevelCount> LevelLists{};
    QString PermissionInfo;
    std::array<int, kLevelCount> EmergencyLevels{};
    bool EmergencyDisabled = false;
    bool UseKeyboard = false;
    bool AutoLogin = false;

    // The user last picked in a user window.
    QString PickedSurname;
    QString PickedName;
    QString PickedDetails;

    // Empty gives false; otherwise the emergency login, then the database.
    // Database errors throw db::FbError, a failed hashing util::AppError.
    bool CheckPassword(const QString& password);
    // Obtains a password (remembered, keyboard or dialog) and checks it,
    // with the alarm box on a wrong one.
    bool Login();
    void Logout();
    void LoadPermissions(int userId);
    // n is 1..30; anything else is false.
    bool HasPermission(int n) const;

    // The editing buttons only for a logged-in user with permission 1.
    int ShowUserAdmin(bool showAdminButtons);
    int PickUser(const QString& title);
    void AutoLoginSettings();

    // The nine permissions of this program.
    void SetProgramPermissions();

    // <UserFolder><program>.psg
    QString RememberedPasswordFile() const;
    QString ReadRememberedPassword() const;
    // Where the key of remembered passwords lives; SecretBox's default when empty.
    void setSecretKeyFile(const QString& fileName) { m_secretKeyFile = fileName; }
    QString secretKeyFile() const;

    void setHost(UsersHost* host) { m_host = host; }
    UsersHost* host() const { return m_host; }

private:
    bool emergencyLogin(const QString& password);
    bool databaseLogin(const QString& password);
    QString obtainPassword();
    int keepPick(const UserPick& pick);

    config::TZRConfig& m_config;
    UsersHost* m_host = nullptr;
    QString m_secretKeyFile;
};

} // namespace tv::users
