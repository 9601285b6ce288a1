/*
 * Table tests of TimeCalculation's seconds and text for both bases. As the cases show, CycleTime
 * gives quantity / perCycle cycles of occ seconds, and Throughput gives quantity / ow hours; both
 * add cp minutes, and a zero divisor leaves only cp. Seconds round half to even and are shown as
 * hh:mm:ss, with a day prefix from 86400 s on. Computation is in float.
 */
#include "objects/TimeCalculation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::TimeCalculation;

TEST(TimeCalculation, CasesAndTheirDisplay)
{
    struct Case
    {
        float quantity, perCycle, occ, ow, cp;
        TimeCalculation::Basis basis;
        qint64 seconds;
        QString shown;
    };
    // Example: 100 / 2 * 30 = 1500 s plus 15 * 60 = 900 s gives 2400 s.
    const Case cases[] = {
        {100, 2, 30, 0, 15, TimeCalculation::CycleTime, 2400, u"00:40:00"_s},
        {100, 0, 30, 0, 15, TimeCalculation::CycleTime, 900, u"00:15:00"_s},   // zero per cycle
        {100, 2, 30, 0, 15, TimeCalculation::Throughput, 900, u"00:15:00"_s},  // zero throughput
        {100, 0, 0, 200, 0, TimeCalculation::Throughput, 1800, u"00:30:00"_s}, // 100 / 200 h
        {1, 2, 1, 0, 0, TimeCalculation::CycleTime, 0, u"00:00:00"_s},         // 0.5 to the even 0
        {3, 2, 1, 0, 0, TimeCalculation::CycleTime, 2, u"00:00:02"_s},         // 1.5 to the even 2
        {5, 2, 1, 0, 0, TimeCalculation::CycleTime, 2, u"00:00:02"_s},         // 2.5 to the even 2
        {0, 2, 30, 0, 0, TimeCalculation::CycleTime, 0, u"00:00:00"_s},
        {86401, 1, 1, 0, 0, TimeCalculation::CycleTime, 86401, u"1D 00:00:01"_s},
        {10, 3, 1, 0, 0, TimeCalculation::CycleTime, 3, u"00:00:03"_s}, // 3.3333334f
    };
    // A new calculator for each case, so no field carries over.
    for (const Case& c : cases) {
        TimeCalculation calc;
        calc.perCycle = c.perCycle;
        calc.occ = c.occ;
        calc.ow = c.ow;
        calc.cp = c.cp;
        EXPECT_EQ(calc.seconds(c.quantity, c.basis), c.seconds) << c.quantity << "/" << c.perCycle;
        EXPECT_EQ(calc.text(c.quantity, c.basis), c.shown) << c.quantity << "/" << c.perCycle;
    }
}

TEST(TimeCalculation, SinglePrecisionAsTheWindowAlwaysComputed)
{
    // 2^24 + 1 has no float; the calculator works with the float it becomes.
    TimeCalculation calc;
    // One second per piece, so the seconds equal the float quantity.
    calc.perCycle = 1;
    calc.occ = 1;
    EXPECT_EQ(calc.seconds(16777217.0f, TimeCalculation::CycleTime), 16777216);
}
