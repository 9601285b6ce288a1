#pragma once

#include <QString>

namespace tv::records {

// The dialog-library pickers the input's button opens (calculators, date and
// date-time pickers). Each deliverable installs its own binding at start;
// until one is installed those buttons only raise OnButtonClick.
class MultiEditPickers
{
public:
    virtual ~MultiEditPickers() = default;

    // Each gives back the confirmed value, or the starting value when cancelled.
    virtual qint32 MiniCalcInt(const QString& caption, qint32 value) = 0;
    virtual float MiniCalc(const QString& caption, float value) = 0;
    virtual double getdated(const QString& caption, int scheme, double initial) = 0;
    virtual double getdt(const QString& caption, int scheme, double initial) = 0;

    // Not owned; nullptr removes it.
    static void install(MultiEditPickers* pickers);
    static MultiEditPickers* installed();
};

} // namespace tv::records
