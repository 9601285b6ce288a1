#pragma once

#include <QDate>
#include <QDateTime>

namespace tv::util {

// The program's idea of "now". Tests fix it so that texts built from the
// current moment can be compared exactly.
class Clock final
{
public:
    Clock() = delete;

    static QDateTime now();
    static QDate today();
    // Now as a day count (day 0 = 1899-12-30).
    static double nowDays();

    static void setNow(const QDateTime& moment);
    static void reset();
};

} // namespace tv::util
