#pragma once

#include <QDate>
#include <QDateTime>

namespace tv::zrforms {

// A period of the period panel: from its first moment to its last, both
// inclusive.
struct Period
{
    QDateTime start;
    QDateTime stop;

    bool operator==(const Period&) const = default;
};

// The periods the panel's buttons choose. Every period ends at the last
// moment of its last day, so that a list of that period holds the whole day.
class PeriodRange final
{
public:
    PeriodRange() = delete;

    static int lastDayOfMonth(int year, int month);
    static QDateTime endOfDay(const QDate& day);

    // From the first day to the end of the last day.
    static Period days(const QDate& first, const QDate& last);
    static Period currentMonth(const QDate& today);
    // A month number out of 1..12 is taken as 1.
    static Period monthOfYear(int year, int month);
    static Period currentYear(const QDate& today);
};

} // namespace tv::zrforms
