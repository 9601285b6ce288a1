/*
 * Drives the period window Tfdt2 that getdtoddo and getdoddo open and checks the VdxPeriod they
 * fill. Moments are passed and compared as day counts made by days(...), and moment turns a count
 * back into a date and time. Handlers are queued in the order the windows appear: confirming a
 * reversed period brings up Tok1 with a warning and then Tfdt2 again. chooseShift opens the shift
 * menu and triggers one item, and the ShiftItem cases check the start time, end time and end date
 * each item sets. The close box and XiButton2 set cancelled to 1 and leave the period as it was
 * passed in.
 */
#include "ApiFixture.h"

#include <QMenu>

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

class PeriodApi : public ApiTest
{
};

// Opens "zmiany" and picks the item with this caption.
void chooseShift(ModalWindow& w, const QString& caption)
{
    // XiButton3 pops up PopupMenu1; if several items share the caption, the last one is taken.
    w.click(u"XiButton3"_s);
    auto* menu = w.widget()->findChild<QMenu*>(u"PopupMenu1"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == caption)
            chosen = action;
    }
    ASSERT_NE(chosen, nullptr) << caption.toStdString();
    chosen->trigger();
    // trigger() runs the action without the menu's own click handling, so the menu is hidden here.
    menu->hide();
}

TEST_F(PeriodApi, ReversedPeriodWarnsAndAnulujKeepsWhatWasShown)
{
    VdxPeriod period{0, 0, 0};
    ModalDriver driver;
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Okres"_s);
        // fs1 and fs11 show the hours of the start (8:00) and end (7:00) passed below.
        EXPECT_EQ(w.text(u"fs1"_s), u"08"_s);
        EXPECT_EQ(w.text(u"fs11"_s), u"07"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Czas Do mniejszy od czasu Od !"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.widget()->isVisible());
        // After the warning the window must still be open; XiButton2 then cancels.
        w.click(u"XiButton2"_s);
    });
    getdtoddo(&period, "Okres", days(2006, 5, 10, 8), days(2006, 5, 10, 7), 2);
    EXPECT_EQ(period.cancelled, 1);
    // A cancelled window leaves both ends as they were passed in, reversed period included.
    EXPECT_DOUBLE_EQ(period.from, days(2006, 5, 10, 8));
    EXPECT_DOUBLE_EQ(period.to, days(2006, 5, 10, 7));
}

TEST_F(PeriodApi, OkAnswersBothSides)
{
    VdxPeriod period{0, 0, 1};
    ModalDriver driver;
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) {
        EXPECT_EQ(calendarDate(w, u"Calendar1"_s), QDate(2006, 5, 10));
        EXPECT_EQ(calendarDate(w, u"Calendar2"_s), QDate(2006, 6, 2));
        EXPECT_EQ(spinValue(w, u"SpinEdit1"_s), 2006);
        // Row 5 is selected for an end in June, so rows count months from 0 for January.
        EXPECT_EQ(w.find<QListWidget>(u"ListBox2"_s)->currentRow(), 5);
        chooseRow(w, u"FlatComboBox4"_s, 3);
        // Row 6 moves the end to July, and row 3 of FlatComboBox4 turns 16:00:05 into 16:15:05;
        // the start stays 10 May 8:30.
        clickRow(w, u"ListBox2"_s, 6);
        w.click(u"XiButton1"_s);
    });
    getdtoddo(&period, "", days(2006, 5, 10, 8, 30), days(2006, 6, 2, 16, 0, 5), 2);
    EXPECT_EQ(period.cancelled, 0);
    EXPECT_DOUBLE_EQ(period.from, days(2006, 5, 10, 8, 30));
    EXPECT_DOUBLE_EQ(period.to, days(2006, 7, 2, 16, 15, 5));
}

struct ShiftCase
{
    // Becomes the test's name in listings.
    const char* name;
    // The menu caption exactly as shown, spacing included.
    const char16_t* caption;
    // Start date passed to getdtoddo; the shift sets the times and, for night shifts, moves the
    // end date.
    QDate fromDate;
    QDateTime from;
    QDateTime to;
};

class ShiftItem : public PeriodApi, public ::testing::WithParamInterface<ShiftCase>
{
};

TEST_P(ShiftItem, FillsTheTimesAndTheEndDate)
{
    const ShiftCase& c = GetParam();
    VdxPeriod period{0, 0, 1};
    ModalDriver driver;
    driver.expect(u"Tfdt2"_s, [&](ModalWindow& w) {
        chooseShift(w, QString::fromUtf16(c.caption));
        w.click(u"XiButton1"_s);
    });
    const double start = tv::util::DayCount::fromDate(c.fromDate);
    // The end is passed 40 days later; the shift item replaces it, so "22 - 06" from 31 Dec 2006
    // ends 1 Jan 2007 at 05:59:59.
    getdtoddo(&period, "", start, start + 40, 2);
    EXPECT_EQ(period.cancelled, 0);
    EXPECT_EQ(moment(period.from), c.from);
    EXPECT_EQ(moment(period.to), c.to);
}

INSTANTIATE_TEST_SUITE_P(Menu, ShiftItem,
                         ::testing::Values(ShiftCase{"NightOnNewYearsEve", u"22 - 06", QDate(2006, 12, 31),
                                                     QDateTime(QDate(2006, 12, 31), QTime(22, 0)),
                                                     QDateTime(QDate(2007, 1, 1), QTime(5, 59, 59))},
                                           ShiftCase{"MorningSameDay", u"06 - 14", QDate(2006, 5, 10),
                                                     QDateTime(QDate(2006, 5, 10), QTime(6, 0)),
                                                     QDateTime(QDate(2006, 5, 10), QTime(13, 59, 59))},
                                           ShiftCase{"LateNightAtMonthEnd", u"23 - 06", QDate(2008, 2, 29),
                                                     QDateTime(QDate(2008, 2, 29), QTime(23, 0)),
                                                     QDateTime(QDate(2008, 3, 1), QTime(6, 59, 59))},
                                           ShiftCase{"HalfPastNightAtMonthEnd", u"22:30 - 6:30",
                                                     QDate(2006, 4, 30),
                                                     QDateTime(QDate(2006, 4, 30), QTime(22, 30)),
                                                     QDateTime(QDate(2006, 5, 1), QTime(6, 29, 59))},
                                           ShiftCase{"SevenToFifteen", u"07 -15", QDate(2006, 1, 31),
                                                     QDateTime(QDate(2006, 1, 31), QTime(7, 0)),
                                                     QDateTime(QDate(2006, 1, 31), QTime(14, 59, 59))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodApi, DatesOnlyNightShiftGivesNextDayAtMidnight)
{
    VdxPeriod period{0, 0, 1};
    ModalDriver driver;
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) {
        // With dates only the window is 270 high, the time controls are hidden and the buttons
        // move up to y 226.
        EXPECT_EQ(w.widget()->height(), 270);
        EXPECT_FALSE(w.control(u"Label1"_s)->isVisible());
        EXPECT_FALSE(w.control(u"fs1"_s)->isVisible());
        EXPECT_FALSE(w.control(u"FlatComboBox3"_s)->isVisible());
        EXPECT_EQ(w.control(u"XiButton1"_s)->y(), 226);
        // The shift button must still lie wholly inside the shorter window.
        EXPECT_TRUE(w.widget()->rect().contains(w.control(u"XiButton3"_s)->geometry()));
        chooseShift(w, u"22 - 06"_s);
        // The night shift moves the end date, and the year spinner with it, to the next year.
        EXPECT_EQ(calendarDate(w, u"Calendar2"_s), QDate(2007, 1, 1));
        EXPECT_EQ(spinValue(w, u"SpinEdit1"_s), 2007);
        w.click(u"XiButton1"_s);
    });
    getdoddo(&period, "niewidoczny", days(2006, 12, 31, 9), days(2006, 12, 31, 17), 2);
    EXPECT_EQ(period.cancelled, 0);
    EXPECT_DOUBLE_EQ(period.from, days(2006, 12, 31));
    // Dates only: the 9:00 and 17:00 passed in are dropped, so both ends fall at midnight.
    EXPECT_DOUBLE_EQ(period.to, days(2007, 1, 1));
}

TEST_F(PeriodApi, DatesOnlyRefusesReversedAndAcceptsEqual)
{
    VdxPeriod period{0, 0, 0};
    ModalDriver driver;
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    driver.expect(u"Tok1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) {
        clickRow(w, u"ListBox2"_s, 4); // May, like the start
        w.click(u"XiButton1"_s);
    });
    // The end, 10 April, is before the start, so the first OK brings up Tok1; choosing May makes
    // the end equal to the start, which is accepted.
    getdoddo(&period, "", days(2006, 5, 10, 12), days(2006, 4, 10), 2);
    EXPECT_EQ(period.cancelled, 0);
    // The 12:00 of the start is dropped, as with any dates-only answer.
    EXPECT_DOUBLE_EQ(period.from, days(2006, 5, 10));
    EXPECT_DOUBLE_EQ(period.to, days(2006, 5, 10));
}

// The close box cancels even with a reversed period, and no warning window is queued for it.
TEST_F(PeriodApi, CloseBoxCancelsWithoutTheCheck)
{
    VdxPeriod period{0, 0, 0};
    ModalDriver driver;
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) { w.close(); });
    getdoddo(&period, "", days(2006, 5, 10), days(2006, 4, 10), 2);
    EXPECT_EQ(period.cancelled, 1);
    EXPECT_DOUBLE_EQ(period.to, days(2006, 4, 10));

    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) { w.close(); });
    getdtoddo(&period, "", days(2006, 5, 10, 8), days(2006, 5, 11, 8), 2);
    EXPECT_EQ(period.cancelled, 1);
    EXPECT_DOUBLE_EQ(period.from, days(2006, 5, 10, 8));

    // A null period shows no window, so no handler is queued for this call.
    getdtoddo(nullptr, "", 0, 0, 2); // shows nothing
}

} // namespace
