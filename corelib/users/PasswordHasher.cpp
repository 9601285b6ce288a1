/*
 * Produces the stored form of a password: argon2id over the upper-cased UTF-8 text with the
 * installation's salt, written as hex behind a marker. The salt is kept as hex in a row of the
 * settings table. forDatabase reads it, or stores a fresh random salt when there is none, and
 * falls back to the stored salt when its own insert fails. The static asserts tie the cost limits
 * and the salt size to libsodium's constants at build time.
 */
#include "PasswordHasher.h"

#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/DatabaseDef.h"
#include "util/AppError.h"

#include <array>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace tv::users {

static_assert(PasswordHasher::kOpsLimit >= 2 && PasswordHasher::kMemLimit >= 19u * 1024u * 1024u,
              "below OWASP's argon2id minimum");
static_assert(PasswordHasher::kSaltBytes == crypto_pwhash_SALTBYTES);

namespace {

// The stored salt; nullopt when the database has none yet.
std::optional<QByteArray> readSalt(db::FbQuery& query)
{
    query.beginFresh(u"select "_s + schema::settingsValueColumn() + u" from "_s + schema::settingsTable() +
                     u" where "_s + schema::settingsKeyColumn() + u" = :klucz"_s);
    query.param(u"klucz"_s).setString(schema::passwordSaltKey());
    query.exec();
    // A missing row and an empty value both mean no salt yet.
    const QString hex = query.eof() ? QString() : query.asString(schema::settingsValueColumn());
    // Committing ends the read, so forDatabase can run its insert afterwards.
    query.transaction().commit();
    if (hex.isEmpty())
        return std::nullopt;
    const auto salt = PasswordHasher::saltFromHex(hex);
    // A damaged salt is an error rather than a reason to make a new one, because a new salt would
    // leave every stored hash unmatchable.
    if (!salt)
        throw util::AppError(u"Sól haseł zapisana w bazie danych jest uszkodzona."_s);
    return salt;
}

QByteArray randomSalt()
{
    QByteArray salt(PasswordHasher::kSaltBytes, Qt::Uninitialized);
    randombytes_buf(salt.data(), size_t(salt.size()));
    return salt;
}

} // namespace

PasswordHasher::PasswordHasher(QByteArray salt) : m_salt(std::move(salt))
{
    Q_ASSERT(m_salt.size() == kSaltBytes);
}

QString PasswordHasher::marker()
{
    return u"$A2ID1$"_s;
}

bool PasswordHasher::isHash(const QString& stored)
{
    return stored.startsWith(marker());
}

QString PasswordHasher::hash(const QString& password) const
{
    // sodium_init may be called repeatedly; it fails only if libsodium cannot start.
    if (password.isEmpty() || m_salt.size() != kSaltBytes || sodium_init() < 0)
        return {};
    // Upper-casing here is what makes letter case irrelevant at login.
    QByteArray upper = password.toUpper().toUtf8();
    std::array<unsigned char, kHashBytes> out{};
    const int rc = crypto_pwhash(out.data(), out.size(), upper.constData(), size_t(upper.size()),
                                 reinterpret_cast<const unsigned char*>(m_salt.constData()), kOpsLimit,
                                 kMemLimit, crypto_pwhash_ALG_ARGON2ID13);
    // The copy of the password is wiped whether or not hashing succeeded.
    sodium_memzero(upper.data(), size_t(upper.size()));
    if (rc != 0)
        return {};
    const QByteArray digest(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
    sodium_memzero(out.data(), out.size());
    // For example, 32 digest bytes become 64 upper-case hex digits after the 7-character marker,
    // 71 characters in all.
    return marker() + QString::fromLatin1(digest.toHex().toUpper());
}

std::optional<QByteArray> PasswordHasher::saltFromHex(const QString& hex)
{
    // 16 salt bytes need exactly 32 hex digits.
    if (hex.size() != 2 * kSaltBytes)
        return std::nullopt;
    for (const QChar c : hex) {
        // Checked first because QByteArray::fromHex skips invalid characters silently and would
        // return a shorter salt.
        if (!c.isDigit() && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F'))
            return std::nullopt;
    }
    return QByteArray::fromHex(hex.toLatin1());
}

PasswordHasher PasswordHasher::forDatabase(db::FbQuery& query)
{
    if (sodium_init() < 0)
        throw util::AppError::cryptoUnavailable();
    if (const auto salt = readSalt(query))
        return PasswordHasher(*salt);
    // A database made before salts were kept: give it one. When another
    // station stores its salt first, the insert fails and theirs is used.
    const QByteArray salt = randomSalt();
    try {
        query.runFresh(u"insert into "_s + schema::settingsTable() + u" ("_s + schema::settingsKeyColumn() +
                           u", "_s + schema::settingsValueColumn() + u") values (:klucz, :wartosc)"_s,
                       [&salt](db::FbQuery& q) {
                           q.param(u"klucz"_s).setString(schema::passwordSaltKey());
                           q.param(u"wartosc"_s).setString(QString::fromLatin1(salt.toHex()));
                       });
        return PasswordHasher(salt);
    } catch (const db::FbError&) {
        // The insert most likely failed because another station stored its salt first, so that
        // salt is read back. Any other failure is rethrown.
        if (const auto stored = readSalt(query))
            return PasswordHasher(*stored);
        throw;
    }
}

} // namespace tv::users
