/*
 * Checks the comparison helpers used on database values. compareValues returns -1, 0 or 1, or no
 * result when a side is null, and compares numbers as numbers even when one side is numeric text.
 * compareForSort orders nulls first and places Polish letters next to their base letters.
 * likeMatch applies SQL-style % and _ wildcards, with an option to ignore case.
 */
#include "db/ValueCompare.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::db;

namespace {

TEST(ValueCompare, NumbersCompareAsNumbersEvenAgainstText)
{
    EXPECT_EQ(compareValues(10, 9, Qt::CaseSensitive), 1);
    EXPECT_EQ(compareValues(u"10"_s, 9.5, Qt::CaseSensitive), 1);
    EXPECT_EQ(compareValues(qint64(3), 3.0, Qt::CaseSensitive), 0);
    // A null QVariant yields std::nullopt rather than an order, so a caller must handle an unknown
    // result separately from equality.
    EXPECT_EQ(compareValues(QVariant(), 3, Qt::CaseSensitive), std::nullopt);
}

TEST(ValueCompare, TextHonoursCaseOption)
{
    EXPECT_NE(compareValues(u"żółw"_s, u"ŻÓŁW"_s, Qt::CaseSensitive), 0);
    EXPECT_EQ(compareValues(u"żółw"_s, u"ŻÓŁW"_s, Qt::CaseInsensitive), 0);
}

TEST(ValueCompare, SortPutsNullFirstAndPolishLettersInPlace)
{
    QStringList names = {u"Marek"_s, u"Łukasz"_s, u"Lucyna"_s, u"Ćma"_s, u"Celina"_s, u"Dawid"_s};
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return compareForSort(a, b) < 0; });
    // Ć follows C and Ł follows L, where a plain code-unit order would put both after Z.
    EXPECT_EQ(names, (QStringList{u"Celina"_s, u"Ćma"_s, u"Dawid"_s, u"Lucyna"_s, u"Łukasz"_s, u"Marek"_s}));
    EXPECT_LT(compareForSort(QVariant(), 0), 0);
    EXPECT_GT(compareForSort(QDate(2024, 1, 2), QDate(2024, 1, 1)), 0);
}

struct LikeCase
{
    const char16_t* text;
    const char16_t* pattern;
    bool caseInsensitive;
    bool expected;
};

class Like : public ::testing::TestWithParam<LikeCase>
{
};

TEST_P(Like, MatchesWildcards)
{
    const LikeCase& c = GetParam();
    EXPECT_EQ(likeMatch(QString::fromUtf16(c.text), QString::fromUtf16(c.pattern),
                        c.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive),
              c.expected);
}

// "%ab_" matches "abcabd" only if % gives up its first match and retries at the second "ab". The
// last case shows a literal % in the text matched by the % wildcard.
INSTANTIATE_TEST_SUITE_P(
    Cases, Like,
    ::testing::Values(LikeCase{u"abc", u"abc", false, true}, LikeCase{u"abc", u"ab", false, false},
                      LikeCase{u"abc", u"%", false, true}, LikeCase{u"", u"%", false, true},
                      LikeCase{u"abcabd", u"%ab_", false, true}, LikeCase{u"abcabd", u"%abc", false, false},
                      LikeCase{u"xaaay", u"x%a%y", false, true}, LikeCase{u"Łódź", u"łó%", true, true},
                      LikeCase{u"Łódź", u"łó%", false, false}, LikeCase{u"a%b", u"a%b", false, true}));

} // namespace
