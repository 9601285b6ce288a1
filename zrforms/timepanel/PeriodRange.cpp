/*
 * Builds each period from 00:00 of its first day to 23:59:59.999 of its last day. For a month, the
 * last day comes from QDate::daysInMonth.
 */
#include "timepanel/PeriodRange.h"

namespace tv::zrforms {

int PeriodRange::lastDayOfMonth(int year, int month)
{
    // The month must be 1..12; monthOfYear clamps it before calling.
    return QDate(year, month, 1).daysInMonth();
}

QDateTime PeriodRange::endOfDay(const QDate& day)
{
    return QDateTime(day, QTime(23, 59, 59, 999));
}

Period PeriodRange::days(const QDate& first, const QDate& last)
{
    return {QDateTime(first, QTime(0, 0)), endOfDay(last)};
}

Period PeriodRange::currentMonth(const QDate& today)
{
    return monthOfYear(today.year(), today.month());
}

Period PeriodRange::monthOfYear(int year, int month)
{
    // For example, month 13 or 0 yields the January of that year, from day 1 to day 31.
    if (month < 1 || month > 12)
        month = 1;
    return days(QDate(year, month, 1), QDate(year, month, lastDayOfMonth(year, month)));
}

Period PeriodRange::currentYear(const QDate& today)
{
    return days(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
}

} // namespace tv::zrforms
