#pragma once

#include <QString>
#include <QtGlobal>

namespace tv::app {

// The production time of a quantity from an object's parameters, computed
// in single precision as the calculator window always did.
class TimeCalculation final
{
public:
    enum Basis
    {
        CycleTime = 0,
        Throughput = 1
    };

    float perCycle = 0; // quantity per cycle
    float occ = 0;      // optimal cycle time, seconds
    float ow = 0;       // optimal throughput, pieces per hour
    float cp = 0;       // preparation, minutes

    // Whole seconds, halves to even; a zero divisor leaves the preparation alone.
    qint64 seconds(float quantity, Basis basis) const;
    // seconds() as the result panel shows it.
    QString text(float quantity, Basis basis) const;
};

} // namespace tv::app
