#pragma once

#include <QString>
#include <optional>

namespace tv::db {
class FbQuery;
} // namespace tv::db

namespace tv::users {

class PasswordHasher;

// The personnel record a password belongs to.
struct PersonnelRecord
{
    int id = 0;
    QString surname;    // NAZWISKO
    QString firstName;  // IMIE
    QString function;   // FUNKCJA
    QString department; // WYDZIAL
};

// Finds the user of a password: first PERSONEL.PASS, then the alternative
// password UPRAWNIENIA.PASS2; blocked users are refused on both. Passwords
// are compared as hashes; a clear password left by an older installation
// that matches is replaced by its hash on the way. Database errors throw
// db::FbError, a failed hashing util::AppError.
class DatabaseLogin final
{
public:
    explicit DatabaseLogin(db::FbQuery& query);

    std::optional<PersonnelRecord> find(const QString& password);

    // Replaces clear passwords equal (in upper case) to password by hash in
    // both tables; returns the number of rows changed.
    int upgradeClearPasswords(const QString& password, const QString& hash);

private:
    std::optional<PersonnelRecord> findByPass(const QString& hash);
    std::optional<PersonnelRecord> findByPass2(const QString& hash);
    std::optional<PersonnelRecord> readPerson(bool requireActive);
    int upgrade(const QString& table, const QString& column, const QString& clear, const QString& hash);

    db::FbQuery& m_query;
};

} // namespace tv::users
