// MiniCalc and MiniCalcInt driven by their buttons through the C header.
#include "ApiFixture.h"

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

using CalcApi = ViewApiTest;

TEST_F(CalcApi, FivePlusThreeEqualsEight)
{
    // The handler runs while MiniCalc's window is open, so the display text is copied out and
    // checked after the call returns.
    QString shown;
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [&](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Kalkulator"_s);
        EXPECT_EQ(w.text(u"Entry"_s), u"5"_s);
        press(w, {u"+", u"3", u"="});
        shown = w.text(u"Entry"_s);
        w.click(u"XiButton21"_s); // OK
    });
    // The start value 5 is shown in Entry, "+ 3 =" leaves 8, and OK returns it as a float.
    EXPECT_FLOAT_EQ(MiniCalc("Kalkulator", 0, 0, 5.0f, 0, 0), 8.0f);
    EXPECT_EQ(shown, u"8"_s);
}

TEST_F(CalcApi, TypedNumberReplacesTheStartValue)
{
    ModalDriver driver;
    // Typing 2 right after opening replaces the shown 5 rather than appending to it, so OK returns
    // 2, not 52.
    driver.expect(u"TmCalc"_s, [](ModalWindow& w) { press(w, {u"2", u"OK"}); });
    EXPECT_FLOAT_EQ(MiniCalc("", 0, 0, 5.0f, 2, 0), 2.0f);
}

TEST_F(CalcApi, ShowsFourDecimalsAndCancelGivesTheStartValueBack)
{
    QString shown;
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [&](ModalWindow& w) {
        shown = w.text(u"Entry"_s);
        press(w, {u"9", u"x", u"Anuluj"});
    });
    // 0.123456 is displayed rounded to four decimals as 0.1235. Anuluj still returns the unrounded
    // start value, even after 9 and x were pressed.
    EXPECT_FLOAT_EQ(MiniCalc("", 0, 0, 0.123456f, 2, 0), 0.123456f);
    EXPECT_EQ(shown, u"0.1235"_s);
}

TEST_F(CalcApi, CloseBoxGivesTheStartValueBack)
{
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [](ModalWindow& w) {
        press(w, {u"7", u"+", u"1"});
        w.close();
    });
    // The close box discards "7 + 1" and returns the start value 3.5.
    EXPECT_FLOAT_EQ(MiniCalc("", 0, 0, 3.5f, 2, 0), 3.5f);
}

TEST_F(CalcApi, DivisionByZeroShowsTheMessageAndKeepsTheAccumulator)
{
    QString shown;
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [&](ModalWindow& w) {
        // AC clears first. Then "8 / 0 +" performs the division: the display shows the message
        // while the accumulator keeps 8, and OK returns that 8.
        press(w, {u"AC", u"8", u"/", u"0", u"+"});
        shown = w.text(u"Entry"_s);
        press(w, {u"OK"}); // the message is no number: the accumulator answers
    });
    EXPECT_FLOAT_EQ(MiniCalc("", 0, 0, 1.0f, 2, 0), 8.0f);
    EXPECT_EQ(shown, u"Division by Zero!"_s);
}

TEST_F(CalcApi, AllClearThenOkGivesZero)
{
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [](ModalWindow& w) { press(w, {u"AC", u"OK"}); });
    // AC clears the start value 42, so OK returns 0.
    EXPECT_FLOAT_EQ(MiniCalc("", 0, 0, 42.0f, 2, 0), 0.0f);
}

TEST_F(CalcApi, SignAndPlusOneWorkOnTheDisplayAndAccumulator)
{
    QStringList shown;
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [&](ModalWindow& w) {
        press(w, {u"4", u".", u"5", u"- / +"});
        shown << w.text(u"Entry"_s);
        press(w, {u"=", u"+1"});
        shown << w.text(u"Entry"_s);
        press(w, {u"Anuluj"});
    });
    MiniCalc("", 0, 0, 0.0f, 2, 0);
    // "=" leaves the accumulator 0, so "+1" shows 1.
    EXPECT_EQ(shown, (QStringList{u"-4.5"_s, u"1"_s}));
}

// One MiniCalcInt run: the start value, the divisor button to press and the rounded quotient
// expected.
struct IntCase
{
    int32_t start;
    const char16_t* divisor;
    int32_t expected;
};

class CalcIntApi : public ViewApiTest, public ::testing::WithParamInterface<IntCase>
{
};

TEST_P(CalcIntApi, ResultRoundsHalvesToEven)
{
    const IntCase c = GetParam();
    bool pointDisabled = false;
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [&](ModalWindow& w) {
        // The decimal-point button must be disabled in the integer calculator.
        pointDisabled = !w.find<QAbstractButton>(u"XiButton18"_s)->isEnabled();
        press(w, {u"/", c.divisor, u"=", u"OK"});
    });
    EXPECT_EQ(MiniCalcInt("", 0, 0, c.start, 2, 0), c.expected);
    EXPECT_TRUE(pointDisabled);
}

INSTANTIATE_TEST_SUITE_P(Halves, CalcIntApi,
                         ::testing::Values(IntCase{7, u"2", 4}, IntCase{5, u"2", 2}, IntCase{9, u"2", 4},
                                           IntCase{10, u"4", 2}, IntCase{-7, u"2", -4}));

TEST_F(CalcApi, IntCalculatorCancelGivesTheStartValueBack)
{
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [](ModalWindow& w) { press(w, {u"9", u"Anuluj"}); });
    // Typing 9 and then Anuluj returns the integer start value 17.
    EXPECT_EQ(MiniCalcInt("", 0, 0, 17, 2, 0), 17);
}

} // namespace
