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

TEST(FilterExpression, KeepsThePreviousTreeWhenNewTextIsRejected)
{
    FilterExpression filter;
    ASSERT_TRUE(filter.parse(u"grupa1 = 4"_s, resolve));
    EXPECT_FALSE(filter.parse(u"grupa1 = "_s, resolve));
    EXPECT_TRUE(filter.isValid());
    EXPECT_EQ(filter.text(), u"grupa1 = 4"_s);
    EXPECT_FALSE(filter.matches(sampleRow()));
}

} // namespace
