/*
 * Tests DayCount, which turns a QDateTime into a fractional day number counted from 1899-12-30
 * 00:00, and turns such numbers back. The whole part is the day and the fraction the time of day.
 * Fixed pairs are checked both ways, round trips must hold to the millisecond, and rollover,
 * clock-skipped, invalid and NaN inputs are covered.
 */
#include "util/DayCount.h"

#include <gtest/gtest.h>

using tv::util::DayCount;

namespace {

struct Case
{
    double days;
    QDateTime moment;
};

TEST(DayCount, KnownDays)
{
    // For negative numbers the fraction still adds time forward from the whole day: -1.25 is day
    // -1 (1899-12-29) plus 0.25 of a day, i.e. 06:00, not 1.25 days before the epoch.
    const Case cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {1.5, QDateTime(QDate(1899, 12, 31), QTime(12, 0))},
        {2.0, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {45292.75, QDateTime(QDate(2024, 1, 1), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {36526.0 + 1.0 / 86400.0, QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayCount::toDateTime(c.days), c.moment) << c.days;
        EXPECT_NEAR(DayCount::fromDateTime(c.moment), c.days, 1e-9) << c.days;
    }
}

TEST(DayCount, RoundTripsToTheMillisecond)
{
    const QDateTime moments[] = {
        QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59, 999)),
        QDateTime(QDate(1999, 2, 28), QTime(0, 0, 0, 1)),
        QDateTime(QDate(1850, 6, 1), QTime(13, 30, 15, 500)),
        QDateTime(QDate(2100, 3, 1), QTime(7, 7, 7)),
    };
    for (const QDateTime& m : moments)
        EXPECT_EQ(DayCount::toDateTime(DayCount::fromDateTime(m)), m) << m.toString().toStdString();
}

TEST(DayCount, FractionJustBelowMidnightRollsToTheNextDay)
{
    // 1.9999999999 falls about 8.6 microseconds before midnight, so at millisecond precision it
    // becomes 1900-01-01 00:00 instead of 23:59:59.999 on the day before.
    EXPECT_EQ(DayCount::toDateTime(1.9999999999), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

TEST(DayCount, LocalTimeSkippedByAClockChangeKeepsItsParts)
{
    const QByteArray oldTz = qgetenv("TZ");
    // TZ is switched only around the conversion and restored, or unset if it was unset, before the
    // assertion, so a failure cannot leave the zone changed for later tests.
    qputenv("TZ", "Europe/Warsaw");
    // 02:30 on the spring-forward night does not exist in Warsaw.
    const QDateTime skipped(QDate(2006, 3, 26), QTime(2, 30));
    const double days = DayCount::fromDateTime(skipped);
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    // 2.5/24 is 02:30 as a fraction of a day, so the wall-clock parts are kept as given rather
    // than shifted to 03:30 by the skipped hour.
    EXPECT_NEAR(days, DayCount::fromDate(QDate(2006, 3, 26)) + 2.5 / 24.0, 1e-9);
}

TEST(DayCount, DatesAndInvalidValues)
{
    EXPECT_EQ(DayCount::fromDate(QDate(2024, 1, 1)), 45292.0);
    EXPECT_EQ(DayCount::toDate(45292.99), QDate(2024, 1, 1));
    // An invalid date or date-time gives 0.0, and NaN turns back into an invalid QDateTime.
    EXPECT_EQ(DayCount::fromDate(QDate()), 0.0);
    EXPECT_EQ(DayCount::fromDateTime(QDateTime()), 0.0);
    EXPECT_FALSE(DayCount::toDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
}

} // namespace
