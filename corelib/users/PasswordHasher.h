#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tv::db {
class FbQuery;
} // namespace tv::db

namespace tv::users {

// Login passwords and badge codes are stored as a deterministic slow hash of
// the upper-cased text, so that the password-only login and the uniqueness
// check still find a user by equality: argon2id with the installation's salt
// (kept in the main database). The stored form is the marker followed by
// upper-case hex, which UPPER() in SQL leaves unchanged.
class PasswordHasher final
{
public:
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;
    // Above OWASP's argon2id minimum (19 MiB, two passes); one hash takes
    // well under a tenth of a second, and every guess costs an attacker the same.
    static constexpr unsigned long long kOpsLimit = 2;
    static constexpr std::size_t kMemLimit = 32u * 1024u * 1024u;

    // salt: exactly kSaltBytes bytes.
    explicit PasswordHasher(QByteArray salt);

    // The stored form of a password; empty for an empty password or when
    // hashing failed (out of memory).
    QString hash(const QString& password) const;

    // Whether a stored value is a hash (otherwise it is an older clear password).
    static bool isHash(const QString& stored);
    static QString marker();

    // The installation's salt from the main database; a database that has
    // none yet gets a fresh one. Throws db::FbError on database errors,
    // util::AppError for a damaged salt or without libsodium.
    static PasswordHasher forDatabase(db::FbQuery& query);

    // Salt written as 32 hex digits; nullopt when it is not that.
    static std::optional<QByteArray> saltFromHex(const QString& hex);

private:
    QByteArray m_salt;
};

} // namespace tv::users
