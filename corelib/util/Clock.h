#pragma once

#include "util/PlatformSeam.h"

#include <QDate>
#include <QDateTime>

namespace tv::util {

// Platform seam: the program's idea of "now", the system clock unless a test
// installed another, so that texts built from the current moment can be
// compared exactly.
class Clock : public PlatformSeam<Clock>
{
public:
    virtual ~Clock() = default;

    // The current moment, local time.
    virtual QDateTime currentDateTime() const = 0;

    static QDateTime now() { return instance().currentDateTime(); }
    static QDate today() { return now().date(); }
    // Now as a day count (day 0 = 1899-12-30).
    static double nowDays();

private:
    friend class PlatformSeam<Clock>;
    // The system clock.
    static Clock& real();
};

} // namespace tv::util
