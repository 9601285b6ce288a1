/*
 * Tests the calculator engine by pressing button captions in order and checking the display text
 * and the accumulator. A table of key sequences runs as a parameterised suite, each instance named
 * after its case. Further tests cover the fresh state after reset, the OK answer flag, and
 * half-to-even rounding when the accumulator becomes a whole number.
 */
#include "logic/CalcEngine.h"

#include "logic/NumberText.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using tv::vdx::CalcEngine;

namespace {

// Presses keys given as space-separated button captions.
void press(CalcEngine& calc, const QString& keys)
{
    // Empty parts are skipped, so an empty key string presses nothing and only the state left by
    // reset is checked.
    const QStringList list = keys.split(u' ', Qt::SkipEmptyParts);
    for (const QString& k : list) {
        // Only one-character digits go to digit(); "+1" and "-1" are two characters, so they reach
        // their own branches and are not taken for operators.
        if (k.size() == 1 && k[0].isDigit())
            calc.digit(k[0].digitValue());
        else if (k == u".")
            calc.point();
        else if (k == u"+/-")
            calc.toggleSign();
        else if (k == u"+" || k == u"-" || k == u"x" || k == u"/")
            calc.applyOperator(k[0]);
        else if (k == u"=")
            calc.equals();
        else if (k == u"+1")
            calc.plusOne();
        else if (k == u"-1")
            calc.minusOne();
        else if (k == u"AC")
            calc.allClear();
        else if (k == u"OK")
            calc.confirm();
        else if (k == u"Anuluj")
            calc.cancel();
        else
            FAIL() << "unknown key " << k.toStdString();
    }
}

// start goes to reset, keys are pressed in order, and display and accumulator are the expected end
// state.
struct CalcCase
{
    const char* name;
    double start;
    const char16_t* keys;
    const char16_t* display;
    double accumulator;
};

class CalcSequence : public ::testing::TestWithParam<CalcCase>
{
};

TEST_P(CalcSequence, ShowsAndAccumulates)
{
    const CalcCase& c = GetParam();
    CalcEngine calc;
    calc.reset(c.start);
    press(calc, QString::fromUtf16(c.keys));
    EXPECT_EQ(calc.display(), QString::fromUtf16(c.display));
    EXPECT_DOUBLE_EQ(calc.accumulator(), c.accumulator);
}

// These cases pin down how the engine behaves. After "=", the accumulator reads 0 until OK stores
// the shown value (5 + 3 = gives 0, and 8 with OK). Operators chain left to right with no
// precedence: 2 + 3 x 4 = gives 20. After division by zero, a further operator keeps 8 but "="
// clears it to 0. "+1" adds to the accumulator, not to the typed 7: 10 + 1 = 11. 2/3 shows 0.6667.
const CalcCase kCases[] = {
    {"AddThenEquals", 5, u"+ 3 =", u"8", 0},
    {"AddThenEqualsThenOk", 5, u"+ 3 = OK", u"8", 8},
    {"TypedReplacesStart", 5, u"2 OK", u"2", 2},
    {"StartShowsFourDecimals", 0.123456, u"", u"0.1235", 0.123456},
    {"DivisionByZeroKeepsAccumulator", 3, u"AC 8 / 0 +", u"Division by Zero!", 8},
    {"DivisionByZeroEqualsClears", 3, u"AC 8 / 0 =", u"Division by Zero!", 0},
    {"AllClearThenOk", 42, u"AC OK", u"0", 0},
    {"EqualsThenOperatorContinues", 0, u"AC 6 x 7 = - 2 =", u"40", 0},
    {"ChainedOperators", 0, u"AC 2 + 3 x 4 =", u"20", 0},
    {"PlusOneReadsAccumulatorNotDisplay", 10, u"7 +1", u"11", 11},
    {"MinusOne", 0, u"AC -1 -1", u"-2", -2},
    {"PointOnlyOnce", 0, u"AC 1 . 5 . 2", u"1.52", 0},
    {"SignToggleTwice", 0, u"AC 4 +/- +/-", u"4", 0},
    {"SignToggleNegates", 0, u"AC 4 +/- + 1 =", u"-3", 0},
    {"OkAfterDivisionMessageKeepsAccumulator", 3, u"AC 8 / 0 + OK", u"Division by Zero!", 8},
    {"OperatorAfterMessageShowsAccumulator", 3, u"AC 8 / 0 + x", u"8", 8},
    {"DecimalResultTrimmed", 0, u"AC 1 / 4 =", u"0.25", 0},
    {"RoundsToFourDecimals", 0, u"AC 2 / 3 =", u"0.6667", 0},
};

// Each instance takes its case name, so names must stay unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Calc, CalcSequence, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalcEngine, StartsFreshWithPendingPlus)
{
    CalcEngine calc;
    calc.reset(5);
    // reset leaves the start value shown and marks the engine fresh, so the first digit replaces
    // the 5 instead of being appended to it.
    EXPECT_TRUE(calc.isFresh());
    EXPECT_EQ(calc.pendingOperator(), u'+');
    EXPECT_EQ(calc.display(), u"5");
    calc.digit(9);
    EXPECT_FALSE(calc.isFresh());
    EXPECT_EQ(calc.display(), u"9");
}

TEST(CalcEngine, AnswerFlagFollowsButtons)
{
    CalcEngine calc;
    calc.reset(1);
    // answer stays 0 until confirm sets AnswerOk; cancel leaves it at 0.
    EXPECT_EQ(calc.answer(), 0);
    calc.confirm();
    EXPECT_EQ(calc.answer(), CalcEngine::AnswerOk);
    calc.reset(1);
    calc.cancel();
    EXPECT_EQ(calc.answer(), 0);
}

TEST(CalcEngine, WholeNumberResultRoundsHalvesToEven)
{
    struct Case
    {
        double start;
        const char16_t* keys;
        int expected;
    };
    // Ties go to the even integer: 3.5 gives 4, 2.5 gives 2, -2.5 gives -2, -3.5 gives -4, and
    // 10/4 = 2.5 gives 2.
    const Case cases[] = {
        {7, u"/ 2 = OK", 4},   {5, u"/ 2 = OK", 2},  {-5, u"/ 2 = OK", -2},
        {-7, u"/ 2 = OK", -4}, {10, u"/ 4 = OK", 2},
    };
    for (const Case& c : cases) {
        CalcEngine calc;
        calc.reset(c.start);
        press(calc, QString::fromUtf16(c.keys));
        EXPECT_EQ(tv::vdx::roundToInt32(calc.accumulator()), c.expected) << "start " << c.start;
    }
}

} // namespace
