/*
 * Checks FilterParser's pure text output: the SQL condition and the readable description built
 * from a FilterRequest over a three-column description, plus float formatting and the operator,
 * join and negation label lists. Each request holds a negation flag, a first condition, a join
 * index and a second condition, which join 0 leaves out. A condition names its column and its
 * operator by index and carries the typed text together with integer and float values.
 */
#include "filter/FilterParser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::records::FilterColumns;
using tv::records::FilterCondition;
using tv::records::FilterParser;
using tv::records::FilterRequest;

namespace {

FilterColumns columns()
{
    FilterColumns c;
    c.Columns = {u"nazwa"_s, u"ilosc"_s, u"waga"_s};
    c.Captions = {u"Nazwa"_s, u"Ilość"_s, u"Waga"_s};
    c.Types = {u"S"_s, u"I"_s, u"F"_s};
    c.ColumnDictionaries = {1, 0, 0};
    return c;
}

// Numeric columns are rendered from i or f, and the text only shows in the description: "1.50"
// with f 1.5 yields "waga= 1.5" in the expression.
FilterCondition cond(int column, int op, const QString& text, qint32 i = 0, double f = 0)
{
    return FilterCondition{column, op, text, i, f};
}

struct ParseCase
{
    const char* what;
    FilterRequest request;
    QString expression;
    QString description;
};

} // namespace

TEST(FilterParser, ExpressionAndDescriptionByTypeOperatorAndJoin)
{
    const FilterCondition none;
    // Join indexes 1 to 4 give "and", "and not", "or" and "or not". String columns compare
    // upper(column) with the upper-cased literal, and the ESCAPE clause appears in the wildcard
    // case but not for plain text.
    const std::vector<ParseCase> cases = {
        {"contains, no join",
         {false, cond(0, 2, u"abc"_s), 0, none},
         u"(upper(nazwa) LIKE '%ABC%') "_s,
         u" = [ Nazwa Zawiera \"abc\" ]"_s},
        {"equal",
         {false, cond(0, 0, u"Wałek"_s), 0, none},
         u"(upper(nazwa)= 'WAŁEK') "_s,
         u" = [ Nazwa Równy \"Wałek\" ]"_s},
        {"different",
         {false, cond(0, 1, u"x"_s), 0, none},
         u"(upper(nazwa)<>'X') "_s,
         u" = [ Nazwa Różny \"x\" ]"_s},
        {"negated",
         {true, cond(0, 2, u"żółty"_s), 0, none},
         u"Not ( upper(nazwa) LIKE '%ŻÓŁTY%') "_s,
         u"<> [ Nazwa Zawiera \"żółty\" ]"_s},
        {"integer operators and 'I '",
         {false, cond(1, 1, u"5"_s, 5), 1, cond(1, 2, u"9"_s, 9)},
         u"(ilosc> 5) and (ilosc< 9) "_s,
         u" = [ Ilość > \"5\" ]\n\rI  [ Ilość < \"9\" ]"_s},
        {"'I NIE'",
         {false, cond(1, 0, u"1"_s, 1), 2, cond(1, 3, u"2"_s, 2)},
         u"(ilosc= 1) and not (ilosc<> 2) "_s,
         u" = [ Ilość = \"1\" ]\n\rI NIE [ Ilość <> \"2\" ]"_s},
        {"'Albo '",
         {false, cond(2, 0, u"1.50"_s, 0, 1.5), 3, cond(2, 1, u"2.00"_s, 0, 2)},
         u"(waga= 1.5) or (waga> 2) "_s,
         u" = [ Waga = \"1.50\" ]\n\rAlbo  [ Waga > \"2.00\" ]"_s},
        {"'Albo NIE'",
         {false, cond(0, 0, u"a"_s), 4, cond(2, 3, u"-0.25"_s, 0, -0.25)},
         u"(upper(nazwa)= 'A') or not (waga<> -0.25) "_s,
         u" = [ Nazwa Równy \"a\" ]\n\rAlbo NIE [ Waga <> \"-0.25\" ]"_s},
        {"quote doubled",
         {false, cond(0, 0, u"O'Brien"_s), 0, none},
         u"(upper(nazwa)= 'O''BRIEN') "_s,
         u" = [ Nazwa Równy \"O'Brien\" ]"_s},
        {"wildcards escaped",
         {false, cond(0, 2, u"5%_\\"_s), 0, none},
         u"(upper(nazwa) LIKE '%5\\%\\_\\\\%' ESCAPE '\\') "_s,
         u" = [ Nazwa Zawiera \"5%_\\\" ]"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterParser::parsuj(columns(), c.request), c.expression) << c.what;
        EXPECT_EQ(FilterParser::description(columns(), c.request), c.description) << c.what;
    }
}

TEST(FilterParser, FloatsHaveAtMostTwoDecimals)
{
    // Rounds to two decimals and drops trailing zeros: 0.125 becomes 0.13, -3.10 becomes -3.1, and
    // -0.001 rounds to "0" with no minus sign.
    const std::vector<std::pair<double, QString>> cases = {
        {1.5, u"1.5"_s}, {2, u"2"_s}, {0.125, u"0.13"_s}, {-3.10, u"-3.1"_s}, {0, u"0"_s}, {-0.001, u"0"_s}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FilterParser::formatFloat(value), text) << value;
}

TEST(FilterParser, OperatorListsFollowTheType)
{
    EXPECT_EQ(FilterParser::operators(u"S"_s), (QStringList{u"Równy"_s, u"Różny"_s, u"Zawiera"_s}));
    EXPECT_EQ(FilterParser::operators(u"I"_s), (QStringList{u"="_s, u">"_s, u"<"_s, u"<>"_s}));
    EXPECT_EQ(FilterParser::operators(u"F"_s), FilterParser::operators(u"I"_s));
    // The trailing spaces in "I " and "Albo " carry into the description, which gives the double
    // space in "I  [" above.
    EXPECT_EQ(FilterParser::joins(),
              (QStringList{u"Pomiń"_s, u"I "_s, u"I NIE"_s, u"Albo "_s, u"Albo NIE"_s}));
    EXPECT_EQ(FilterParser::negations(), (QStringList{u" ="_s, u"<>"_s}));
}
