/*
 * Checks how CheckPassword treats passwords that older databases stored in the clear, in PASS or
 * in the alternative PASS2. A clear password matches whatever the letter case, Polish letters
 * included. The first check replaces it with its hash, even when the user is blocked. A wrong
 * password changes nothing, and later logins match against the hash.
 */
#include "UsersFixture.h"
#include "users/PasswordHasher.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::users::PasswordHasher;

namespace {

// Databases carried over from an older installation hold clear passwords.
class ClearPassword : public tv::test::UsersTest
{
};

TEST_F(ClearPassword, IsReplacedByItsHashAtTheFirstLogin)
{
    const int id = addPerson(u"Kowalski"_s, u"Jan"_s, u"tajne"_s);
    addRights(id, u"..."_s);

    // The stored "tajne" matches the upper-case entry, and after the login the column holds
    // hashOf("tajne") and no clear copy is left.
    ASSERT_TRUE(m_users->CheckPassword(u"TAJNE"_s));
    EXPECT_EQ(m_users->UserId, id);
    EXPECT_TRUE(m_users->HasPermission(3));
    EXPECT_EQ(storedPass(id), hashOf(u"tajne"_s));
    EXPECT_FALSE(heldInClear(u"tajne"_s));

    m_users->Logout();
    // The second login, in another case, matches the stored hash.
    EXPECT_TRUE(m_users->CheckPassword(u"Tajne"_s));
    EXPECT_EQ(m_users->UserId, id);
}

TEST_F(ClearPassword, PolishLettersMatchInAnyCase)
{
    const int id = addPerson(u"Żak"_s, u"Ewa"_s, u"zażółć"_s);
    ASSERT_TRUE(m_users->CheckPassword(u"ZAŻÓŁĆ"_s));
    EXPECT_EQ(m_users->UserId, id);
    EXPECT_TRUE(PasswordHasher::isHash(storedPass(id)));
    EXPECT_FALSE(heldInClear(u"zażółć"_s));
}

TEST_F(ClearPassword, AlternativePasswordIsReplacedToo)
{
    const int id = addPerson(u"Nowak"_s, u"Anna"_s, hashOf(u"główne"_s));
    addRights(id, u"."_s, u"Kod-77"_s);

    ASSERT_TRUE(m_users->CheckPassword(u"kod-77"_s));
    EXPECT_EQ(m_users->UserId, id);
    EXPECT_EQ(tv::test::selectValue(other(), u"select PASS2 from UPRAWNIENIA"_s).toString(),
              hashOf(u"KOD-77"_s));
    EXPECT_FALSE(heldInClear(u"kod-77"_s));
    m_users->Logout();
    EXPECT_TRUE(m_users->CheckPassword(u"KOD-77"_s));
}

TEST_F(ClearPassword, BlockedUserStaysRefusedButLosesTheClearText)
{
    // The final argument 1 blocks the user; the login is refused, yet the clear password is still
    // hashed.
    const int id = addPerson(u"Zieliński"_s, u"Adam"_s, u"blok"_s, 1);
    EXPECT_FALSE(m_users->CheckPassword(u"blok"_s));
    EXPECT_TRUE(PasswordHasher::isHash(storedPass(id)));
    EXPECT_FALSE(m_users->CheckPassword(u"blok"_s));
}

TEST_F(ClearPassword, WrongPasswordChangesNothing)
{
    const int id = addPerson(u"Kowalski"_s, u"Jan"_s, u"tajne"_s);
    EXPECT_FALSE(m_users->CheckPassword(u"inne"_s));
    // A failed check leaves the clear password exactly as stored.
    EXPECT_EQ(storedPass(id), u"tajne"_s);
}

// After any operation of the service no password is left in the clear,
// only those nobody has used yet.
TEST_F(ClearPassword, NoColumnHoldsAPasswordInTheClearAfterLogins)
{
    const int a = addPerson(u"A"_s, u"a"_s, u"pierwsze"_s);
    const int b = addPerson(u"B"_s, u"b"_s, hashOf(u"drugie"_s));
    // Person c has no main password and logs in only through the hashed PASS2.
    const int c = addPerson(u"C"_s, u"c"_s, QVariant());
    addRights(a, u".."_s);
    addRights(b, u"..."_s, u"trzecie"_s);
    addRights(c, u"...."_s, hashOf(u"czwarte"_s));

    // The four logins cover a clear PASS, a hashed PASS, a clear PASS2 and a hashed PASS2, each in
    // a different letter case.
    for (const QString& password : {u"PIERWSZE"_s, u"drugie"_s, u"Trzecie"_s, u"czwarte"_s}) {
        EXPECT_TRUE(m_users->CheckPassword(password)) << password.toStdString();
        m_users->Logout();
    }
    for (const QString& password : {u"pierwsze"_s, u"drugie"_s, u"trzecie"_s, u"czwarte"_s})
        EXPECT_FALSE(heldInClear(password)) << password.toStdString();
}

} // namespace
