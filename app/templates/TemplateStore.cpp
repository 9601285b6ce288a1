/*
 * Writes rows of p_wzorce through a given query. Insert adds a row and returns the table's largest
 * id as the new one. Update changes one row by id and throws when no row changed.
 */
#include "TemplateStore.h"

#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/MysysSql.h"
#include "util/AppError.h"

using namespace Qt::StringLiterals;

namespace tv::app {

int TemplateStore::insert(db::FbQuery& query, const QString& name, const QString& text)
{
    query.runFresh(u"insert into p_wzorce(nazwa,stxt)\nVALUES (:nazwa,:stxt)"_s, [&](db::FbQuery& q) {
        q.param(u"nazwa"_s).setString(name);
        q.param(u"stxt"_s).setString(text);
    });
    // Reading the id may start a transaction on the query. It is committed here only when none was
    // active before, so a transaction the caller already had stays open.
    const bool idle = !query.transaction().isActive();
    // The new id is taken as the largest id in the table after the insert.
    const int id = sql::MysysSql().MaxId(query, u"p_wzorce"_s);
    if (idle && query.transaction().isActive())
        query.transaction().commit();
    return id;
}

void TemplateStore::update(db::FbQuery& query, int id, const QString& name, const QString& text)
{
    query.runFresh(u"update p_wzorce set nazwa=:nazwa,stxt=:stxt\nWHERE id = :id"_s, [&](db::FbQuery& q) {
        q.param(u"nazwa"_s).setString(name);
        q.param(u"stxt"_s).setString(text);
        q.param(u"id"_s).setInt(id);
    });
    // No changed row means the id no longer exists, as when the template was deleted since the
    // list was read. The error text reaches the editor's message.
    if (query.rowsAffected() == 0)
        throw util::AppError(u"Ten wzorzec został w międzyczasie usunięty z bazy danych."_s);
}

} // namespace tv::app
