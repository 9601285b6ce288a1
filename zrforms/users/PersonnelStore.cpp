/*
 * Reads and writes the PERSONEL and UPRAWNIENIA tables through one shared FbQuery. Every operation
 * runs inside committed(): the body runs, then the query's transaction is committed; on
 * util::AppError it is rolled back if still active and the error is rethrown. Rows are read into
 * PersonRow and sorted in memory with a Polish-aware comparison. Password checks hash first, then
 * search both the login and alternative password columns.
 */
#include "PersonnelStore.h"

#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "db/ValueCompare.h"
#include "users/PasswordHasher.h"
#include "util/AppError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {

int polish(const QString& a, const QString& b)
{
    // Used as a three-way result: below zero, zero or above.
    return db::compareForSort(QVariant(a), QVariant(b));
}

PersonRow readRow(const db::FbQuery& q)
{
    PersonRow row;
    row.id = q.asInt(u"ID"_s);
    row.surname = q.asString(u"NAZWISKO"_s);
    row.firstName = q.asString(u"IMIE"_s);
    row.function = q.asString(u"FUNKCJA"_s);
    row.department = q.asString(u"WYDZIAL"_s);
    // The five-column select of loadActive has no PASS. Its rows keep empty long fields and
    // blocked false.
    if (q.fieldIndex(u"PASS"_s) >= 0) {
        row.pass = q.asString(u"PASS"_s);
        row.blocked = q.asInt(u"ZABLOKOWANY"_s) != 0;
        row.contacts = q.asString(u"KONTAKTY"_s);
        row.remarks = q.asString(u"OPIS"_s);
    }
    return row;
}

// Runs the statement and commits; on an error rolls back and rethrows.
template <typename Body> void committed(db::FbQuery& query, Body&& body)
{
    try {
        body();
        // The commit is inside the try, so a failing commit is also rolled back and rethrown.
        query.transaction().commit();
    } catch (const util::AppError&) {
        // The rollback runs only if the transaction is still open; the original error is the one
        // rethrown.
        if (query.transaction().isActive())
            query.transaction().rollback();
        throw;
    }
}

} // namespace

QString PersonRow::details() const
{
    return surname + u"  "_s + firstName + u"  "_s + function + u"  "_s + department;
}

PersonnelStore::PersonnelStore(db::FbQuery& query) : m_query(query) {}

std::vector<PersonRow> PersonnelStore::load(bool showBlocked, const QString& department)
{
    QString sql = u"Select * from personel where  id>0 "_s;
    // The base text ends in a blank, so the clauses join correctly. With blocked hidden and a
    // department, the filter reads "id>0 and zablokowany=0 and upper(wydzial)=:gr".
    if (!showBlocked)
        sql += u"and zablokowany=0"_s;
    if (!department.isEmpty())
        sql += u" and  upper(wydzial)=:gr"_s;
    std::vector<PersonRow> rows;
    committed(m_query, [&] {
        m_query.beginFresh(sql);
        if (!department.isEmpty())
            m_query.param(u"gr"_s).setString(department.toUpper());
        for (m_query.exec(); !m_query.eof(); m_query.next())
            rows.push_back(readRow(m_query));
    });
    return rows;
}

std::vector<PersonRow> PersonnelStore::loadActive()
{
    std::vector<PersonRow> rows;
    committed(m_query, [&] {
        m_query.beginFresh(u"select id, nazwisko , imie,funkcja,wydzial from personel where zablokowany=0  "
                           "order by upper(NAZWisko )"_s);
        for (m_query.exec(); !m_query.eof(); m_query.next())
            rows.push_back(readRow(m_query));
    });
    // The database's order is byte order of the upper-cased text; the list
    // reads in Polish alphabetical order.
    sort(rows, Sort::Surname);
    return rows;
}

void PersonnelStore::sort(std::vector<PersonRow>& rows, Sort order)
{
    // Id orders by id alone. The others compare the department or function first, then the
    // surname, then the id.
    const auto less = [order](const PersonRow& a, const PersonRow& b) {
        int c = 0;
        switch (order) {
        case Sort::Id:
            return a.id < b.id;
        case Sort::DepartmentSurname:
            c = polish(a.department, b.department);
            break;
        case Sort::FunctionSurname:
            c = polish(a.function, b.function);
            break;
        case Sort::Surname:
            break;
        }
        if (c == 0)
            c = polish(a.surname, b.surname);
        // The id as final tie-break makes rows that are equal on every text field come out in a
        // fixed order.
        return c != 0 ? c < 0 : a.id < b.id;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
}

void PersonnelStore::bindRow(const PersonRow& row)
{
    // Text fields are cut to 50, 100 or 1000 characters before binding.
    m_query.param(u"NAZWISKO"_s).setString(row.surname.left(50));
    m_query.param(u"IMIE"_s).setString(row.firstName.left(50));
    m_query.param(u"FUNKCJA"_s).setString(row.function.left(100));
    // The stored form, never cut: a cut hash would match no password.
    m_query.param(u"PASS"_s).setString(row.pass);
    m_query.param(u"BLOKADA"_s).setInt(row.blocked ? 1 : 0);
    m_query.param(u"KONTAKT"_s).setString(row.contacts.left(1000));
    m_query.param(u"UWAGI"_s).setString(row.remarks.left(1000));
    m_query.param(u"wydzial"_s).setString(row.department.left(50));
}

int PersonnelStore::insert(const PersonRow& row)
{
    int id = 0;
    committed(m_query, [&] {
        m_query.beginFresh(u"insert into PERSONEL ( NAZWISKO, IMIE, FUNKCJA, PASS,  ZABLOKOWANY, KONTAKTY, "
                           "OPIS,wydzial ) VALUES (  :NAZWISKO, :IMIE, :FUNKCJA, :PASS,  :BLOKADA, :KONTAKT, "
                           ":UWAGI,:wydzial ) returning ID"_s);
        bindRow(row);
        m_query.exec();
        // The row's own id: MAX(ID) could be another station's insert.
        id = m_query.asInt(u"ID"_s);
    });
    return id;
}

void PersonnelStore::update(const PersonRow& row)
{
    committed(m_query, [&] {
        m_query.beginFresh(u"update PERSONEL set  NAZWISKO =:NAZWISKO, IMIE =:IMIE, FUNKCJA =:FUNKCJA, "
                           "PASS =:PASS,zablokowany =:blokada, KONTAKTY =:KONTAKT, OPIS =:uwagi, "
                           "wydzial=:wydzial WHERE id = :id"_s);
        bindRow(row);
        m_query.param(u"id"_s).setInt(row.id);
        m_query.exec();
        // Zero rows means the id no longer exists. The throw makes committed() roll back and
        // rethrow to the window.
        if (m_query.rowsAffected() != 1)
            throw util::AppError(u"Użytkownik został w międzyczasie usunięty."_s);
    });
}

void PersonnelStore::remove(int id)
{
    committed(m_query, [&] {
        m_query.beginFresh(u"delete from personel where id = :id"_s);
        m_query.param(u"id"_s).setInt(id);
        m_query.exec();
    });
}

QString PersonnelStore::hash(const QString& password)
{
    // The hasher works on the shared query. Any transaction it leaves open is committed here, so
    // the next beginFresh starts clean.
    const QString stored = users::PasswordHasher::forDatabase(m_query).hash(password);
    if (m_query.transaction().isActive())
        m_query.transaction().commit();
    if (stored.isEmpty())
        throw util::AppError(u"Nie udało się obliczyć skrótu hasła."_s);
    return stored;
}

bool PersonnelStore::passwordTaken(const QString& password)
{
    // Hashed before the committed block, since hash() ends its own transaction.
    const QString stored = hash(password);
    // An older installation's clear password counts as well.
    const QString clear = password.toUpper();
    bool taken = false;
    committed(m_query, [&] {
        m_query.beginFresh(u"select id from personel where upper(pass) = :haslo or upper(pass) = :jawne"_s);
        m_query.param(u"haslo"_s).setString(stored);
        m_query.param(u"jawne"_s).setString(clear);
        m_query.exec();
        // Returning early from the lambda still reaches the commit in committed().
        taken = !m_query.eof();
        if (taken)
            return;
        // The login also finds users by the alternative password.
        m_query.setSql(u"select id from uprawnienia where upper(pass2) = :haslo or upper(pass2) = :jawne"_s);
        m_query.param(u"haslo"_s).setString(stored);
        m_query.param(u"jawne"_s).setString(clear);
        m_query.exec();
        taken = !m_query.eof();
    });
    return taken;
}

QString PersonnelStore::rightsColumn(int userId, const QString& column)
{
    QString text;
    committed(m_query, [&] {
        // The column name is built into the text. It comes only from permissionString (DKEY) and
        // alternativePassword (PASS2).
        m_query.beginFresh(u"select "_s + column + u" from uprawnienia where idusera = :id"_s);
        m_query.param(u"id"_s).setInt(userId);
        m_query.exec();
        // No rights row for the user gives an empty string.
        if (!m_query.eof())
            text = m_query.asString(column);
    });
    return text;
}

QString PersonnelStore::permissionString(int userId)
{
    return rightsColumn(userId, u"DKEY"_s);
}

QString PersonnelStore::alternativePassword(int userId)
{
    return rightsColumn(userId, u"PASS2"_s);
}

void PersonnelStore::savePermissions(int userId, const QString& permissions,
                                     const std::optional<QString>& pass2)
{
    committed(m_query, [&] {
        m_query.beginFresh(u"select id from uprawnienia where idusera = :id"_s);
        m_query.param(u"id"_s).setInt(userId);
        m_query.exec();
        // Updates the rights row when one exists, otherwise inserts it. Either way, the pass2
        // update below then finds the row.
        const bool exists = !m_query.eof();
        if (exists)
            m_query.setSql(u"update uprawnienia set dkey = :dkey where idusera = :id"_s);
        else
            m_query.setSql(u"insert into uprawnienia (idusera, dkey) values (:id, :dkey)"_s);
        m_query.param(u"id"_s).setInt(userId);
        m_query.param(u"dkey"_s).setString(permissions);
        m_query.exec();
        if (pass2) {
            m_query.setSql(u"update uprawnienia set pass2 = :pass2 where idusera = :id"_s);
            m_query.param(u"id"_s).setInt(userId);
            m_query.param(u"pass2"_s).setString(*pass2);
            m_query.exec();
        }
    });
}

} // namespace tv::zrforms
