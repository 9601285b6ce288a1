/*
 * Tests splitting a day count into date, hour, minute and second and joining them back, stepping a
 * date to another month or year with the day clamped, and the fixed month name lists. daysOf
 * builds expected counts through DayCount from a QDateTime. The gap test shows that the parts
 * survive a local clock change, because the count is converted arithmetically and not through
 * local time.
 */
#include "logic/DateParts.h"

#include "logic/MonthNames.h"
#include "util/DayCount.h"

#include <QDateTime>
#include <gtest/gtest.h>

using tv::vdx::DateParts;
using tv::vdx::MonthNames;

namespace {

// Time parts default to midnight, so daysOf(y, m, d) is the count of the day's start.
double daysOf(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return tv::util::DayCount::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms)));
}

TEST(DateParts, SplitsAndJoinsTheDayCountToTheSecond)
{
    const double initial = daysOf(2006, 3, 31, 14, 5, 9);
    const DateParts parts = DateParts::fromDays(initial);
    EXPECT_EQ(parts.date, QDate(2006, 3, 31));
    EXPECT_EQ(parts.hour, 14);
    EXPECT_EQ(parts.minute, 5);
    EXPECT_EQ(parts.second, 9);
    // The round trip is exact when the count carries no milliseconds.
    EXPECT_DOUBLE_EQ(parts.toDays(), initial);
    EXPECT_DOUBLE_EQ(parts.dateDays(), daysOf(2006, 3, 31));
}

TEST(DateParts, DropsMilliseconds)
{
    const DateParts parts = DateParts::fromDays(daysOf(2020, 2, 29, 23, 59, 59, 750));
    EXPECT_EQ(parts.date, QDate(2020, 2, 29));
    EXPECT_EQ(parts.second, 59);
    // 750 ms are cut off, not rounded, so 23:59:59.750 does not become the next day.
    EXPECT_DOUBLE_EQ(parts.toDays(), daysOf(2020, 2, 29, 23, 59, 59));
}

TEST(DateParts, DayZeroAndBeforeIt)
{
    // Count 0 is 1899-12-30.
    EXPECT_EQ(DateParts::fromDays(0.0).date, QDate(1899, 12, 30));
    const DateParts before = DateParts::fromDays(-1.25);
    // For a negative count the fraction is time after midnight of the day given by the integer
    // part: -1.25 means 1899-12-29 and 0.25 of 24 hours, which is 06:00.
    EXPECT_EQ(before.date, QDate(1899, 12, 29));
    EXPECT_EQ(before.hour, 6);
    EXPECT_DOUBLE_EQ(before.toDays(), -1.25);
}

// Local clock changes must not move a picked time (02:30 does not exist in
// Warsaw on 2006-03-26, yet a picker may show it).
TEST(DateParts, TimeInAClockChangeGapKeepsItsParts)
{
    DateParts parts;
    parts.date = QDate(2006, 3, 26);
    parts.hour = 2;
    parts.minute = 30;
    const double count = parts.toDays();
    // 38802 is the expected count for 2006-03-26, and 2.5/24 is 02:30 as a fraction of a day.
    EXPECT_DOUBLE_EQ(count, 38802.0 + 2.5 / 24.0);
    const DateParts back = DateParts::fromDays(count);
    EXPECT_EQ(back.date, parts.date);
    EXPECT_EQ(back.hour, 2);
    EXPECT_EQ(back.minute, 30);
}

TEST(DateParts, InvalidDateGivesZero)
{
    // A default DateParts has an invalid date, and toDays gives 0 for it.
    EXPECT_DOUBLE_EQ(DateParts{}.toDays(), 0.0);
}

struct MonthCase
{
    QDate from;
    int month;
    QDate expected;
};

class MonthStep : public ::testing::TestWithParam<MonthCase>
{
};

TEST_P(MonthStep, KeepsTheDayWithinTheMonth)
{
    const MonthCase& c = GetParam();
    EXPECT_EQ(DateParts::withMonth(c.from, c.month), c.expected);
}

// withMonth clamps the day to the target month's length: January 31 becomes February 28 in 2006
// and February 29 in the leap year 2008. April 30 moves to May 30, keeping 30 and not jumping to
// 31.
INSTANTIATE_TEST_SUITE_P(Months, MonthStep,
                         ::testing::Values(MonthCase{QDate(2006, 1, 31), 2, QDate(2006, 2, 28)},
                                           MonthCase{QDate(2008, 1, 31), 2, QDate(2008, 2, 29)},
                                           MonthCase{QDate(2006, 3, 31), 4, QDate(2006, 4, 30)},
                                           MonthCase{QDate(2006, 4, 30), 5, QDate(2006, 5, 30)},
                                           MonthCase{QDate(2006, 1, 15), 12, QDate(2006, 12, 15)},
                                           MonthCase{QDate(2006, 5, 1), 5, QDate(2006, 5, 1)}));

TEST(YearStep, TwentyNinthOfFebruaryFallsBackInACommonYear)
{
    // withYear clamps February 29 to the 28th in a common year and keeps it in a leap year.
    EXPECT_EQ(DateParts::withYear(QDate(2008, 2, 29), 2009), QDate(2009, 2, 28));
    EXPECT_EQ(DateParts::withYear(QDate(2008, 2, 29), 2012), QDate(2012, 2, 29));
    EXPECT_EQ(DateParts::withYear(QDate(2006, 12, 31), 1999), QDate(1999, 12, 31));
}

TEST(MonthNames, ListRowsKeepTheTrailingBlankOfFebruary)
{
    const QStringList& rows = MonthNames::listRows();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.at(0), QStringLiteral("01 Styczeń"));
    // February's row keeps a trailing space after its name.
    EXPECT_EQ(rows.at(1), QStringLiteral("02 Luty "));
    EXPECT_EQ(rows.at(9), QStringLiteral("10 Październik"));
}

TEST(MonthNames, ButtonCaptionsArePaddedToTwenty)
{
    // Every caption is exactly 20 characters, so captions of different lengths line up.
    const QStringList& captions = MonthNames::buttonCaptions();
    ASSERT_EQ(captions.size(), 12);
    for (const QString& caption : captions)
        EXPECT_EQ(caption.size(), 20) << caption.toStdString();
    EXPECT_TRUE(captions.at(1).startsWith(QStringLiteral("02 Luty ")));
    EXPECT_TRUE(captions.at(7).startsWith(QStringLiteral("08 Sierień ")));
}

} // namespace
