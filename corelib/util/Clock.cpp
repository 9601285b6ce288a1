/*
 * Supplies the real clock: a function-local static SystemClock reading QDateTime::currentDateTime.
 * nowDays converts now() to a day count.
 */
#include "util/Clock.h"

#include "util/DayCount.h"

namespace tv::util {

namespace {

class SystemClock final : public Clock
{
public:
    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }
};

} // namespace

double Clock::nowDays()
{
    return DayCount::fromDateTime(now());
}

Clock& Clock::real()
{
    static SystemClock system;
    return system;
}

} // namespace tv::util
