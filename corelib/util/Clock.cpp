#include "util/Clock.h"

#include "util/DayCount.h"

#include <optional>

namespace tv::util {

namespace {
std::optional<QDateTime>& fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDateTime Clock::now()
{
    const auto& fixed = fixedMoment();
    return fixed ? *fixed : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

double Clock::nowDays()
{
    return DayCount::fromDateTime(now());
}

void Clock::setNow(const QDateTime& moment)
{
    fixedMoment() = moment;
}

void Clock::reset()
{
    fixedMoment().reset();
}

} // namespace tv::util
