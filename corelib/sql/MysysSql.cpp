/*
 * Implements the one-statement helpers. Most run through guarded: it checks each name pasted into
 * the SQL, runs the body, clears lastError on success, and on an FbError records the message,
 * rolls back through fail and answers the fallback value. ReadStringById and MaxId bypass guarded.
 * A bad name makes them throw through require, and database errors pass on. They run in the
 * query's current transaction through setSqlKeepingTransaction. The writing operations commit
 * inside their body, so a failed commit is also caught and rolled back.
 */
#include "MysysSql.h"

#include "SqlIdentifier.h"
#include "db/BrowseDataset.h"
#include "db/DisabledControls.h"
#include "db/FbError.h"
#include "db/FbParam.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

using namespace Qt::StringLiterals;

namespace tv::sql {

namespace {

// Without a fresh start the statement still needs a running transaction.
void setSqlKeepingTransaction(db::FbQuery& query, const QString& sql)
{
    // Started only when idle; an active transaction is reused, so the statement sees the caller's
    // uncommitted changes.
    if (!query.transaction().isActive())
        query.transaction().start();
    query.setSql(sql);
}

} // namespace

template <typename T, typename Body>
T MysysSql::guarded(db::FbQuery& query, std::initializer_list<const QString*> names, T onError, Body&& body)
{
    // A refused name sets lastError and answers onError before the query or its transaction is
    // touched.
    for (const QString* name : names) {
        if (!SqlIdentifier::isValid(*name)) {
            m_lastError = SqlIdentifier::refusalMessage(*name);
            return onError;
        }
    }
    try {
        T result = body();
        m_lastError.clear();
        return result;
    } catch (const db::FbError& e) {
        // Only db::FbError is caught here; other exceptions leave without a rollback.
        fail(query, e);
        return onError;
    }
}

void MysysSql::fail(db::FbQuery& query, const db::FbError& error)
{
    m_lastError = error.message();
    // A failing rollback is swallowed so m_lastError keeps the original message.
    try {
        if (query.transaction().isActive())
            query.transaction().rollback();
    } catch (const db::FbError&) {
        // The attachment may be gone; the operation has failed already.
    }
}

int MysysSql::Count(db::FbQuery& query, const QString& table)
{
    return guarded(query, {&table}, -1, [&] {
        // An empty table gives 0, which is distinct from the -1 of an error.
        query.beginFresh(u"select  count(*) from "_s + table);
        query.exec();
        return query.field(0).toInt();
    });
}

qint64 MysysSql::GenId(db::FbQuery& query, const QString& generator, qint64 step)
{
    return guarded(query, {&generator}, qint64(-1), [&] {
        // Example: generator GEN_X with step 1 gives "select gen_id( GEN_X,1 ) from rdb$database";
        // step 0 reads the current value unchanged.
        query.beginFresh(u"select gen_id( "_s + generator + u',' + QString::number(step) +
                         u" ) from rdb$database "_s);
        query.exec();
        return query.eof() ? qint64(-1) : query.field(0).toLongLong();
    });
}

int MysysSql::ReadIntById(db::FbQuery& query, int id, const QString& column, const QString& table)
{
    return guarded(query, {&column, &table}, -1, [&] {
        query.beginFresh(u"select id, "_s + column + u" from "_s + table + u" where id = :id "_s);
        query.param(u"id"_s).setInt(id);
        query.exec();
        // Field 1 because the select lists id first.
        return query.eof() ? -1 : query.field(1).toInt();
    });
}

QString MysysSql::ReadStringById(db::FbQuery& query, int id, const QString& keyColumn, const QString& column,
                                 const QString& table)
{
    // require throws db::FbError here, unlike guarded, which only records the refusal.
    for (const QString* name : {&keyColumn, &column, &table})
        SqlIdentifier::require(*name);
    setSqlKeepingTransaction(query, u"select "_s + column + u" from "_s + table + u" where "_s + keyColumn +
                                        u"=:id"_s);
    query.param(u"id"_s).setInt(id);
    query.exec();
    return query.eof() ? QString() : query.field(0).toString();
}

int MysysSql::MaxId(db::FbQuery& query, const QString& table)
{
    SqlIdentifier::require(table);
    setSqlKeepingTransaction(query, u"select max(id) from "_s + table);
    query.exec();
    return query.eof() ? 0 : query.field(0).toInt();
}

bool MysysSql::DeleteById(db::FbQuery& query, int id, const QString& table)
{
    return guarded(query, {&table}, false, [&] {
        query.beginFresh(u"delete from "_s + table + u" where id = :id"_s);
        query.param(u"id"_s).setInt(id);
        query.exec();
        // The commit is inside the body, so its failure also goes through fail and answers false.
        query.transaction().commit();
        return true;
    });
}

bool MysysSql::InsertTextNumber(db::FbQuery& query, int number, const QString& numberColumn,
                                const QString& textColumn, const QString& table, const QString& text)
{
    return guarded(query, {&numberColumn, &textColumn, &table}, false, [&] {
        // The text column comes first, matching the order :str, :num.
        query.beginFresh(u"Insert into "_s + table + u" ("_s + textColumn + u", "_s + numberColumn +
                         u") Values ( :str, :num)"_s);
        query.param(u"str"_s).setString(text);
        query.param(u"num"_s).setInt(number);
        query.exec();
        query.transaction().commit();
        return true;
    });
}

bool MysysSql::ExistsPair(db::FbQuery& query, int id, const QString& column2, const QString& column1,
                          const QString& table, int id2)
{
    return guarded(query, {&column2, &column1, &table}, false, [&] {
        // column1 is compared with id and column2 with id2, the reverse of their order in the
        // argument list.
        query.beginFresh(u"select id from "_s + table + u" where "_s + column1 + u" = :id and "_s + column2 +
                         u" = :id2"_s);
        query.param(u"id"_s).setInt(id);
        query.param(u"id2"_s).setInt(id2);
        query.exec();
        return !query.eof();
    });
}

bool MysysSql::ExistsKey(db::FbQuery& query, int id, const QString& column, const QString& table)
{
    return guarded(query, {&column, &table}, false, [&] {
        // The same column is selected and filtered; only whether a row comes back matters.
        query.beginFresh(u"select "_s + column + u" from "_s + table + u" where "_s + column + u" = :id "_s);
        query.param(u"id"_s).setInt(id);
        query.exec();
        return !query.eof();
    });
}

bool MysysSql::UpdateByKey(db::FbQuery& query, int id, const QString& keyColumn, const QString& column,
                           const QString& table, const QString& text)
{
    return guarded(query, {&keyColumn, &column, &table}, false, [&] {
        query.beginFresh(u"UPDATE "_s + table + u" set "_s + column + u"= :ss \n"_s + u"WHERE "_s +
                         keyColumn + u" = :id"_s);
        query.param(u"ss"_s).setString(text);
        query.param(u"id"_s).setInt(id);
        query.exec();
        query.transaction().commit();
        return true;
    });
}

bool MysysSql::UpdateById(db::FbQuery& query, int id, const QString& column, const QString& table,
                          const QString& text)
{
    // The key column is fixed to "id"; names are checked inside UpdateByKey.
    return UpdateByKey(query, id, u"id"_s, column, table, text);
}

bool MysysSql::LocateId(db::BrowseDataset& dataset, qint64 id)
{
    // hold keeps the controls still until it leaves scope, including when locateId throws.
    const db::DisabledControls hold(dataset);
    return dataset.locateId(id);
}

void MysysSql::SetDataSetFormats(db::BrowseDataset& dataset)
{
    db::DisplayFormats formats;
    // Two spaces separate the date from the time.
    formats.dateTime = u"yyyy-MM-dd  HH:mm:ss"_s;
    formats.date = u"yyyy-MM-dd"_s;
    formats.time = u"HH:mm:ss"_s;
    formats.number = u"#,##0.00"_s;
    dataset.setDisplayFormats(formats);
}

} // namespace tv::sql
