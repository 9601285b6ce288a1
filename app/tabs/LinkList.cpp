/*
 * Runs the links' SQL on a dataset and query owned by the caller. sort_link reopens the list
 * filtered by access level, insert and update write one row through the query, current copies the
 * row into a LinkInput, and open hands the link to the desktop and logs it.
 */
#include "LinkList.h"

#include "db/BrowseDataset.h"
#include "db/DisabledControls.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "services/TVostekPlus.h"
#include "sql/MysysSql.h"
#include "ui/DocumentOpener.h"
#include "util/MysysUtil.h"

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// Binds the four editable columns that insert and update share, so both statements must name all
// four parameters.
void bindInput(db::FbQuery& query, const LinkInput& input)
{
    query.param(u"nazwa"_s).setValue(input.nazwa);
    query.param(u"uwagi"_s).setValue(input.uwagi);
    query.param(u"link"_s).setValue(input.link);
    query.param(u"alevel"_s).setValue(input.alevel);
}

} // namespace

LinkList::LinkList(TVostekPlus& services, db::BrowseDataset& dataset, db::FbQuery& query)
    : m_services(services), m_dataset(dataset), m_query(query)
{
}

QStringList LinkList::listLines(int level)
{
    QStringList lines = {u"Select * from p_linki "_s, u"where ID_P =:idp"_s};
    // Level 0 sees only alevel 0 and level 1 sees alevel 0 and 1. Any other level adds no filter
    // and sees every link of the product.
    if (level == 0)
        lines.append(u"and alevel =0"_s);
    else if (level == 1)
        lines.append(u"and alevel < 2"_s);
    lines.append(u"order by upper(nazwa)"_s);
    return lines;
}

void LinkList::sort_link(int productId, int level)
{
    if (m_dataset.transaction().isActive())
        m_dataset.transaction().commit();
    m_dataset.close();
    m_dataset.setSql(listLines(level).join(u'\n'));
    m_dataset.param(u"idp"_s).setValue(productId);
    // Held until the function returns, which covers the open.
    const db::DisabledControls hold(m_dataset);
    m_dataset.open();
}

int LinkList::insert(int productId, const LinkInput& input)
{
    m_query.runFresh(
        u"insert into p_linki(id_p,nazwa,uwagi,link,alevel)\nVALUES (:id_p,:nazwa,:uwagi,:link,:alevel)"_s,
        [&](db::FbQuery& q) {
            q.param(u"id_p"_s).setValue(productId);
            bindInput(q, input);
        });
    // Answers the largest id in p_linki, which is taken as the new row's id.
    return sql::MysysSql().MaxId(m_query, u"p_linki"_s);
}

void LinkList::update(int id, const LinkInput& input)
{
    m_query.runFresh(
        u"update p_linki set nazwa=:nazwa,uwagi=:uwagi,link=:link,alevel=:alevel\n where id =:id"_s,
        [&](db::FbQuery& q) {
            bindInput(q, input);
            q.param(u"id"_s).setValue(id);
        });
}

LinkInput LinkList::current() const
{
    LinkInput input;
    // An empty list gives the defaults: empty texts and alevel 0.
    if (m_dataset.isEmpty())
        return input;
    input.nazwa = m_dataset.asString(u"NAZWA"_s);
    input.uwagi = m_dataset.asString(u"UWAGI"_s);
    input.link = m_dataset.asString(u"LINK"_s);
    input.alevel = m_dataset.asInt(u"ALEVEL"_s);
    return input;
}

bool LinkList::open()
{
    const QString link = current().link;
    if (link.isEmpty())
        return false;
    // A target the desktop cannot open is told by the desktop itself.
    ui::DocumentOpener::instance().open(link);
    util::MysysUtil::WaitSteps(kOpenWaitSteps);
    m_services.Log.Write(kLogKind, m_services.Users.FullName, u"Otwarcie pliku "_s + fileNamePart(link));
    return true;
}

QString LinkList::fileNamePart(const QString& link)
{
    qsizetype cut = qMax(link.lastIndexOf(u'\\'), link.lastIndexOf(u':'));
    // A local path on this system names its folders with "/"; an address
    // keeps its slashes after the scheme.
    if (cut < 0 && link.startsWith(u'/') && !link.endsWith(u'/'))
        cut = link.lastIndexOf(u'/');
    return link.mid(cut + 1);
}

} // namespace tv::app
