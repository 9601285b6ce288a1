#pragma once

#include <QString>

namespace tv::db {
class FbConnection;
} // namespace tv::db

namespace tv::users {

// A new installation needs someone who can log in: one personnel record with
// every permission and a password drawn at random. Only the hash is stored;
// the caller shows the password once and forgets it.
class FirstAdministrator final
{
public:
    static constexpr int kPasswordLength = 16;

    // Creates the administrator on a main database that has no personnel yet
    // and returns the password; returns empty and changes nothing when
    // PERSONEL already has a row. Throws db::FbError, or util::AppError
    // when no password could be made.
    static QString createIfNone(db::FbConnection& mainDb);
    // The same on the main database of that name, attached for the call.
    static QString createIfNone(const QString& databaseName, const QString& user, const QString& password);

    // Letters and digits that cannot be mistaken for each other, upper case
    // only since passwords ignore letter case.
    static QString randomPassword();
};

} // namespace tv::users
