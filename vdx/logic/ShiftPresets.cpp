/*
 * Holds the fixed shift menu and turns a chosen shift into a from/to period of DateParts on a
 * start date.
 */
#include "logic/ShiftPresets.h"

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Seconds are taken from the time, so an eight-hour shift ends at 13:59:59 rather than 14:00:00,
// one second before the next shift starts.
DateParts partsAt(const QDate& date, const QTime& time)
{
    DateParts parts;
    parts.date = date;
    parts.hour = time.hour();
    parts.minute = time.minute();
    parts.second = time.second();
    return parts;
}

ShiftPreset preset(const QString& caption, QTime from, QTime to, bool nextDay, bool separator = false)
{
    return ShiftPreset{caption, from, to, nextDay, separator};
}

} // namespace

const QList<ShiftPreset>& ShiftPresets::all()
{
    // Built once, on the first call. separatorAfter on the overnight items "22 - 06" and "23 - 06"
    // splits the menu into three groups of three.
    static const QList<ShiftPreset> presets{
        preset(u"06 - 14"_s, QTime(6, 0), QTime(13, 59, 59), false),
        preset(u"14 - 22"_s, QTime(14, 0), QTime(21, 59, 59), false),
        preset(u"22 - 06"_s, QTime(22, 0), QTime(5, 59, 59), true, true),
        preset(u"07 -15"_s, QTime(7, 0), QTime(14, 59, 59), false),
        preset(u"15 - 23"_s, QTime(15, 0), QTime(22, 59, 59), false),
        preset(u"23 - 06"_s, QTime(23, 0), QTime(6, 59, 59), true, true),
        preset(u"6:30 - 14:30"_s, QTime(6, 30), QTime(14, 29, 59), false),
        preset(u"14:30 - 22:30"_s, QTime(14, 30), QTime(22, 29, 59), false),
        preset(u"22:30 - 6:30"_s, QTime(22, 30), QTime(6, 29, 59), true),
    };
    return presets;
}

ShiftPresets::Period ShiftPresets::apply(const ShiftPreset& preset, const QDate& fromDate)
{
    // Only overnight shifts move the end date. "22 - 06" on a month's last day runs from 22:00:00
    // that day to 05:59:59 on the first of the next; all other shifts keep both ends on fromDate.
    const QDate toDate = preset.endsNextDay ? fromDate.addDays(1) : fromDate;
    return Period{partsAt(fromDate, preset.from), partsAt(toDate, preset.to)};
}

} // namespace tv::vdx
