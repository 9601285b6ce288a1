/*
 * Tests the password check of TZR_Users against the program's main schema. It covers hashes in
 * PERSONEL.PASS and UPRAWNIENIA.PASS2, letter case including Polish letters, blocked users and the
 * emergency password. It also covers the permission string, logout, database errors and the
 * password salt kept in USTAWIENIA. Each test inserts rows through the fixture helpers, calls
 * CheckPassword or LoadPermissions, and checks the service's public fields.
 */
#include "UsersFixture.h"
#include "config/InstallSettings.h"
#include "db/FbError.h"
#include "util/AppError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Login : public tv::test::UsersTest
{
};

TEST_F(Login, PasswordOfPersonelLogsInWithNameDescriptionAndPermissions)
{
    const int id =
        addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"Tajne1"_s), 0, u"Technolog"_s, u"Narzędziownia"_s);
    // Thirty marks, ".,.," and then 26 commas, grant only permissions 1 and 3; the "x3010" after
    // them sets levels {3, 0, 1, 0}.
    addRights(id, u".,.,"_s + QString(26, u',') + u"x3010"_s);

    ASSERT_TRUE(m_users->CheckPassword(u"Tajne1"_s));
    EXPECT_TRUE(m_users->LoggedIn);
    EXPECT_EQ(m_users->UserId, id);
    EXPECT_EQ(m_users->Surname, u"Kowalski"_s);
    EXPECT_EQ(m_users->FullName, u"Kowalski Jan"_s);
    EXPECT_EQ(m_users->Description, u"Kowalski Jan Technolog Narzędziownia"_s);
    EXPECT_TRUE(m_users->HasPermission(1));
    EXPECT_FALSE(m_users->HasPermission(2));
    EXPECT_TRUE(m_users->HasPermission(3));
    EXPECT_FALSE(m_users->HasPermission(30));
    // Numbers outside 1 to 30 report no permission.
    EXPECT_FALSE(m_users->HasPermission(0));
    EXPECT_FALSE(m_users->HasPermission(31));
    EXPECT_EQ(m_users->Levels, (std::array<int, 4>{3, 0, 1, 0}));
    // The check leaves the fixture's transaction inactive after it is done.
    EXPECT_FALSE(m_transaction->isActive());
}

TEST_F(Login, AlternativePasswordOfUprawnieniaLogsThatUserIn)
{
    const int other = addPerson(u"Nowak"_s, u"Anna"_s, hashOf(u"inne"_s));
    const int id = addPerson(u"Wiśniewski"_s, u"Piotr"_s, hashOf(u"pierwsze"_s));
    addRights(other, u"."_s);
    // The second person's alternative PASS2 hash, not the first person's, matches; its nine dots
    // grant 1 to 9 and refuse 10.
    addRights(id, u"........."_s, hashOf(u"KOD-0042"_s));

    ASSERT_TRUE(m_users->CheckPassword(u"kod-0042"_s));
    EXPECT_EQ(m_users->UserId, id);
    EXPECT_EQ(m_users->FullName, u"Wiśniewski Piotr"_s);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(m_users->HasPermission(n)) << n;
    EXPECT_FALSE(m_users->HasPermission(10));
}

// throughPass2 chooses whether the "blok" hash goes into PASS2 instead of PASS; blocked is the
// ZABLOKOWANY value stored for the person.
struct BlockedCase
{
    const char* name;
    bool throughPass2;
    int blocked;
};

class BlockedUser : public tv::test::UsersTest, public ::testing::WithParamInterface<BlockedCase>
{
};

TEST_P(BlockedUser, IsRefusedAndLeftLoggedOut)
{
    const BlockedCase& c = GetParam();
    const int id = addPerson(u"Zieliński"_s, u"Adam"_s,
                             c.throughPass2 ? QVariant() : QVariant(hashOf(u"blok"_s)), c.blocked);
    // Thirty dots would grant every permission, so an unblocked login would pass; a refusal here
    // comes from the blocked mark.
    addRights(id, QString(30, u'.'), c.throughPass2 ? QVariant(hashOf(u"blok"_s)) : QVariant());
    // Someone else is logged in first: the refusal logs them out.
    m_users->LoggedIn = true;
    // A name and full permissions are set in advance so the test can see that the refusal clears
    // them.
    m_users->FullName = u"ktoś"_s;
    m_users->Permissions.fill(true);

    EXPECT_FALSE(m_users->CheckPassword(u"BLOK"_s));
    EXPECT_FALSE(m_users->LoggedIn);
    EXPECT_TRUE(m_users->FullName.isEmpty());
    EXPECT_FALSE(m_users->HasPermission(1));
}

// Both ZABLOKOWANY values, 1 and 2, refuse on both paths, giving four cases named by their first
// field.
INSTANTIATE_TEST_SUITE_P(BothPaths, BlockedUser,
                         ::testing::Values(BlockedCase{"pass_blocked", false, 1},
                                           BlockedCase{"pass2_blocked", true, 1},
                                           BlockedCase{"pass_other_mark", false, 2},
                                           BlockedCase{"pass2_other_mark", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Login, PolishLettersIgnoreLetterCase)
{
    const int id = addPerson(u"Żółć"_s, u"Łucja"_s, hashOf(u"ZAŻÓŁĆ"_s));
    EXPECT_TRUE(m_users->CheckPassword(u"zażółć"_s));
    EXPECT_EQ(m_users->UserId, id);
    EXPECT_TRUE(m_users->CheckPassword(u"ZaŻóŁć"_s));
    // Dropping the accents gives another password, which fails.
    EXPECT_FALSE(m_users->CheckPassword(u"zazolc"_s));
}

TEST_F(Login, WrongOrEmptyPasswordFails)
{
    addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"dobre"_s));
    EXPECT_FALSE(m_users->CheckPassword(u"złe"_s));
    // An empty password fails even though a person exists.
    EXPECT_FALSE(m_users->CheckPassword(QString()));
    EXPECT_FALSE(m_users->LoggedIn);
}

TEST_F(Login, StoredHashTypedAsPasswordDoesNotLogIn)
{
    const QString hash = hashOf(u"dobre"_s);
    addPerson(u"Kowalski"_s, u"Jan"_s, hash);
    // The hash is stored in PASS and in PASS2; typing the hash itself, in either case, must fail
    // on both.
    addRights(1, QString(), hash);
    EXPECT_FALSE(m_users->CheckPassword(hash));
    EXPECT_FALSE(m_users->CheckPassword(hash.toLower()));
}

TEST_F(Login, TextOutsideWindows1250NeverMatches)
{
    addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"dobre"_s));
    // A character that Windows-1250 cannot hold makes the text fail, even after a correct prefix.
    EXPECT_FALSE(m_users->CheckPassword(u"dobre\U0001F600"_s));
}

TEST_F(Login, LoadPermissionsKeepsTheCallersTransactionOpen)
{
    const int id = addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"dobre"_s));
    addRights(id, u"..,"_s);
    // LoadPermissions run inside the caller's started transaction leaves it active; "..," grants 2
    // and refuses 3.
    m_transaction->start();
    m_users->LoadPermissions(id);
    EXPECT_TRUE(m_transaction->isActive());
    EXPECT_TRUE(m_users->HasPermission(2));
    EXPECT_FALSE(m_users->HasPermission(3));
    m_transaction->rollback();
    // After the rollback, an unknown id loads no permissions and does not leave a transaction
    // open.
    m_users->LoadPermissions(id + 100);
    EXPECT_FALSE(m_transaction->isActive());
    EXPECT_FALSE(m_users->HasPermission(1));
}

TEST_F(Login, UserWithoutPermissionRowHasNone)
{
    addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"dobre"_s));
    // A person with no UPRAWNIENIA row can log in but has no permission and all levels zero.
    ASSERT_TRUE(m_users->CheckPassword(u"dobre"_s));
    for (int n = 1; n <= 30; ++n)
        EXPECT_FALSE(m_users->HasPermission(n)) << n;
    EXPECT_EQ(m_users->Levels, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(Login, EmergencyPasswordInAnyLetterCase)
{
    // The emergency password is set through InstallSettings, and only its hash is placed in the
    // configuration.
    tv::config::InstallSettings settings(m_files.filePath(u"tervana.conf"_s));
    ASSERT_TRUE(settings.setEmergencyPassword(u"Awaria-Ż1"_s));
    m_config.EmergencyPassword = settings.emergencyPasswordHash();
    // These levels are copied into Levels when the emergency password logs in.
    m_users->EmergencyLevels = {1, 2, 3, 4};

    ASSERT_TRUE(m_users->CheckPassword(u"aWARIA-ż1"_s));
    EXPECT_TRUE(m_users->LoggedIn);
    EXPECT_EQ(m_users->Surname, u"Hasło AWARYJNE"_s);
    EXPECT_EQ(m_users->FullName, u"Hasło AWARYJNE"_s);
    EXPECT_EQ(m_users->Description, u"Hasło AWARYJNE"_s);
    for (int n = 1; n <= 30; ++n)
        EXPECT_TRUE(m_users->HasPermission(n)) << n;
    EXPECT_EQ(m_users->Levels, (std::array<int, 4>{1, 2, 3, 4}));

    m_users->Logout();
    // With EmergencyDisabled set, the same password no longer logs in.
    m_users->EmergencyDisabled = true;
    EXPECT_FALSE(m_users->CheckPassword(u"Awaria-Ż1"_s));
    EXPECT_FALSE(m_users->LoggedIn);
}

TEST_F(Login, EmptyEmergencyPasswordNeverMatches)
{
    // With no emergency hash, neither empty nor blank input matches; with a hash set, empty input
    // still fails.
    m_config.EmergencyPassword.clear();
    EXPECT_FALSE(m_users->CheckPassword(QString()));
    EXPECT_FALSE(m_users->CheckPassword(u" "_s));
    EXPECT_FALSE(m_users->LoggedIn);

    tv::config::InstallSettings settings(m_files.filePath(u"tervana.conf"_s));
    ASSERT_TRUE(settings.setEmergencyPassword(u"awaria"_s));
    m_config.EmergencyPassword = settings.emergencyPasswordHash();
    EXPECT_FALSE(m_users->CheckPassword(QString()));
    EXPECT_FALSE(m_users->LoggedIn);
}

TEST_F(Login, LogoutClearsEverything)
{
    const int id = addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"dobre"_s));
    // The "x9999" levels let the test see that Logout resets them to zero.
    addRights(id, QString(30, u'.') + u"x9999"_s);
    ASSERT_TRUE(m_users->CheckPassword(u"dobre"_s));
    m_users->Logout();
    EXPECT_FALSE(m_users->LoggedIn);
    EXPECT_EQ(m_users->UserId, 0);
    EXPECT_TRUE(m_users->Surname.isEmpty());
    EXPECT_TRUE(m_users->FullName.isEmpty());
    EXPECT_TRUE(m_users->Description.isEmpty());
    EXPECT_FALSE(m_users->HasPermission(1));
    EXPECT_EQ(m_users->Levels, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(Login, DatabaseErrorsReachTheCaller)
{
    addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"dobre"_s));
    // Without UPRAWNIENIA the lookup raises FbError, and the earlier login state must already be
    // cleared when it propagates.
    m_db->exec(u"drop table UPRAWNIENIA"_s);
    m_users->LoggedIn = true;
    m_users->Permissions.fill(true);
    EXPECT_THROW(m_users->CheckPassword(u"złe"_s), tv::db::FbError);
    EXPECT_FALSE(m_users->LoggedIn);
    EXPECT_FALSE(m_users->HasPermission(1));
    // A null MainQuery is also reported as FbError.
    m_config.MainQuery = nullptr;
    EXPECT_THROW(m_users->CheckPassword(u"dobre"_s), tv::db::FbError);
}

TEST_F(Login, OlderDatabaseWithoutSaltGetsOneAndKeepsIt)
{
    // Emptying USTAWIENIA removes the salt; the first hashOf then stores a new one of 32 hex
    // digits, that is 16 bytes, and the second hash matching the first shows it was kept.
    m_db->exec(u"delete from USTAWIENIA"_s);
    const QString first = hashOf(u"dobre"_s);
    const QString salt =
        tv::test::selectValue(other(), u"select WARTOSC from USTAWIENIA where KLUCZ = 'PASS_SALT'"_s)
            .toString();
    EXPECT_EQ(salt.size(), 32);
    EXPECT_EQ(hashOf(u"dobre"_s), first);
    addPerson(u"Kowalski"_s, u"Jan"_s, first);
    EXPECT_TRUE(m_users->CheckPassword(u"DOBRE"_s));
}

TEST_F(Login, DamagedSaltIsAnErrorThatLogsOut)
{
    // "xyz" is not 32 hex digits, so the stored salt cannot be read.
    m_db->exec(u"update USTAWIENIA set WARTOSC = 'xyz' where KLUCZ = 'PASS_SALT'"_s);
    m_users->LoggedIn = true;
    m_users->Permissions.fill(true);
    try {
        m_users->CheckPassword(u"dobre"_s);
        FAIL() << "a damaged salt was accepted";
    } catch (const tv::db::FbError&) {
        FAIL() << "not a database error";
    } catch (const tv::util::AppError& e) {
        EXPECT_EQ(e.message(), u"Sól haseł zapisana w bazie danych jest uszkodzona."_s);
    }
    EXPECT_FALSE(m_users->LoggedIn);
    EXPECT_FALSE(m_users->HasPermission(1));
}

TEST_F(Login, WithoutTheMainDatabaseTheMessageIsTheProgramsPolishOne)
{
    // With no main database query the FbError carries the program's Polish message.
    m_config.MainQuery = nullptr;
    try {
        m_users->CheckPassword(u"dobre"_s);
        FAIL() << "no error without a database";
    } catch (const tv::db::FbError& e) {
        EXPECT_EQ(e.message(), u"Brak połączenia z bazą danych."_s);
    }
}

} // namespace
