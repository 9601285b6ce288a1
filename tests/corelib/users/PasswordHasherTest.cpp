/*
 * Tests PasswordHasher: a hash depends only on the text, ignoring letter case, and on the
 * installation salt. Its stored form is uppercase and recognised by isHash, and saltFromHex takes
 * only 32 hex digits.
 */
#include "users/PasswordHasher.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::users::PasswordHasher;

namespace {

// A salt of kSaltBytes copies of one byte; different fill bytes stand for different installations.
QByteArray salt(char fill)
{
    return QByteArray(PasswordHasher::kSaltBytes, fill);
}

TEST(PasswordHasher, SameTextSameSaltGivesTheSameHash)
{
    const PasswordHasher hasher(salt('\x11'));
    const QString first = hasher.hash(u"Tajne123"_s);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(hasher.hash(u"Tajne123"_s), first);
    EXPECT_NE(hasher.hash(u"Tajne124"_s), first);
}

TEST(PasswordHasher, LetterCaseDoesNotMatterPolishLettersIncluded)
{
    const PasswordHasher hasher(salt('\x22'));
    const QString upper = hasher.hash(u"ZAŻÓŁĆ"_s);
    // Polish capitals fold to their small letters, so all three spellings give one hash.
    EXPECT_EQ(hasher.hash(u"zażółć"_s), upper);
    EXPECT_EQ(hasher.hash(u"ZaŻóŁć"_s), upper);
    // Without the accents it is another password.
    EXPECT_NE(hasher.hash(u"ZAZOLC"_s), upper);
}

TEST(PasswordHasher, AnotherInstallationSaltGivesAnotherHash)
{
    EXPECT_NE(PasswordHasher(salt('\x01')).hash(u"haslo"_s), PasswordHasher(salt('\x02')).hash(u"haslo"_s));
}

TEST(PasswordHasher, StoredFormSurvivesUpperCaseAndFitsTheColumn)
{
    const QString stored = PasswordHasher(salt('\x33')).hash(u"abc"_s);
    EXPECT_TRUE(PasswordHasher::isHash(stored));
    // The stored form is unchanged by toUpper, so it survives columns or code that uppercase it.
    EXPECT_EQ(stored.toUpper(), stored);
    // The length is the marker plus two hex digits for each of the kHashBytes bytes, and must fit
    // a 200-character column.
    EXPECT_EQ(stored.size(), PasswordHasher::marker().size() + 2 * PasswordHasher::kHashBytes);
    EXPECT_LE(stored.size(), 200);
}

TEST(PasswordHasher, EmptyPasswordHasNoHash)
{
    // An empty password gives an empty string instead of a hash.
    EXPECT_TRUE(PasswordHasher(salt('\x44')).hash(QString()).isEmpty());
}

TEST(PasswordHasher, ClearPasswordsAreNotTakenForHashes)
{
    // Plain text, an empty string and a short text ending in a dollar sign are not taken for
    // hashes.
    EXPECT_FALSE(PasswordHasher::isHash(u"TAJNE"_s));
    EXPECT_FALSE(PasswordHasher::isHash(QString()));
    EXPECT_FALSE(PasswordHasher::isHash(u"a2id1$"_s));
}

TEST(PasswordHasher, SaltFromHexAcceptsOnlyThirtyTwoHexDigits)
{
    // Thirty-two hex digits make 16 bytes, in either letter case; 30 digits, a 'g' or an empty
    // string are refused.
    const auto ok = PasswordHasher::saltFromHex(u"00112233445566778899aabbccddeeff"_s);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->toHex(), QByteArray("00112233445566778899aabbccddeeff"));
    EXPECT_TRUE(PasswordHasher::saltFromHex(u"00112233445566778899AABBCCDDEEFF"_s).has_value());
    EXPECT_FALSE(PasswordHasher::saltFromHex(u"00112233445566778899aabbccddee"_s).has_value());
    EXPECT_FALSE(PasswordHasher::saltFromHex(u"00112233445566778899aabbccddeefg"_s).has_value());
    EXPECT_FALSE(PasswordHasher::saltFromHex(QString()).has_value());
}

} // namespace
