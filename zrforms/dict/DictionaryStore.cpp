/*
 * Holds the SQL of the three dictionary tables (slownik, slownikex, sspec) and runs their inserts,
 * updates and deletes on a single FbQuery borrowed from the window. Inserts go through
 * insertReturningId, which reads the id returned by the statement and commits. Updates and deletes
 * go through the query's runFresh. Each text is cut to its column limit from the header before
 * binding, so an over-long value is shortened instead of refused. The list statements are only
 * returned as text and take the type as :nr, and the group as :gr when filtered.
 */
#include "DictionaryStore.h"

#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/SqlIdentifier.h"

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
// Fresh start, bind, execute, read the new id, commit; rolled back and
// passed on when refused.
int insertReturningId(db::FbQuery& query, const QString& sql, const std::function<void(db::FbQuery&)>& bind)
{
    try {
        query.beginFresh(sql);
        bind(query);
        query.exec();
        // RETURNING ID makes the single result field the new entry's id.
        const int id = query.field(0).toInt();
        query.close();
        query.transaction().commit();
        return id;
    } catch (...) {
        // Rolls back only while a transaction is still open. A failing rollback is swallowed, so
        // the caller gets the original exception, not the rollback's.
        if (query.transaction().isActive()) {
            try {
                query.transaction().rollback();
            } catch (const db::FbError&) {
            }
        }
        throw;
    }
}
} // namespace

QString DictionaryStore::simpleListSql()
{
    return u"Select * from slownik where  typ = :nr order by upper(FRAZA) "_s;
}

QString DictionaryStore::groupedListSql(bool groupFilter, int sort)
{
    QStringList lines{u"Select * from slownikex where  typ = :nr  "_s};
    if (groupFilter)
        lines << u"and  upper(grupa)=:gr"_s;
    // Sort 1 orders by group, then phrase; any other value, not only 0, orders by phrase, then
    // group. With the filter, three lines are joined by newlines: the select, the grupa condition
    // and the order.
    lines << (sort == 1 ? u"order by upper(grupa),upper(FRAZA)"_s : u"order by upper(FRAZA), upper(grupa)"_s);
    return lines.join(u'\n');
}

QString DictionaryStore::memoListSql()
{
    return u"Select * from sspec where  typ = :nr  order by upper(name) "_s;
}

int DictionaryStore::insertSimple(int type, const QString& phrase)
{
    return insertReturningId(m_query,
                             u"INSERT INTO slownik (fraza,typ )\nVALUES (:fraza,:typ )\nRETURNING ID"_s,
                             [&](db::FbQuery& q) {
                                 // Cut to 99 characters: a 120-character phrase is stored as its
                                 // first 99.
                                 q.param(u"fraza"_s).setString(phrase.left(kSimpleLength));
                                 q.param(u"typ"_s).setInt(type);
                             });
}

void DictionaryStore::updateSimple(int id, const QString& phrase)
{
    m_query.runFresh(u"update slownik set fraza = :fraza where id = :id"_s, [&](db::FbQuery& q) {
        q.param(u"fraza"_s).setString(phrase.left(kSimpleLength));
        q.param(u"id"_s).setInt(id);
    });
}

int DictionaryStore::insertGrouped(int type, const GroupedEntry& entry)
{
    return insertReturningId(m_query,
                             u"insert into slownikex ( typ,fraza,grupa,uwagi ) \n"
                             u"VALUES ( :typ,:fraza,:grupa,:uwagi ) \nRETURNING ID"_s,
                             [&](db::FbQuery& q) {
                                 q.param(u"typ"_s).setInt(type);
                                 q.param(u"fraza"_s).setString(entry.phrase.left(kPhraseLength));
                                 q.param(u"grupa"_s).setString(entry.group.left(kGroupLength));
                                 // Each field is cut to its own limit: 200, 100 and 400
                                 // characters.
                                 q.param(u"uwagi"_s).setString(entry.remarks.left(kRemarksLength));
                             });
}

void DictionaryStore::updateGrouped(int id, const GroupedEntry& entry)
{
    m_query.runFresh(u"update slownikex set fraza=:fraza,grupa=:grupa,uwagi=:uwagi\nWHERE id = :id"_s,
                     [&](db::FbQuery& q) {
                         q.param(u"fraza"_s).setString(entry.phrase.left(kPhraseLength));
                         q.param(u"grupa"_s).setString(entry.group.left(kGroupLength));
                         q.param(u"uwagi"_s).setString(entry.remarks.left(kRemarksLength));
                         q.param(u"id"_s).setInt(id);
                     });
}

int DictionaryStore::insertMemo(int type, const QString& name, const QString& text)
{
    return insertReturningId(
        m_query, u"insert into sspec ( typ,useto,name,sx ) \nVALUES ( :typ,1,:name,:sx ) \nRETURNING ID"_s,
        [&](db::FbQuery& q) {
            q.param(u"typ"_s).setInt(type);
            q.param(u"name"_s).setString(name.left(kMemoNameLength));
            // Memo text is cut to 30000 characters and its name to 200.
            q.param(u"sx"_s).setString(text.left(kMemoTextLength));
        });
}

void DictionaryStore::updateMemo(int id, const QString& name, const QString& text)
{
    m_query.runFresh(u"update sspec set name=:name,sx=:sx\nWHERE id = :id"_s, [&](db::FbQuery& q) {
        q.param(u"name"_s).setString(name.left(kMemoNameLength));
        q.param(u"sx"_s).setString(text.left(kMemoTextLength));
        q.param(u"id"_s).setInt(id);
    });
}

void DictionaryStore::deleteById(int id, const QString& table)
{
    // The table name cannot be bound as a parameter, so it goes through SqlIdentifier::require
    // before being joined into the statement text. The id still travels as a parameter.
    const QString name = sql::SqlIdentifier::require(table);
    m_query.runFresh(u"delete from "_s + name + u" where id = :id"_s,
                     [&](db::FbQuery& q) { q.param(u"id"_s).setInt(id); });
}

} // namespace tv::zrforms
