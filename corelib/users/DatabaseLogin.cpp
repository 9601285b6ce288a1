/*
 * Resolves a typed password to an active personnel record. It hashes the password with the
 * database's salt and looks for the hash in PERSONEL.PASS, then in UPRAWNIENIA.PASS2, whose
 * IDUSERA leads back to PERSONEL. Every lookup runs on the one shared query: each is begun with
 * beginFresh and committed before the next, so they must run one after another. When no PERSONEL
 * row matches, stored clear passwords equal to the upper-cased input are first replaced by the
 * hash, and the lookup is repeated.
 */
#include "DatabaseLogin.h"

#include "PasswordHasher.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "text/Win1250.h"
#include "util/AppError.h"

using namespace Qt::StringLiterals;

namespace tv::users {

DatabaseLogin::DatabaseLogin(db::FbQuery& query) : m_query(query) {}

std::optional<PersonnelRecord> DatabaseLogin::find(const QString& password)
{
    // An empty password finds nobody and never touches the database.
    if (password.isEmpty())
        return std::nullopt;
    const QString hash = PasswordHasher::forDatabase(m_query).hash(password);
    if (hash.isEmpty())
        throw util::AppError(u"Nie udało się obliczyć skrótu hasła."_s);
    if (auto person = findByPass(hash))
        return person;
    // Only when the hash is unknown can a clear password of an older
    // installation still be there.
    if (upgradeClearPasswords(password, hash) > 0) {
        // After the upgrade, a PERSONEL row that held the clear password now holds the hash.
        if (auto person = findByPass(hash))
            return person;
    }
    // Also reached when the upgrade changed only UPRAWNIENIA rows, or nothing at all.
    return findByPass2(hash);
}

int DatabaseLogin::upgradeClearPasswords(const QString& password, const QString& hash)
{
    // Upper-cased to match the upper() applied to the column in the update.
    const QString clear = password.toUpper();
    // A hash typed as a password must never be taken for a clear password,
    // and text outside Windows-1250 cannot be stored in the clear anyway.
    if (PasswordHasher::isHash(clear) || !text::fitsWin1250(clear))
        return 0;
    return upgrade(u"PERSONEL"_s, u"PASS"_s, clear, hash) +
           upgrade(u"UPRAWNIENIA"_s, u"PASS2"_s, clear, hash);
}

int DatabaseLogin::upgrade(const QString& table, const QString& column, const QString& clear,
                           const QString& hash)
{
    // Table and column names are joined into the SQL text, while the values go in as parameters.
    // The marker condition keeps a value that is already a hash from being rewritten.
    m_query.runFresh(u"update "_s + table + u" set "_s + column + u" = :hash where upper("_s + column +
                         u") = :haslo and "_s + column + u" not starting with :marker"_s,
                     [&](db::FbQuery& q) {
                         q.param(u"hash"_s).setString(hash);
                         q.param(u"haslo"_s).setString(clear);
                         q.param(u"marker"_s).setString(PasswordHasher::marker());
                     });
    // This is the count of the update just run; upgradeClearPasswords adds the counts of the two
    // tables.
    return m_query.rowsAffected();
}

std::optional<PersonnelRecord> DatabaseLogin::findByPass(const QString& hash)
{
    m_query.beginFresh(u"select * from PERSONEL where upper(pass) = :haslo and  zablokowany=0"_s);
    m_query.param(u"haslo"_s).setString(hash);
    m_query.exec();
    auto person = readPerson(false);
    m_query.transaction().commit();
    // A row whose ID reads 0 is treated as no user.
    if (person && person->id == 0)
        return std::nullopt;
    return person;
}

std::optional<PersonnelRecord> DatabaseLogin::findByPass2(const QString& hash)
{
    m_query.beginFresh(u"select * from uprawnienia where upper(pass2) = :haslo"_s);
    m_query.param(u"haslo"_s).setString(hash);
    m_query.exec();
    // Only the first matching UPRAWNIENIA row is used.
    const bool found = !m_query.eof();
    // The user ID is read before the commit that ends this transaction.
    const int userId = found ? m_query.asInt(u"IDUSERA"_s) : 0;
    m_query.transaction().commit();
    if (!found)
        return std::nullopt;
    m_query.beginFresh(u"select * from PERSONEL where id=:idu"_s);
    m_query.param(u"idu"_s).setInt(userId);
    m_query.exec();
    auto person = readPerson(true);
    m_query.transaction().commit();
    if (person && person->id == 0)
        return std::nullopt;
    return person;
}

std::optional<PersonnelRecord> DatabaseLogin::readPerson(bool requireActive)
{
    if (m_query.eof())
        return std::nullopt;
    // Blocked is anything but 0, as on the first path, where the
    // statement itself asks for 0.
    if (requireActive && (m_query.isNull(u"ZABLOKOWANY"_s) || m_query.asInt(u"ZABLOKOWANY"_s) != 0))
        return std::nullopt;
    PersonnelRecord person;
    person.id = m_query.asInt(u"ID"_s);
    person.surname = m_query.asString(u"NAZWISKO"_s);
    person.firstName = m_query.asString(u"IMIE"_s);
    person.function = m_query.asString(u"FUNKCJA"_s);
    person.department = m_query.asString(u"WYDZIAL"_s);
    return person;
}

} // namespace tv::users
