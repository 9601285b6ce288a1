/*
 * Drives the library's date and time dialogs through its C header: date-time and date pickers, a
 * month picker, a year range and a duration in seconds. Each test queues a handler per window
 * class on a ModalDriver and then makes the call. The handler reads and operates the controls
 * while the dialog is up, and the test checks the returned value afterwards. Dates cross the
 * interface as day counts, built with days() and read back with moment().
 */
#include "ApiFixture.h"

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

class DateApi : public ApiTest
{
};

TEST_F(DateApi, GetdtRoundTripsItsInitialValue)
{
    // Hours, minutes and seconds are all nonzero so that each time field is checked on its own.
    const double initial = days(2006, 3, 31, 14, 5, 9);
    ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Termin"_s);
        EXPECT_EQ(calendarDate(w, u"Calendar1"_s), QDate(2006, 3, 31));
        EXPECT_EQ(w.text(u"fs1"_s), u"14"_s);
        EXPECT_EQ(w.text(u"fs2"_s), u"05"_s);
        EXPECT_EQ(w.text(u"fs3"_s), u"09"_s);
        EXPECT_EQ(spinValue(w, u"SpinEdit3"_s), 2006);
        // The month list runs from January at row 0, so March is row 2.
        EXPECT_EQ(w.find<QListWidget>(u"ListBox1"_s)->currentRow(), 2);
        EXPECT_EQ(w.text(u"XiButton2"_s), u"Teraz"_s);
        w.click(u"XiButton1"_s);
    });
    // Pressing XiButton1 without changes must give back exactly the day count passed in.
    EXPECT_DOUBLE_EQ(getdt("Termin", initial, 2), initial);
}

TEST_F(DateApi, FebruaryFromTheThirtyFirstMovesToItsLastDay)
{
    ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        // Row 1 is February. It has no 31st, so the day is clamped to its last day: the 28th in
        // 2006.
        clickRow(w, u"ListBox1"_s, 1);
        EXPECT_EQ(calendarDate(w, u"Calendar1"_s), QDate(2006, 2, 28));
        EXPECT_EQ(w.find<QListWidget>(u"ListBox1"_s)->currentItem()->text(), u"02 Luty "_s);
        w.click(u"XiButton1"_s);
    });
    // The time of day, 10:00, survives the month change.
    EXPECT_DOUBLE_EQ(getdt("", days(2006, 1, 31, 10, 0, 0), 2), days(2006, 2, 28, 10, 0, 0));

    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        clickRow(w, u"ListBox1"_s, 1);
        // Closing with the close box still returns the edited date, here the 29th of the leap year
        // 2008.
        w.close();
    });
    EXPECT_DOUBLE_EQ(getdated("", days(2008, 1, 31), 2), days(2008, 2, 29));
}

TEST_F(DateApi, QuickChoicesAndYearBoxSetTheParts)
{
    ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        // Quick-choice row 5 of FlatComboBox2 sets the minutes field to 25, and row 7 of
        // FlatComboBox1 sets the hour field to 7.
        chooseRow(w, u"FlatComboBox2"_s, 5);
        EXPECT_EQ(spinValue(w, u"fs2"_s), 25);
        chooseRow(w, u"FlatComboBox1"_s, 7);
        EXPECT_EQ(spinValue(w, u"fs1"_s), 7);
        // Changing the year keeps month and day. The seconds, 30, are touched by neither combo, as
        // the expected 07:25:30 shows.
        setSpin(w, u"SpinEdit3"_s, 2010);
        EXPECT_EQ(calendarDate(w, u"Calendar1"_s), QDate(2010, 6, 15));
        w.click(u"XiButton1"_s);
    });
    EXPECT_DOUBLE_EQ(getdt("", days(2006, 6, 15, 16, 40, 30), 2), days(2010, 6, 15, 7, 25, 30));
}

TEST_F(DateApi, CofnijRestoresAndTerazTakesTheCurrentMoment)
{
    const double initial = days(2006, 3, 31, 14, 5, 9);
    ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        // November (row 10) and hour 3 are changes that XiButton3 then undoes, so closing returns
        // the initial value.
        clickRow(w, u"ListBox1"_s, 10);
        setSpin(w, u"fs1"_s, 3);
        w.click(u"XiButton3"_s);
        w.close();
    });
    EXPECT_DOUBLE_EQ(getdt("", initial, 2), initial);

    // A one-second margin on either side allows for the clock ticking during the call.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        // XiButton2 (Teraz) takes the current moment, and OK returns it in place of the initial
        // value.
        w.click(u"XiButton2"_s);
        w.click(u"XiButton1"_s);
    });
    const QDateTime answer = moment(getdt("", initial, 2));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_GE(answer, before);
    EXPECT_LE(answer, after);
}

TEST_F(DateApi, GetdatedReturnsMidnightAndHidesTheTime)
{
    ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        // The date-only layout hides the time controls and shrinks the window, so sizes and button
        // positions are pinned exactly.
        EXPECT_EQ(w.widget()->height(), 250);
        EXPECT_FALSE(w.control(u"fs1"_s)->isVisible());
        EXPECT_FALSE(w.control(u"FlatComboBox2"_s)->isVisible());
        EXPECT_EQ(w.text(u"XiButton2"_s), u"Dzisiaj"_s);
        EXPECT_EQ(w.control(u"XiButton1"_s)->y(), 206);
        EXPECT_EQ(w.control(u"XiButton3"_s)->y(), 222);
        w.click(u"XiButton1"_s);
    });
    // The time 14:05:09 is dropped, and the answer is midnight of the same day.
    EXPECT_DOUBLE_EQ(getdated("Data", days(2006, 3, 31, 14, 5, 9), 2), days(2006, 3, 31));

    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        // In this layout XiButton2 reads Dzisiaj and picks today. Closing afterwards still returns
        // today's date.
        w.click(u"XiButton2"_s);
        w.close();
    });
    EXPECT_DOUBLE_EQ(getdated("Data", days(2006, 3, 31, 14, 5, 9), 2),
                     tv::util::DayCount::fromDate(QDate::currentDate()));
}

TEST_F(DateApi, MonthPickerAnswersTheButtonOrOneWhenClosed)
{
    ModalDriver driver;
    driver.expect(u"Tfgetmc"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.text(u"XiButton8"_s).startsWith(u"08 Sierień"_s));
        w.click(u"XiButton11"_s);
    });
    // XiButton11 answers 11. A close without a choice answers 1, and a null title is accepted.
    EXPECT_EQ(getmc("nie widać", 2), 11);

    driver.expect(u"Tfgetmc"_s, [](ModalWindow& w) { w.close(); });
    EXPECT_EQ(getmc(nullptr, 2), 1);
}

TEST_F(DateApi, YearRangeRefusesAReversedRangeExceptWithWszystko)
{
    VdxYearRange range{0, 0, 1, 1};
    ModalDriver driver;
    driver.expect(u"Tdrok"_s, [](ModalWindow& w) {
        const int year = QDate::currentDate().year();
        // Both spin boxes open on the current year.
        EXPECT_EQ(spinValue(w, u"SpinEdit1"_s), year);
        EXPECT_EQ(spinValue(w, u"SpinEdit2"_s), year);
        setSpin(w, u"SpinEdit1"_s, 2008);
        // The range 2008 to 2006 is reversed. OK, and later XiButton3, each meet it with the
        // Talarm2 warning, and the dialog stays open.
        setSpin(w, u"SpinEdit2"_s, 2006);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Talarm2"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Rok początkowy większy od końcowego ! "_s);
        w.close();
    });
    driver.expect(u"Tdrok"_s, [](ModalWindow& w) { w.click(u"XiButton3"_s); });
    driver.expect(u"Talarm2"_s, [](ModalWindow& w) { w.close(); });
    driver.expect(u"Tdrok"_s, [](ModalWindow& w) {
        // The dialog is still shown after the warnings. XiButton2 then ends it with the reversed
        // years kept and all set.
        EXPECT_TRUE(w.widget()->isVisible());
        w.click(u"XiButton2"_s);
    });
    ddrok(&range, "Lata", 2);
    EXPECT_EQ(range.firstYear, 2008);
    EXPECT_EQ(range.lastYear, 2006);
    EXPECT_EQ(range.all, 1);
    EXPECT_EQ(range.cancelled, 1);
}

TEST_F(DateApi, YearRangeOkAndAnuluj)
{
    VdxYearRange range{0, 0, 1, 1};
    ModalDriver driver;
    driver.expect(u"Tdrok"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Zakres lat"_s);
        setSpin(w, u"SpinEdit1"_s, 2001);
        setSpin(w, u"SpinEdit2"_s, 2006);
        w.click(u"XiButton1"_s);
    });
    ddrok(&range, "Zakres lat", 2);
    EXPECT_EQ(range.firstYear, 2001);
    EXPECT_EQ(range.lastYear, 2006);
    EXPECT_EQ(range.all, 0);
    EXPECT_EQ(range.cancelled, 0);

    driver.expect(u"Tdrok"_s, [](ModalWindow& w) { w.click(u"XiButton3"_s); });
    ddrok(&range, "Zakres lat", 2);
    EXPECT_EQ(range.cancelled, 1);
    // After Anuluj the first year reads back as the current year the dialog opened with, not the
    // 2001 from the earlier run.
    EXPECT_EQ(range.firstYear, QDate::currentDate().year());

    ddrok(nullptr, "nic", 2); // shows nothing
}

// One codetsec run: the seconds passed in, the day, hour and minute texts shown, and the seconds
// returned.
struct DurationCase
{
    const char* name;
    int32_t seconds;
    const char16_t* days;
    const char16_t* hours;
    const char16_t* minutes;
    int32_t answer;
};

class Duration : public DateApi, public ::testing::WithParamInterface<DurationCase>
{
};

TEST_P(Duration, ShowsAndDropsTheOddSeconds)
{
    const DurationCase& c = GetParam();
    ModalDriver driver;
    driver.expect(u"Tcodetime"_s, [&](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Kalkulator czasu"_s);
        EXPECT_EQ(w.text(u"SpinEdit3"_s), QString::fromUtf16(c.days));
        EXPECT_EQ(w.text(u"SpinEdit4"_s), QString::fromUtf16(c.hours));
        EXPECT_EQ(w.text(u"SpinEdit5"_s), QString::fromUtf16(c.minutes));
        w.click(u"XiButton1"_s);
    });
    // Only whole minutes are kept. 90061 s shows 1 d 1 h 1 min and returns 90060, dropping the odd
    // second.
    EXPECT_EQ(codetsec("Czas", c.seconds, 2), c.answer);
}

// Worked: 86399 s is 0 d 23 h 59 min and returns 86340. -500 shows zeros and returns 0.
INSTANTIATE_TEST_SUITE_P(Durations, Duration,
                         ::testing::Values(DurationCase{"DayHourMinuteSecond", 90061, u"1", u"1", u"1",
                                                        90060},
                                           DurationCase{"SecondBelowADay", 86399, u"0", u"23", u"59", 86340},
                                           DurationCase{"Zero", 0, u"0", u"0", u"0", 0},
                                           DurationCase{"Negative", -500, u"0", u"0", u"0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateApi, DurationEditedAndCleared)
{
    ModalDriver driver;
    driver.expect(u"Tcodetime"_s, [](ModalWindow& w) {
        // Starting from 3600 s, hours become 2 and minutes 30, giving 2*3600 + 30*60 = 9000. That
        // value is returned even though the window is closed.
        setSpin(w, u"SpinEdit4"_s, 2);
        setSpin(w, u"SpinEdit5"_s, 30);
        w.close();
    });
    EXPECT_EQ(codetsec("", 3600, 2), 9000);

    driver.expect(u"Tcodetime"_s, [](ModalWindow& w) {
        // XiButton2 clears every field, so OK returns 0 whatever the start value.
        w.click(u"XiButton2"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(codetsec("", 90061, 2), 0);
}

} // namespace
