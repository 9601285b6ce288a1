#pragma once

#include <QDate>
#include <QDateTime>

namespace tv::util {

// Date-times as day counts: day 0 is 1899-12-30, the fraction is the time of
// day. Before day 0 the whole part counts days back and the fraction still
// runs forward (-1.25 is 1899-12-29 06:00), as the stored values were written.
class DayCount final
{
public:
    DayCount() = delete;

    static QDate epoch();

    // Rounded to the millisecond; local time.
    static QDateTime toDateTime(double days);
    static QDate toDate(double days);

    // An invalid date-time gives 0.
    static double fromDateTime(const QDateTime& moment);
    static double fromDate(const QDate& date);
};

} // namespace tv::util
