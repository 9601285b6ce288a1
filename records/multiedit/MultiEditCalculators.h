#pragma once

#include <QString>

namespace tv::records {

// The dialog library's calculators the number kinds' button opens. The
// library does not offer them yet; each deliverable installs its binding at
// start once it does. Until then the button of those kinds only raises
// OnButtonClick.
class MultiEditCalculators
{
public:
    virtual ~MultiEditCalculators() = default;

    // Each gives back the confirmed value, or the starting value when cancelled.
    virtual qint32 MiniCalcInt(const QString& caption, qint32 value) = 0;
    virtual float MiniCalc(const QString& caption, float value) = 0;

    // Not owned; nullptr removes it.
    static void install(MultiEditCalculators* calculators);
    static MultiEditCalculators* installed();
};

} // namespace tv::records
