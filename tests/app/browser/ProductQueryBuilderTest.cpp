/*
 * Checks the SQL that ProductQueryBuilder builds for the product browser, as a list of lines plus
 * named parameters. orderClause turns a sort index from 0 to 7 into one upper-cased order-by
 * column, and any other index into an empty string. listQuery starts from products with an ID
 * above zero. It adds one equality line per filled filter box, an archive line unless archived
 * products are wanted, and the order line. quickSearchQuery compares one upper-cased parameter
 * with four code columns.
 */
#include "browser/ProductQueryBuilder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::ProductFilterValues;
using tv::app::ProductQueryBuilder;

// The expected list is in index order, so index 2 must give grupa2 and index 7 bkod2. Each check
// streams i, so a failure names its index.
TEST(ProductQueryBuilder, OrderClauseOfEverySortIndex)
{
    const QStringList expected = {u"order by upper(NAZWA )"_s,  u"order by upper(GRUPA1 )"_s,
                                  u"order by upper(grupa2 )"_s, u"order by upper(dzial )"_s,
                                  u"order by upper(SYM1 )"_s,   u"order by upper(SYM2 )"_s,
                                  u"order by upper(bkod1 )"_s,  u"order by upper(bkod2 )"_s};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(ProductQueryBuilder::orderClause(i), expected.at(i)) << i;
    // Both edges of the 0..7 range are checked here: -1 and 8 give no clause, and the query then
    // gets no order line.
    EXPECT_TRUE(ProductQueryBuilder::orderClause(-1).isEmpty());
    EXPECT_TRUE(ProductQueryBuilder::orderClause(8).isEmpty());
}

TEST(ProductQueryBuilder, ListQueryWithEveryFilterAndCurrentOnly)
{
    // The filter values are group 1, group 2 and department, in that order. false asks for current
    // products only, and sort index 3 picks the dzial order.
    const auto query = ProductQueryBuilder::listQuery({u"gr1"_s, u"Gr2"_s, u"dział"_s}, false, 3);
    const QStringList expected = {u"Select * from p_prod "_s,      u"where ID>0"_s,
                                  u"and upper(grupa1)=:grupa1 "_s, u"and upper(grupa2)=:grupa2 "_s,
                                  u"and upper(dzial)=:dzial "_s,   u"and archiwum =0 "_s,
                                  u"order by upper(dzial )"_s};
    EXPECT_EQ(query.lines, expected);
    // Parameters follow the order of their lines, and their values are upper-cased to match
    // upper(...) on the column side. For example, "gr1" becomes "GR1" and "dział" becomes "DZIAŁ".
    ASSERT_EQ(query.params.size(), 3);
    EXPECT_EQ(query.params.at(0), qMakePair(u"grupa1"_s, u"GR1"_s));
    EXPECT_EQ(query.params.at(1), qMakePair(u"grupa2"_s, u"GR2"_s));
    EXPECT_EQ(query.params.at(2), qMakePair(u"dzial"_s, u"DZIAŁ"_s));
}

TEST(ProductQueryBuilder, ListQueryArchivedWithoutFiltersOrOrder)
{
    // Index 12 is past the sort range. With no filters and archived rows included, only the two
    // base lines remain and no parameter is bound.
    const auto query = ProductQueryBuilder::listQuery(ProductFilterValues{}, true, 12);
    EXPECT_EQ(query.lines, QStringList({u"Select * from p_prod "_s, u"where ID>0"_s}));
    EXPECT_TRUE(query.params.isEmpty());
}

TEST(ProductQueryBuilder, OnlyFilledBoxesAddTheirLine)
{
    // Null strings add no line, so only the middle box contributes. Index 0 still adds the NAZWA
    // order.
    const auto query = ProductQueryBuilder::listQuery({QString(), u"x"_s, QString()}, false, 0);
    EXPECT_EQ(query.lines,
              QStringList({u"Select * from p_prod "_s, u"where ID>0"_s, u"and upper(grupa2)=:grupa2 "_s,
                           u"and archiwum =0 "_s, u"order by upper(NAZWA )"_s}));
}

TEST(ProductQueryBuilder, QuickSearchQuery)
{
    // The quick search here excludes archived rows and binds the single :ss parameter for all four
    // columns. Index 7 orders by bkod2.
    const auto query = ProductQueryBuilder::quickSearchQuery(u"ab-ż1"_s, 7);
    const QStringList expected = {
        u"Select * from p_prod "_s,
        u"where archiwum =0 "_s,
        u"and ("_s,
        u"(upper( sym1 ) = :ss ) or (upper( sym2 )= :ss ) or (upper( bkod1 )= :ss ) or (upper( bkod2 )= :ss ) "_s,
        u")"_s,
        u"order by upper(bkod2 )"_s};
    EXPECT_EQ(query.lines, expected);
    ASSERT_EQ(query.params.size(), 1);
    EXPECT_EQ(query.params.at(0), qMakePair(u"ss"_s, u"AB-Ż1"_s));
}
