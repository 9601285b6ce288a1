/*
 * Converts between util::DayCount day counts and the date and hour, minute and second fields the
 * pickers edit. It also moves a date to another month or year, clamping the day.
 */
#include "logic/DateParts.h"

#include "util/DayCount.h"

#include <QDateTime>
#include <algorithm>

using tv::util::DayCount;

namespace tv::vdx {

DateParts DateParts::fromDays(double days)
{
    const QDateTime moment = DayCount::toDateTime(days);
    DateParts parts;
    parts.date = moment.date();
    const QTime time = moment.time();
    parts.hour = time.hour();
    parts.minute = time.minute();
    parts.second = time.second();
    return parts;
}

double DateParts::toDays() const
{
    if (!date.isValid())
        return 0.0;
    // An invalid time, such as hour 25, falls back to midnight rather than making the whole value
    // invalid.
    const QTime at = time();
    // A day count is wall-clock time: built as UTC, a time that the local
    // clock skips (spring forward) still counts.
    return DayCount::fromDateTime(QDateTime(date, at.isValid() ? at : QTime(0, 0), Qt::UTC));
}

double DateParts::dateDays() const
{
    return DayCount::fromDate(date);
}

QDate DateParts::withMonth(const QDate& date, int month)
{
    const QDate first(date.year(), month, 1);
    // An invalid month such as 13 leaves the date unchanged.
    if (!first.isValid())
        return date;
    // 31 January moved to month 4 gives 30 April.
    return QDate(date.year(), month, std::min(date.day(), first.daysInMonth()));
}

QDate DateParts::withYear(const QDate& date, int year)
{
    const QDate first(year, date.month(), 1);
    // QDate has no year 0, so that year leaves the date unchanged.
    if (!first.isValid())
        return date;
    return QDate(year, date.month(), std::min(date.day(), first.daysInMonth()));
}

} // namespace tv::vdx
