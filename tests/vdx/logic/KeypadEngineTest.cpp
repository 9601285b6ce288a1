/*
 * Checks KeypadEngine, the text entry behind a numeric keypad. A start call seeds the entry from
 * an int or a float, key calls edit the entry string, and confirm or cancel decide what the int
 * and float results return. Results stay zero until confirm succeeds or cancel restores the start
 * value, so each test keeps that order of calls.
 */
#include "logic/KeypadEngine.h"

#include <gtest/gtest.h>

using tv::vdx::KeypadEngine;

namespace {

TEST(KeypadEngine, MinusTwiceNegatesThenRestores)
{
    KeypadEngine pad;
    pad.startInt(12);
    pad.toggleSign();
    EXPECT_EQ(pad.entry(), u"-12");
    pad.toggleSign();
    EXPECT_EQ(pad.entry(), u"12");
}

TEST(KeypadEngine, BackspaceOnEmptyEntryDoesNothing)
{
    KeypadEngine pad;
    pad.startInt(7);
    // Backspace removes the one seeded digit; a second press on the empty entry changes nothing.
    pad.backspace();
    EXPECT_EQ(pad.entry(), u"");
    pad.backspace();
    EXPECT_EQ(pad.entry(), u"");
}

TEST(KeypadEngine, StartFloatFormatsTwoDecimals)
{
    const struct
    {
        float value;
        const char16_t* entry;
    } cases[] = {
        {1.5f, u"1.5"}, {2.0f, u"2"}, {3.14159f, u"3.14"}, {-2.25f, u"-2.25"}, {1.1f, u"1.1"},
    };
    // The start value is shown to two decimals with trailing zeros dropped. So 3.14159 gives 3.14
    // and 2.0 gives 2, and 1.1f, which is stored as slightly over 1.1, still shows as 1.1.
    for (const auto& c : cases) {
        KeypadEngine pad;
        pad.startFloat(c.value);
        EXPECT_EQ(pad.entry(), QString::fromUtf16(c.entry)) << c.value;
    }
}

TEST(KeypadEngine, DigitsPointAndClear)
{
    KeypadEngine pad;
    pad.startFloat(0);
    // Digits are appended to the seeded text, giving 01; the second point is ignored.
    pad.digit(1);
    pad.point();
    pad.point();
    pad.digit(5);
    EXPECT_EQ(pad.entry(), u"01.5");
    ASSERT_TRUE(pad.confirm());
    EXPECT_FLOAT_EQ(pad.floatResult(), 1.5f);
    // 1.5 rounds half to even, which is 2.
    EXPECT_EQ(pad.intResult(), 2);
    pad.clear();
    EXPECT_EQ(pad.entry(), u"0");
}

TEST(KeypadEngine, PlusAndMinusOneRewriteEntry)
{
    KeypadEngine pad;
    pad.startFloat(2.5f);
    pad.plusOne();
    EXPECT_EQ(pad.entry(), u"3.5");
    pad.minusOne();
    pad.minusOne();
    EXPECT_EQ(pad.entry(), u"1.5");
    pad.startInt(0);
    pad.backspace();
    pad.plusOne();
    EXPECT_EQ(pad.entry(), u"") << "an empty entry is left alone";
    pad.toggleSign();
    pad.plusOne();
    EXPECT_EQ(pad.entry(), u"-") << "a lone minus is no number";
}

TEST(KeypadEngine, CancelGivesStartValues)
{
    KeypadEngine pad;
    pad.startFloat(4.25f);
    pad.digit(9);
    pad.cancel();
    EXPECT_FLOAT_EQ(pad.floatResult(), 4.25f);
    KeypadEngine ints;
    ints.startInt(-3);
    ints.digit(9);
    ints.cancel();
    EXPECT_EQ(ints.intResult(), -3);
}

TEST(KeypadEngine, UnansweredResultsAreZero)
{
    KeypadEngine pad;
    pad.startFloat(8.5f);
    EXPECT_FLOAT_EQ(pad.floatResult(), 0.0f);
    EXPECT_EQ(pad.intResult(), 0);
}

TEST(KeypadEngine, ConfirmRefusesNonNumbers)
{
    KeypadEngine pad;
    pad.startInt(5);
    pad.backspace();
    pad.toggleSign();
    EXPECT_FALSE(pad.confirm());
    // The lone minus is refused, and the int result stays 0. The next digits are appended after
    // the minus, giving -2.5.
    EXPECT_EQ(pad.intResult(), 0);
    pad.digit(2);
    pad.point();
    pad.digit(5);
    ASSERT_TRUE(pad.confirm());
    EXPECT_EQ(pad.intResult(), -2) << "-2.5 rounds to the even -2";
}

} // namespace
