/*
 * Holds who is logged in and what they may do, and drives logging in. CheckPassword tries the
 * emergency password first and then the database; a database match fills the identity fields and
 * calls LoadPermissions, which reads the user's string from UPRAWNIENIA and decodes it into
 * Permissions and Levels. Login gets the password from the remembered file, the on-screen keyboard
 * or the dialog, all through the optional UsersHost. Every database step goes through mainQuery,
 * so it fails with FbError::notConnected while the configuration has no MainQuery.
 */
#include "TZR_Users.h"

#include "DatabaseLogin.h"
#include "RememberedPassword.h"
#include "SecretBox.h"
#include "UsersHost.h"
#include "config/InstallSettings.h"
#include "config/TZRConfig.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/MysysSql.h"
#include "util/AppError.h"

using namespace Qt::StringLiterals;

namespace tv::users {

namespace {

const QString kEmergencyName = u"Hasło AWARYJNE"_s;
const QString kWrongPassword = u"Hasło nieprawidłowe ! "_s;

db::FbQuery& mainQuery(const config::TZRConfig& config)
{
    if (!config.MainQuery)
        throw db::FbError::notConnected();
    return *config.MainQuery;
}

} // namespace

TZR_Users::TZR_Users(config::TZRConfig& config) : m_config(config) {}

bool TZR_Users::CheckPassword(const QString& password)
{
    // An empty password is never compared, so a cancelled dialog cannot match an empty emergency
    // password or a database row.
    if (password.isEmpty())
        return false;
    // Short-circuits: when the emergency password matches, the database is not queried at all.
    return emergencyLogin(password) || databaseLogin(password);
}

bool TZR_Users::emergencyLogin(const QString& password)
{
    // EmergencyDisabled blocks the emergency login even for a matching password; the comparison
    // itself is left to InstallSettings.
    if (EmergencyDisabled ||
        !config::InstallSettings::emergencyPasswordMatches(m_config.EmergencyPassword, password))
        return false;
    // The emergency user gets id 0, every permission and the EmergencyLevels set up by the data
    // module.
    LoggedIn = true;
    UserId = 0;
    Surname = kEmergencyName;
    FullName = kEmergencyName;
    Description = kEmergencyName;
    Permissions.fill(true);
    Levels = EmergencyLevels;
    return true;
}

bool TZR_Users::databaseLogin(const QString& password)
{
    std::optional<PersonnelRecord> person;
    // AppError also catches its subclass db::FbError, so a connection or query failure logs out
    // before it is rethrown.
    try {
        person = DatabaseLogin(mainQuery(m_config)).find(password);
    } catch (const util::AppError&) {
        // Whoever was logged in before must not keep their rights.
        Logout();
        throw;
    }
    // A wrong password also clears the previous user, so it never leaves someone else logged in.
    if (!person) {
        Logout();
        return false;
    }
    LoggedIn = true;
    UserId = person->id;
    Surname = person->surname;
    // For example, surname "Nowak" and first name "Jan" give "Nowak Jan", and Description appends
    // the function and department, each after a space.
    FullName = person->surname + u' ' + person->firstName;
    Description = FullName + u' ' + person->function + u' ' + person->department;
    LoadPermissions(UserId);
    return true;
}

void TZR_Users::Logout()
{
    LoggedIn = false;
    UserId = 0;
    Surname.clear();
    FullName.clear();
    Description.clear();
    Permissions.fill(false);
    Levels.fill(0);
}

void TZR_Users::LoadPermissions(int userId)
{
    db::FbQuery& query = mainQuery(m_config);
    // The read joins a transaction already running; one it had to start
    // itself is ended again, so a login leaves nothing open.
    const bool wasActive = query.transaction().isActive();
    sql::MysysSql sql;
    // Reads the permission string of the row whose idusera equals userId and decodes it into
    // permissions and levels.
    const PermissionString decoded = PermissionString::decode(
        sql.ReadStringById(query, userId, u"idusera"_s, u"Dkey"_s, u"UPRAWNIENIA"_s));
    // Commits only a transaction this read started itself; a caller's running transaction stays
    // open.
    if (!wasActive && query.transaction().isActive())
        query.transaction().commit();
    // Assigned only after the read and the commit succeeded, so a throw leaves both arrays as they
    // were.
    Permissions = decoded.permissions;
    Levels = decoded.levels;
}

bool TZR_Users::HasPermission(int n) const
{
    // Permission numbers are 1-based: n = 1 reads Permissions[0], and 0, negatives or anything
    // above kPermissionCount give false without indexing.
    return n >= 1 && n <= kPermissionCount && Permissions[std::size_t(n - 1)];
}

QString TZR_Users::obtainPassword()
{
    // The remembered password takes precedence and needs no host.
    if (AutoLogin)
        return ReadRememberedPassword();
    if (!m_host)
        return {};
    // Keyboard input is returned as typed; only the dialog's answer is upper-cased.
    if (UseKeyboard)
        return m_host->keyboardInput(u"Podaj Hasło"_s);
    return m_host->askPassword().toUpper();
}

bool TZR_Users::Login()
{
    const QString password = obtainPassword();
    // An empty or cancelled entry gives false without the alarm box.
    if (password.isEmpty())
        return false;
    if (CheckPassword(password))
        return true;
    if (m_host) {
        m_host->showAlarm(kWrongPassword);
        // The extra alert tells that the wrong password came from the remembered file.
        if (AutoLogin)
            m_host->showAutoLoginAlert();
    }
    return false;
}

int TZR_Users::keepPick(const UserPick& pick)
{
    // An id below 1 keeps the previously picked fields, and the result is clamped to 0.
    if (pick.id >= 1) {
        PickedSurname = pick.surname;
        // The surname is cut to 255 characters before the space and the first name are added.
        PickedName = pick.surname.left(255) + u' ' + pick.name;
        PickedDetails = pick.details;
    }
    return qMax(pick.id, 0);
}

int TZR_Users::ShowUserAdmin(bool showAdminButtons)
{
    // Editing users needs the administration right, whoever asks for the buttons.
    const bool mayEdit = showAdminButtons && LoggedIn && HasPermission(1);
    return m_host ? keepPick(m_host->showUserAdmin(*this, mayEdit)) : 0;
}

int TZR_Users::PickUser(const QString& title)
{
    return m_host ? keepPick(m_host->pickUser(title)) : 0;
}

void TZR_Users::AutoLoginSettings()
{
    if (m_host)
        m_host->autoLoginSettings(AutoLogin);
}

void TZR_Users::SetProgramPermissions()
{
    static const std::array<QString, 9> names{
        u"Administracja"_s,
        u"Edycja danych"_s,
        u"Uprawnienia do kategorii Technologia"_s,
        u"Uprawnienia do kategorii Produkcja"_s,
        u"Uprawnienia do kategorii Utrzymanie ruchu"_s,
        u"Uprawnienia do kategorii Inne"_s,
        u"Uprawnienia do plików i linków poziom 1"_s,
        u"Uprawnienia do plików i linków poziom 1 i 2"_s,
        u"Dodawanie komentarzy"_s,
    };
    PermissionCount = int(names.size());
    // Reset first, so every entry past the nine copied names is empty.
    PermissionNames = {};
    std::copy(names.begin(), names.end(), PermissionNames.begin());
    DepartmentDictType = 4;
    LevelLists = {};
    PermissionInfo.clear();
    // Emergency levels are all zero, the emergency login is enabled and the dialog is used instead
    // of the keyboard; AutoLogin is left as it was.
    EmergencyLevels = {};
    EmergencyDisabled = false;
    UseKeyboard = false;
}

QString TZR_Users::RememberedPasswordFile() const
{
    // No separator is added: UserFolder "/home/u/" and ExeBaseName "prog" give "/home/u/prog.psg",
    // so UserFolder must end with one.
    return m_config.UserFolder + m_config.ExeBaseName + u".psg"_s;
}

QString TZR_Users::secretKeyFile() const
{
    return m_secretKeyFile.isEmpty() ? SecretBox::defaultKeyFile() : m_secretKeyFile;
}

QString TZR_Users::ReadRememberedPassword() const
{
    // A SecretBox for the current key file is built for each read.
    return RememberedPassword::read(RememberedPasswordFile(), SecretBox(secretKeyFile()));
}

} // namespace tv::users
