/*
 * Checks the nine shift presets of a menu: their captions, where the separators go, and the period
 * each preset fills in from a start date. Each preset runs through a parameterised test over an
 * ordinary day and over month and year ends, including both a leap-year and a common February.
 */
#include "logic/ShiftPresets.h"

#include <gtest/gtest.h>

using tv::vdx::ShiftPreset;
using tv::vdx::ShiftPresets;

namespace {

// One menu item: its position, caption, start and end times, and whether the end falls on the next
// day.
struct PresetCase
{
    int index;
    const char16_t* caption;
    QTime from;
    QTime to;
    bool nextDay;
};

class ShiftPresetTable : public ::testing::TestWithParam<PresetCase>
{
};

const ShiftPreset& presetAt(int index)
{
    return ShiftPresets::all().at(index);
}

TEST(ShiftPresets, NineItemsWithSeparatorsAfterTheThirdAndSixth)
{
    const auto& all = ShiftPresets::all();
    ASSERT_EQ(all.size(), 9);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all.at(i).separatorAfter, i == 2 || i == 5) << i;
}

// Each preset applied on ordinary days, at the end of a month and at the end
// of a year: the end lies on the start date or the calendar day after it.
TEST_P(ShiftPresetTable, FillsStartAndEnd)
{
    const PresetCase& c = GetParam();
    const ShiftPreset& preset = presetAt(c.index);
    EXPECT_EQ(preset.caption, QString::fromUtf16(c.caption));

    const QDate starts[] = {QDate(2006, 5, 10), QDate(2006, 1, 31), QDate(2008, 2, 28), QDate(2007, 2, 28),
                            QDate(2006, 12, 31)};
    // The calendar day after each start, matched by index, covering a month end, the leap day, a
    // common February end and the year's end.
    const QDate nextDays[] = {QDate(2006, 5, 11), QDate(2006, 2, 1), QDate(2008, 2, 29), QDate(2007, 3, 1),
                              QDate(2007, 1, 1)};
    for (int i = 0; i < 5; ++i) {
        const auto period = ShiftPresets::apply(preset, starts[i]);
        EXPECT_EQ(period.from.date, starts[i]);
        EXPECT_EQ(period.from.time(), c.from);
        // Night shifts end on the day after the start, and day shifts on the start date.
        EXPECT_EQ(period.to.date, c.nextDay ? nextDays[i] : starts[i]) << starts[i].toString().toStdString();
        EXPECT_EQ(period.to.time(), c.to);
        // Whatever the date, the end must come after the start.
        EXPECT_LT(period.from.toDays(), period.to.toDays());
    }
}

// Each shift ends one second before the time in its caption, so 06 - 14 runs from 6:00:00 to
// 13:59:59.
INSTANTIATE_TEST_SUITE_P(
    Menu, ShiftPresetTable,
    ::testing::Values(PresetCase{0, u"06 - 14", QTime(6, 0), QTime(13, 59, 59), false},
                      PresetCase{1, u"14 - 22", QTime(14, 0), QTime(21, 59, 59), false},
                      PresetCase{2, u"22 - 06", QTime(22, 0), QTime(5, 59, 59), true},
                      PresetCase{3, u"07 -15", QTime(7, 0), QTime(14, 59, 59), false},
                      PresetCase{4, u"15 - 23", QTime(15, 0), QTime(22, 59, 59), false},
                      PresetCase{5, u"23 - 06", QTime(23, 0), QTime(6, 59, 59), true},
                      PresetCase{6, u"6:30 - 14:30", QTime(6, 30), QTime(14, 29, 59), false},
                      PresetCase{7, u"14:30 - 22:30", QTime(14, 30), QTime(22, 29, 59), false},
                      PresetCase{8, u"22:30 - 6:30", QTime(22, 30), QTime(6, 29, 59), true}));

TEST(ShiftPresets, NightShiftOnNewYearsEve)
{
    // Index 2 is the 22 - 06 night shift; started on the last day of a year, it ends in the next
    // year.
    const auto period = ShiftPresets::apply(presetAt(2), QDate(2006, 12, 31));
    EXPECT_EQ(period.from.date, QDate(2006, 12, 31));
    EXPECT_EQ(period.from.time(), QTime(22, 0, 0));
    EXPECT_EQ(period.to.date, QDate(2007, 1, 1));
    EXPECT_EQ(period.to.time(), QTime(5, 59, 59));
}

} // namespace
