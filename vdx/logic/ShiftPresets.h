#pragma once

#include "logic/DateParts.h"

#include <QList>
#include <QString>
#include <QTime>

namespace tv::vdx {

// One work-shift item of the period pickers' "zmiany" menu.
struct ShiftPreset final
{
    QString caption;
    QTime from;
    QTime to;
    bool endsNextDay = false; // the shift runs past midnight
    bool separatorAfter = false;
};

// The nine shift patterns (8-hour shifts from 6:00, 7:00 and 6:30) in menu
// order, and what an item does to a period.
class ShiftPresets final
{
public:
    ShiftPresets() = delete;

    static const QList<ShiftPreset>& all();

    struct Period
    {
        DateParts from;
        DateParts to;
    };

    // The period a preset gives for a start date: the start at the preset's
    // from time, the end at its to time on the same day or the day after
    // (crossing month and year ends).
    static Period apply(const ShiftPreset& preset, const QDate& fromDate);
};

} // namespace tv::vdx
