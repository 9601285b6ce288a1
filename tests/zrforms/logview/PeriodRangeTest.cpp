// The periods of the panel's buttons, at month and year boundaries.
#include "timepanel/PeriodRange.h"

#include "Moment.h"

#include <gtest/gtest.h>

using tv::test::at;
using tv::zrforms::Period;
using tv::zrforms::PeriodRange;

namespace {

// One row of the current-month table: the day taken as today, and the first and last moment
// expected for its month.
struct MonthCase
{
    QDate today;
    QDateTime start;
    QDateTime stop;
};

} // namespace

TEST(PeriodRange, CurrentMonthRunsToTheLastMomentOfItsLastDay)
{
    // The rows cover mid-month, the first and last day of a month, both sides of the turn of the
    // year, and February in 2024, 2100 and 2000. That checks both leap rules: 2100 ends on the
    // 28th and 2000 on the 29th.
    const MonthCase cases[] = {
        {QDate(2026, 3, 15), at(2026, 3, 1), at(2026, 3, 31, 23, 59, 59, 999)},
        {QDate(2026, 3, 1), at(2026, 3, 1), at(2026, 3, 31, 23, 59, 59, 999)},
        {QDate(2026, 4, 30), at(2026, 4, 1), at(2026, 4, 30, 23, 59, 59, 999)},
        {QDate(2026, 12, 31), at(2026, 12, 1), at(2026, 12, 31, 23, 59, 59, 999)},
        {QDate(2027, 1, 1), at(2027, 1, 1), at(2027, 1, 31, 23, 59, 59, 999)},
        {QDate(2024, 2, 10), at(2024, 2, 1), at(2024, 2, 29, 23, 59, 59, 999)},
        {QDate(2100, 2, 10), at(2100, 2, 1), at(2100, 2, 28, 23, 59, 59, 999)},
        {QDate(2000, 2, 29), at(2000, 2, 1), at(2000, 2, 29, 23, 59, 59, 999)},
    };
    for (const MonthCase& c : cases) {
        const Period period = PeriodRange::currentMonth(c.today);
        // One loop checks all eight rows, so the date is streamed into the failure text to name
        // the row that failed.
        EXPECT_EQ(period.start, c.start) << c.today.toString().toStdString();
        EXPECT_EQ(period.stop, c.stop) << c.today.toString().toStdString();
    }
}

TEST(PeriodRange, ChosenMonthOfAYear)
{
    struct Case
    {
        int year;
        int month;
        QDateTime start;
        QDateTime stop;
    };
    // The last two rows pin that a month outside 1..12 falls back to January of the same year, and
    // does not roll into a neighbouring year.
    const Case cases[] = {
        {2024, 2, at(2024, 2, 1), at(2024, 2, 29, 23, 59, 59, 999)},
        {2023, 2, at(2023, 2, 1), at(2023, 2, 28, 23, 59, 59, 999)},
        {2026, 6, at(2026, 6, 1), at(2026, 6, 30, 23, 59, 59, 999)},
        {2026, 9, at(2026, 9, 1), at(2026, 9, 30, 23, 59, 59, 999)},
        {2026, 11, at(2026, 11, 1), at(2026, 11, 30, 23, 59, 59, 999)},
        {2026, 12, at(2026, 12, 1), at(2026, 12, 31, 23, 59, 59, 999)},
        {2026, 0, at(2026, 1, 1), at(2026, 1, 31, 23, 59, 59, 999)},  // 0 is taken as January
        {2026, 13, at(2026, 1, 1), at(2026, 1, 31, 23, 59, 59, 999)}, // so is anything past December
    };
    for (const Case& c : cases) {
        const Period period = PeriodRange::monthOfYear(c.year, c.month);
        EXPECT_EQ(period.start, c.start) << c.year << '-' << c.month;
        EXPECT_EQ(period.stop, c.stop) << c.year << '-' << c.month;
    }
}

TEST(PeriodRange, CurrentYearAndFreeRangeHoldTheirWholeLastDay)
{
    // The whole year is taken from the given day, so the last day of a year and the first day of
    // the next give two different years.
    EXPECT_EQ(PeriodRange::currentYear(QDate(2026, 12, 31)),
              (Period{at(2026, 1, 1), at(2026, 12, 31, 23, 59, 59, 999)}));
    EXPECT_EQ(PeriodRange::currentYear(QDate(2027, 1, 1)),
              (Period{at(2027, 1, 1), at(2027, 12, 31, 23, 59, 59, 999)}));
    // A free range may cross the turn of the year. Its stop is moved to 23:59:59.999 of the last
    // day, so a range from a date to itself still spans that whole day.
    EXPECT_EQ(PeriodRange::days(QDate(2026, 12, 30), QDate(2027, 1, 2)),
              (Period{at(2026, 12, 30), at(2027, 1, 2, 23, 59, 59, 999)}));
    EXPECT_EQ(PeriodRange::days(QDate(2026, 5, 7), QDate(2026, 5, 7)),
              (Period{at(2026, 5, 7), at(2026, 5, 7, 23, 59, 59, 999)}));
}
