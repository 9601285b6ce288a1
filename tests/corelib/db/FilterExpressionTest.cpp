/*
 * Tests FilterExpression, which parses a filter text against column names and evaluates it on a
 * row of QVariants. resolve maps a name to its index in Fields regardless of case, and sampleRow's
 * values follow that order. Parameterised suites check matches for the filter box's text, case
 * handling, NULL, numbers, dates and precedence. Others check rejection messages, the MaxNesting
 * depth limit against long flat AND/OR chains, and that a rejected parse keeps the previous tree.
 * A last test covers LIKE with ESCAPE.
 */
#include "db/FilterExpression.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::db::FilterExpression;

namespace {

const QStringList Fields = {u"NAZWA"_s, u"OPIS"_s, u"GRUPA1"_s, u"CENA"_s, u"DATA"_s};

int resolve(const QString& name)
{
    // An unknown name gives -1 from indexOf, which the parser is expected to reject with an error
    // naming the field.
    return int(Fields.indexOf(name.toUpper()));
}

// nazwa "żółty Kubek", opis NULL, grupa1 5, cena 1.5, data 2024-03-01
std::vector<QVariant> sampleRow()
{
    return {u"żółty Kubek"_s, QVariant(), 5, 1.5, QDate(2024, 3, 1)};
}

struct FilterCase
{
    const char16_t* expression;
    // When true, setCaseInsensitive is applied before matching, and the cases expect = and like to
    // ignore case.
    bool caseInsensitive;
    bool expected;
};

class FilterMatches : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(FilterMatches, EvaluatesAgainstTheRow)
{
    const FilterCase& c = GetParam();
    FilterExpression filter;
    QString error;
    ASSERT_TRUE(filter.parse(QString::fromUtf16(c.expression), resolve, &error)) << error.toStdString();
    filter.setCaseInsensitive(c.caseInsensitive);
    EXPECT_EQ(filter.matches(sampleRow()), c.expected) << QString::fromUtf16(c.expression).toStdString();
}

// opis is NULL, so = and <> are both false, yet not (opis = 'x') is true. 'and' binds tighter than
// 'or': with grupa1 5 and cena 1.5, 'grupa1 = 1 or grupa1 = 5 and cena = 9' is false until
// parentheses regroup it. '5' equals 5, and a date literal compares with the QDate.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterMatches,
    ::testing::Values(
        // What the filter box writes
        FilterCase{u"(upper(nazwa) LIKE '%KUBEK%') ", false, true},
        FilterCase{u"(upper(nazwa) LIKE '%ŻÓŁTY%') ", false, true},
        FilterCase{u"(upper(nazwa)= 'ŻÓŁTY KUBEK') ", false, true},
        FilterCase{u"(upper(nazwa)<>'ŻÓŁTY KUBEK') ", false, false},
        FilterCase{u"Not ( upper(nazwa) LIKE '%KUBEK%') ", false, false},
        FilterCase{u"(grupa1= 5) and not (cena> 2) ", false, true},
        FilterCase{u"(grupa1< 5) or (cena= 1.5) ", false, true},
        FilterCase{u"(grupa1<> 5) or not (cena< 1.6) ", false, false},
        // Case handling
        FilterCase{u"nazwa = 'ŻÓŁTY KUBEK'", false, false}, FilterCase{u"nazwa = 'ŻÓŁTY KUBEK'", true, true},
        FilterCase{u"nazwa like 'żół%'", false, true}, FilterCase{u"nazwa like 'ŻÓŁ%'", true, true},
        FilterCase{u"nazwa like 'żó_ty%'", false, true}, FilterCase{u"nazwa not like '%kubek'", true, false},
        // NULL never compares
        FilterCase{u"opis = ''", false, false}, FilterCase{u"opis <> ''", false, false},
        FilterCase{u"opis is null", false, true}, FilterCase{u"opis is not null", false, false},
        FilterCase{u"not (opis = 'x')", false, true},
        // Numbers, dates, precedence
        FilterCase{u"cena >= 1.5 and cena <= 1.5", false, true}, FilterCase{u"grupa1 = '5'", false, true},
        FilterCase{u"grupa1 > -1", false, true}, FilterCase{u"data = '2024-03-01'", false, true},
        FilterCase{u"data < '2024-02-29'", false, false},
        FilterCase{u"grupa1 = 1 or grupa1 = 5 and cena = 9", false, false},
        FilterCase{u"(grupa1 = 1 or grupa1 = 5) and cena = 1.5", false, true},
        FilterCase{u"[NAZWA] like '%Kubek' AND \"GRUPA1\" != 4", false, true},
        FilterCase{u"nazwa = 'it''s'", false, false}));

struct BadCase
{
    const char16_t* expression;
    const char16_t* messagePart;
};

class FilterRejects : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(FilterRejects, ReportsWhatIsWrong)
{
    const BadCase& c = GetParam();
    FilterExpression filter;
    QString error;
    // A filter that never parsed stays invalid, and the error must contain the given fragment.
    EXPECT_FALSE(filter.parse(QString::fromUtf16(c.expression), resolve, &error));
    EXPECT_FALSE(filter.isValid());
    EXPECT_TRUE(error.contains(QString::fromUtf16(c.messagePart))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterRejects,
                         ::testing::Values(BadCase{u"(nazwa = 'a'", u"„)”"}, BadCase{u"cena =", u"niepełne"},
                                           BadCase{u"kolor = 'x'", u"nieznane pole „kolor”"},
                                           BadCase{u"nazwa = 'abc", u"niezamknięty"},
                                           BadCase{u"nazwa ~ 'a'", u"nieznany znak"},
                                           BadCase{u"trim(nazwa) = 'a'", u"nieznana funkcja"},
                                           BadCase{u"nazwa = 'a' garbage", u"nieoczekiwany"},
                                           BadCase{u"nazwa is 5", u"NULL"}));

// Text of any length: deep nesting is refused with a message instead of
// overflowing the stack, and long AND/OR chains are read and evaluated.
struct LongCase
{
    const char* name;
    QString expression;
    bool accepted;
    bool expected; // the match when accepted
};

// Test names show the case, not its bytes.
void PrintTo(const LongCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<LongCase> longCases()
{
    // Depth counts parentheses, not and upper alike. Exactly MaxNesting levels parse, one more is
    // refused, and 100000 levels give the same message. The 60000-term chains are flat, so they
    // parse: Or ends in a true term, while And ends in cena = 2, which is false.
    const int max = FilterExpression::MaxNesting;
    return {
        {"Parentheses30000", u"("_s.repeated(30000) + u"grupa1 = 5"_s + u")"_s.repeated(30000), false, false},
        {"Not100000", u"not "_s.repeated(100000) + u"grupa1 = 5"_s, false, false},
        {"Upper100000", u"upper("_s.repeated(100000) + u"nazwa"_s + u")"_s.repeated(100000) + u" = 'X'"_s,
         false, false},
        {"ParenthesesAtTheLimit", u"("_s.repeated(max) + u"grupa1 = 5"_s + u")"_s.repeated(max), true, true},
        {"ParenthesesOneTooDeep", u"("_s.repeated(max + 1) + u"grupa1 = 5"_s + u")"_s.repeated(max + 1),
         false, false},
        {"NotAtTheLimit", u"not "_s.repeated(max) + u"grupa1 = 5"_s, true, true},
        {"Or60000", u"grupa1 = 1 or "_s.repeated(60000) + u"grupa1 = 5"_s, true, true},
        {"And60000", u"grupa1 = 5 and "_s.repeated(60000) + u"cena = 2"_s, true, false},
        {"Mixed60000", u"(grupa1 = 1 and cena = 1.5) or "_s.repeated(60000) + u"not (opis is null)"_s, true,
         false},
    };
}

class FilterLength : public ::testing::TestWithParam<LongCase>
{
};

TEST_P(FilterLength, DeepNestingIsRefusedLongChainsAreRead)
{
    const LongCase& c = GetParam();
    FilterExpression filter;
    QString error;
    // parse must report success exactly as the case says; an accepted case is then evaluated on
    // sampleRow.
    EXPECT_EQ(filter.parse(c.expression, resolve, &error), c.accepted) << error.toStdString();
    if (c.accepted) {
        EXPECT_EQ(filter.matches(sampleRow()), c.expected);
    } else {
        EXPECT_FALSE(filter.isValid());
        EXPECT_TRUE(error.contains(
            u"zagnieżdżone zbyt głęboko (najwięcej %1 poziomów)"_s.arg(FilterExpression::MaxNesting)))
            << error.toStdString();
    }
}

// The name generator uses LongCase::name so that test names stay readable.
INSTANTIATE_TEST_SUITE_P(Cases, FilterLength, ::testing::ValuesIn(longCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FilterExpression, KeepsThePreviousTreeWhenNewTextIsRejected)
{
    FilterExpression filter;
    // The rejected text leaves the old tree and text in place; with grupa1 5, 'grupa1 = 4' is
    // false.
    ASSERT_TRUE(filter.parse(u"grupa1 = 4"_s, resolve));
    EXPECT_FALSE(filter.parse(u"grupa1 = "_s, resolve));
    EXPECT_TRUE(filter.isValid());
    EXPECT_EQ(filter.text(), u"grupa1 = 4"_s);
    EXPECT_FALSE(filter.matches(sampleRow()));
}

} // namespace

// ESCAPE makes the next character stand for itself; a '%text%' literal is a
// plain substring test, with or without escaped wildcards in it.
TEST(FilterExpression, LikeEscapeAndPlainContains)
{
    // '%5\%%' escapes the middle %, so it needs a literal 5%. An unescaped _ matches any one
    // character, so xacby matches a_b but xaby does not. '%%' matches even an empty string.
    // Without ESCAPE, the trailing backslash in '%x\' is an ordinary character.
    const std::vector<std::pair<QString, std::vector<std::pair<QString, bool>>>> cases = {
        {u"nazwa LIKE '%5\\%%' ESCAPE '\\'"_s, {{u"rabat 5% dziś"_s, true}, {u"rabat 50 dziś"_s, false}}},
        {u"nazwa LIKE '%a\\_b%' ESCAPE '\\'"_s, {{u"xa_by"_s, true}, {u"xacby"_s, false}}},
        {u"nazwa LIKE '%a_b%'"_s, {{u"xacby"_s, true}, {u"xaby"_s, false}}},
        {u"upper(nazwa) LIKE '%ÓŁT%'"_s, {{u"żółty"_s, true}, {u"zolty"_s, false}}},
        {u"nazwa NOT LIKE '%kub%'"_s, {{u"kubek"_s, false}, {u"wałek"_s, true}}},
        {u"nazwa LIKE '%%'"_s, {{u""_s, true}, {u"x"_s, true}}},
        {u"nazwa LIKE '%x\\'"_s, {{u"ax\\"_s, true}}},
    };
    for (const auto& [expression, rows] : cases) {
        FilterExpression filter;
        QString error;
        ASSERT_TRUE(filter.parse(expression, resolve, &error))
            << expression.toStdString() << error.toStdString();
        // Each row fills only nazwa; the other positions are filler.
        for (const auto& [nazwa, expected] : rows)
            EXPECT_EQ(filter.matches(std::vector<QVariant>{nazwa, QVariant(), 0, 0.0, QVariant()}), expected)
                << expression.toStdString() << " / " << nazwa.toStdString();
    }
    FilterExpression bad;
    QString error;
    // An ESCAPE of more than one character is refused with a message.
    EXPECT_FALSE(bad.parse(u"nazwa LIKE 'a' ESCAPE 'ab'"_s, resolve, &error));
    EXPECT_FALSE(error.isEmpty());
}
