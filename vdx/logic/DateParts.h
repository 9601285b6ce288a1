#pragma once

#include <QDate>
#include <QTime>

namespace tv::vdx {

// A picker's date-time as the windows show it: a calendar date and
// hour:minute:second boxes. The pickers work to whole seconds.
struct DateParts final
{
    QDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Splits a day count (day 0 = 1899-12-30); milliseconds are dropped.
    static DateParts fromDays(double days);
    // Day count of the date plus the time; an invalid date gives 0.
    double toDays() const;
    // Day count of the date alone, at midnight.
    double dateDays() const;

    QTime time() const { return QTime(hour, minute, second); }

    // The same day in another month, or that month's last day when the day
    // does not exist there (31 January to February gives 28 or 29 February).
    static QDate withMonth(const QDate& date, int month);
    // The same day in another year; 29 February becomes 28 February in a
    // year without it.
    static QDate withYear(const QDate& date, int year);
};

} // namespace tv::vdx
