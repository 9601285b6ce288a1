/*
 * Holds the SQL of the objects tab. The list query's lines are filtered by the session's category
 * rights. The insert and update of one object both bind their shared fields through bindCommon and
 * run through the query's runFresh. The update also checks the affected row count, raising an
 * AppError when no row matched the id.
 */
#include "ObjectStore.h"

#include "browser/SessionRights.h"
#include "db/FbQuery.h"
#include "util/AppError.h"

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// Binds every parameter that the insert and update statements share, using the names the SQL uses.
// Parameters only the insert has (id_p, typ) are bound by its caller. opis is always bound as
// null, so an update clears whatever that column held.
void bindCommon(db::FbQuery& q, const ObjectRecord& r)
{
    q.param(u"nazwa"_s).setString(r.name);
    q.param(u"ksort"_s).setInt(r.sortWeight);
    q.param(u"k1"_s).setInt(r.category);
    q.param(u"opis"_s).setNull();
    q.param(u"stxt"_s).setString(r.text);
    q.param(u"ico"_s).setInt(r.icon);
    // Picture slots 0 to 3 bind as gname1..gname4 and gid1..gid4, matching the statements' 1-based
    // names.
    for (int n = 0; n < ObjectRecord::kPictures; ++n) {
        const QString number = QString::number(n + 1);
        q.param(u"gname"_s + number).setString(r.captions.at(n));
        q.param(u"gid"_s + number).setInt(r.photoIds.at(n));
    }
    q.param(u"no_g"_s).setInt(r.hidePictures ? 1 : 0);
    q.param(u"no_pw"_s).setInt(r.hideParameters ? 1 : 0);
    q.param(u"gn"_s).setDouble(r.perCycle);
    q.param(u"occ"_s).setDouble(r.occ);
    q.param(u"ow"_s).setDouble(r.ow);
    q.param(u"cp"_s).setDouble(r.cp);
    q.param(u"id"_s).setInt(r.id);
}

} // namespace

QStringList ObjectStore::listLines(const SessionRights& rights)
{
    // The bracket opened here is closed by the line appended after the rights. That keeps every
    // or-clause inside it, so the ID_P condition applies to all of them. Example: with only
    // production rights the lines join to "... (k1=500 or k1= 1 ) order by ksort
    // desc,upper(nazwa)".
    QStringList lines = {u"Select * from p_objekt "_s, u"where ID_P =:idp and (k1=500 "_s};
    if (rights.technology)
        lines.append(u"or k1= 0"_s);
    if (rights.production)
        lines.append(u"or k1= 1"_s);
    if (rights.maintenance)
        lines.append(u"or k1= 2"_s);
    if (rights.other)
        lines.append(u"or k1= 3"_s);
    lines.append(u")"_s);
    lines.append(u"order by ksort desc,upper(nazwa)"_s);
    return lines;
}

void ObjectStore::insert(db::FbQuery& query, const ObjectRecord& record)
{
    const QString sql =
        u"insert into p_objekt(id, id_p,nazwa,typ,ksort,k1,opis,stxt,gname1,gname2,gname3,gname4,gid1,gid2,"
        u"gid3,gid4,no_g,ico,gn,occ,ow,cp,no_pw)\n"
        u"VALUES (:id,:id_p,:nazwa,:typ,:ksort,:k1,:opis,:stxt,:gname1,:gname2,:gname3,:gname4,:gid1,:gid2,"
        u":gid3,:gid4,:no_g,:ico,:gn,:occ,:ow,:cp,:no_pw)"_s;
    query.runFresh(sql, [&record](db::FbQuery& q) {
        bindCommon(q, record);
        q.param(u"id_p"_s).setInt(record.productId);
        // New rows always get typ 0; the update statement never touches typ.
        q.param(u"typ"_s).setInt(0);
    });
}

void ObjectStore::update(db::FbQuery& query, const ObjectRecord& record)
{
    const QString sql =
        u"update p_objekt set nazwa=:nazwa,ksort=:ksort,k1=:k1,opis=:opis,stxt=:stxt,ico=:ico,\n"
        u"gname1=:gname1,gname2=:gname2,gname3=:gname3,gname4=:gname4,gid1=:gid1,gid2=:gid2,"
        u"gid3=:gid3,gid4=:gid4,no_g=:no_g,\n"
        u"no_pw=:no_pw, gn=:gn, occ=:occ, ow=:ow, cp=:cp\n"
        u" where id =:id"_s;
    query.runFresh(sql, [&record](db::FbQuery& q) { bindCommon(q, record); });
    // Another station may have deleted it while the editor was open.
    if (query.rowsAffected() == 0)
        throw util::AppError(u"Ten opis został w międzyczasie usunięty z bazy danych."_s);
}

} // namespace tv::app
