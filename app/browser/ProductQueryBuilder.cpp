/*
 * Builds the product list's select statements as lines plus named parameters and puts them into
 * the browse dataset. listQuery adds one condition for each non-empty filter box and, unless
 * archived products are wanted, an archive condition. quickSearchQuery matches a code against both
 * symbols and both codes. Both end with the order clause chosen by index from a fixed table.
 */
#include "ProductQueryBuilder.h"

#include "db/BrowseDataset.h"

#include <array>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// Index-aligned with the sort list; the table holds exactly kSortCount entries.
const std::array<QString, ProductQueryBuilder::kSortCount> kOrderClauses = {
    u"order by upper(NAZWA )"_s, u"order by upper(GRUPA1 )"_s, u"order by upper(grupa2 )"_s,
    u"order by upper(dzial )"_s, u"order by upper(SYM1 )"_s,   u"order by upper(SYM2 )"_s,
    u"order by upper(bkod1 )"_s, u"order by upper(bkod2 )"_s,
};

void appendOrder(ProductQuery& query, int sortIndex)
{
    const QString order = ProductQueryBuilder::orderClause(sortIndex);
    if (!order.isEmpty())
        query.lines.append(order);
}

} // namespace

QString ProductQueryBuilder::orderClause(int sortIndex)
{
    // An index such as -1 or 8 gives an empty clause, which appendOrder leaves out, so the rows
    // come unordered.
    if (sortIndex < 0 || sortIndex >= kSortCount)
        return {};
    return kOrderClauses[std::size_t(sortIndex)];
}

ProductQuery ProductQueryBuilder::listQuery(const ProductFilterValues& filters, bool archived, int sortIndex)
{
    ProductQuery query;
    // "where ID>0" lets each filter follow as an "and" line.
    query.lines << u"Select * from p_prod "_s << u"where ID>0"_s;
    if (!filters.grupa1.isEmpty()) {
        query.lines.append(u"and upper(grupa1)=:grupa1 "_s);
        // The value is upper-cased and compared to the upper-cased column, so the match ignores
        // case: "abc" finds "Abc".
        query.params.append({u"grupa1"_s, filters.grupa1.toUpper()});
    }
    if (!filters.grupa2.isEmpty()) {
        query.lines.append(u"and upper(grupa2)=:grupa2 "_s);
        query.params.append({u"grupa2"_s, filters.grupa2.toUpper()});
    }
    if (!filters.dzial.isEmpty()) {
        query.lines.append(u"and upper(dzial)=:dzial "_s);
        query.params.append({u"dzial"_s, filters.dzial.toUpper()});
    }
    // With archived set no archive condition is added, so archived and current products both show.
    if (!archived)
        query.lines.append(u"and archiwum =0 "_s);
    appendOrder(query, sortIndex);
    return query;
}

ProductQuery ProductQueryBuilder::quickSearchQuery(const QString& code, int sortIndex)
{
    ProductQuery query;
    // The quick search always leaves out archived products, whatever the archive switch says. The
    // single parameter ss is used in all four comparisons.
    query.lines
        << u"Select * from p_prod "_s << u"where archiwum =0 "_s << u"and ("_s
        << u"(upper( sym1 ) = :ss ) or (upper( sym2 )= :ss ) or (upper( bkod1 )= :ss ) or (upper( bkod2 )= :ss ) "_s
        << u")"_s;
    // For example, the code "ab12" is bound as "AB12".
    query.params.append({u"ss"_s, code.toUpper()});
    appendOrder(query, sortIndex);
    return query;
}

void ProductQueryBuilder::apply(const ProductQuery& query, db::BrowseDataset& dataset)
{
    // Closed before the statement changes, so an open dataset takes the new statement on its next
    // open.
    dataset.close();
    dataset.setSql(query.sql());
    for (const auto& [name, value] : query.params)
        dataset.param(name).setValue(value);
}

} // namespace tv::app
