/*
 * Tests the tip navigator. It draws its starting tip from an injected generator and redraws on
 * zero or out-of-range answers. previous and next move within 1..count without wrapping, and the
 * counter reads "n z count".
 */
#include "logic/TipsNavigator.h"

#include <gtest/gtest.h>
#include <vector>

using tv::vdx::TipsNavigator;
using namespace Qt::StringLiterals;

namespace {

// A generator that answers a fixed sequence, repeating its last number.
TipsNavigator::Random sequence(std::vector<int> values)
{
    // The generator ignores its argument and keeps an index in its mutable capture. Once the list
    // is used up it repeats the last value. values must not be empty.
    return [values, i = std::size_t(0)](int) mutable {
        const int v = values[std::min(i, values.size() - 1)];
        ++i;
        return v;
    };
}

TEST(TipsNavigator, DrawsAgainWhileZero)
{
    // The draws 0 and 0 are rejected, and the third draw, 7, becomes the current tip.
    TipsNavigator tips(10, sequence({0, 0, 7}));
    EXPECT_EQ(tips.current(), 7);
    EXPECT_EQ(tips.counterText(), u"7 z 10"_s);
}

TEST(TipsNavigator, PreviousAndNextStayWithinTheTips)
{
    // The start is 2 of 3. The first next reaches 3 and the second stays there. Three previous
    // steps go 3→2→1, and the third leaves it at 1.
    TipsNavigator tips(3, sequence({2}));
    tips.next();
    EXPECT_EQ(tips.current(), 3);
    tips.next();
    EXPECT_EQ(tips.current(), 3);
    tips.previous();
    tips.previous();
    tips.previous();
    EXPECT_EQ(tips.current(), 1);
    EXPECT_EQ(tips.counterText(), u"1 z 3"_s);
}

TEST(TipsNavigator, FewTipsAndStuckGenerators)
{
    // With no tips the current tip is 0, and the counter shows it as "0 z 0".
    EXPECT_EQ(TipsNavigator(0, sequence({0})).current(), 0);
    EXPECT_EQ(TipsNavigator(0, sequence({0})).counterText(), u"0 z 0"_s);
    EXPECT_EQ(TipsNavigator(1, sequence({0})).current(), 1);
    // Even a generator that only answers 0 ends the drawing, on tip 1, instead of looping forever.
    EXPECT_EQ(TipsNavigator(5, sequence({0})).current(), 1) << "a generator stuck on 0";
    // 9 lies outside 1..5, so it is redrawn and the next answer, 4, is kept.
    EXPECT_EQ(TipsNavigator(5, sequence({9, 4})).current(), 4) << "out-of-range draws are redrawn";
}

} // namespace
