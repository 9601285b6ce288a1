/*
 * Creates the first login of an empty installation. It makes a random password and its hash,
 * inserts a PERSONEL row holding the hash, and inserts an UPRAWNIENIA row that grants every
 * permission to the new row's ID, all in one transaction on the given connection. The overload
 * that takes a database name attaches its own connection and delegates. The password is returned
 * only after the rows are committed.
 */
#include "FirstAdministrator.h"

#include "PasswordHasher.h"
#include "PermissionString.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "util/AppError.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace tv::users {

QString FirstAdministrator::randomPassword()
{
    // Leaves out I, O, 0 and 1. With 32 symbols, each character carries 5 bits, so 16 characters
    // give 80 bits.
    static const QString alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789"_s;
    // A failed start yields an empty password, which createIfNone turns into an AppError.
    if (sodium_init() < 0)
        return {};
    QString password;
    password.reserve(kPasswordLength);
    for (int i = 0; i < kPasswordLength; ++i)
        password += alphabet.at(qsizetype(randombytes_uniform(quint32(alphabet.size()))));
    return password;
}

QString FirstAdministrator::createIfNone(db::FbConnection& mainDb)
{
    db::FbTransaction transaction(mainDb);
    db::FbQuery query(mainDb, transaction);
    const QString password = randomPassword();
    const QString hash = PasswordHasher::forDatabase(query).hash(password);
    if (password.isEmpty() || hash.isEmpty())
        throw util::AppError(u"Nie udało się utworzyć hasła administratora."_s);
    // One transaction, so a failure leaves no half-made user behind.
    try {
        query.beginFresh(u"select count(*) from PERSONEL"_s);
        query.exec();
        // Any existing row means nothing is written; the empty string tells the caller that no
        // administrator was made.
        if (query.field(0).toInt() > 0) {
            transaction.rollback();
            return {};
        }
        query.setSql(u"insert into PERSONEL (NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY) "
                     "values (:nazwisko, '', '', '', :pass, 0)"_s);
        query.param(u"nazwisko"_s).setString(u"Administrator"_s);
        query.param(u"pass"_s).setString(hash);
        query.exec();
        // The new ID is taken as the largest ID, read inside the same transaction right after the
        // insert.
        query.setSql(u"select max(ID) from PERSONEL"_s);
        query.exec();
        const int id = query.field(0).toInt();
        query.setSql(u"insert into UPRAWNIENIA (IDUSERA, DKEY) values (:idusera, :dkey)"_s);
        query.param(u"idusera"_s).setInt(id);
        // Encodes to thirty "." characters followed by "x0000".
        query.param(u"dkey"_s).setString(PermissionString::all().encode());
        query.exec();
        transaction.commit();
    } catch (const db::FbError&) {
        if (transaction.isActive())
            transaction.rollback();
        // The error is rethrown once nothing of the attempt remains.
        throw;
    }
    return password;
}

QString FirstAdministrator::createIfNone(const QString& databaseName, const QString& user,
                                         const QString& password)
{
    db::FbConnection connection;
    connection.attach(databaseName, user, password);
    return createIfNone(connection);
}

} // namespace tv::users
