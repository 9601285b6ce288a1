#include "util/DayCount.h"

#include <QTime>
#include <cmath>

namespace tv::util {

namespace {
constexpr qint64 MsPerDay = 86400000;
}

QDate DayCount::epoch()
{
    return QDate(1899, 12, 30);
}

QDateTime DayCount::toDateTime(double days)
{
    if (!std::isfinite(days))
        return {};
    const double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * MsPerDay);
    QDate date = epoch().addDays(static_cast<qint64>(whole));
    if (ms >= MsPerDay) {
        ms -= MsPerDay;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDate DayCount::toDate(double days)
{
    return toDateTime(days).date();
}

double DayCount::fromDateTime(const QDateTime& moment)
{
    // Day counts are wall-clock values: a local time that a clock change skips
    // is still a moment the user typed, so only its parts must be valid.
    if (!moment.date().isValid() || !moment.time().isValid())
        return 0.0;
    const auto whole = static_cast<double>(epoch().daysTo(moment.date()));
    const double fraction = moment.time().msecsSinceStartOfDay() / static_cast<double>(MsPerDay);
    return whole >= 0 ? whole + fraction : whole - fraction;
}

double DayCount::fromDate(const QDate& date)
{
    return date.isValid() ? static_cast<double>(epoch().daysTo(date)) : 0.0;
}

} // namespace tv::util
