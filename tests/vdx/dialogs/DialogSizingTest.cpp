/*
 * Pins the numbers behind dialog geometry: window width formulas for the message, question, memo
 * and mini-menu windows, the half-width OK button, mini-menu item choice, centring arithmetic and
 * text-block measuring. Width rules are checked through one parameterised test fed a table of
 * function pointer, text width and expected result, with the label printed when a case fails. The
 * other tests call the static helpers directly on small inputs whose results can be worked by
 * hand.
 */
#include "dialogs/DialogSizing.h"

#include "look/Placement.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::vdx::DialogSizing;

namespace {

// One row of the width table: the rule under test, the measured text width fed to it, the window
// width it must return and a label for the failure message.
struct WidthCase
{
    int (*rule)(int);
    int textWidth;
    int expected;
    const char* what;
};

class WidthRules : public ::testing::TestWithParam<WidthCase>
{
};

} // namespace

TEST_P(WidthRules, GiveTheWindowWidth)
{
    const WidthCase& c = GetParam();
    EXPECT_EQ(c.rule(c.textWidth), c.expected) << c.what << " at text width " << c.textWidth;
}

INSTANTIATE_TEST_SUITE_P(
    MessageAndQuestionWindows, WidthRules,
    ::testing::Values(WidthCase{&DialogSizing::ok1Width, 0, 165, "Tok1 empty"},
                      WidthCase{&DialogSizing::ok1Width, 99, 165, "Tok1 below minimum"},
                      WidthCase{&DialogSizing::ok1Width, 101, 166, "Tok1 above minimum"},
                      WidthCase{&DialogSizing::alarmWidth, 0, 265, "Talarm2 empty"},
                      WidthCase{&DialogSizing::alarmWidth, 166, 265, "Talarm2 166+33=199"},
                      WidthCase{&DialogSizing::alarmWidth, 168, 267, "Talarm2 168+34=202"},
                      WidthCase{&DialogSizing::alarmWidth, 303, 429, "Talarm2 303+61=364"},
                      WidthCase{&DialogSizing::taknieWidth, 0, 265, "Ttaknie1 empty"},
                      WidthCase{&DialogSizing::taknieWidth, 171, 266, "Ttaknie1 171+30"},
                      WidthCase{&DialogSizing::takNieCancelWidth, 0, 365, "Ttakniecancel empty"},
                      WidthCase{&DialogSizing::takNieCancelWidth, 271, 366, "Ttakniecancel 271+30"},
                      WidthCase{&DialogSizing::ok4Width, 150, 209, "Tok4 at 150"},
                      WidthCase{&DialogSizing::ok4Width, 151, 151, "Tok4 at 151"},
                      WidthCase{&DialogSizing::ok4Width, -5, 209, "Tok4 negative"},
                      WidthCase{&DialogSizing::miniMenuWidth, 99, 200, "TMiniMenu narrow"},
                      WidthCase{&DialogSizing::miniMenuWidth, 100, 200, "TMiniMenu at 100"},
                      WidthCase{&DialogSizing::miniMenuWidth, 140, 240, "TMiniMenu wide"}));

TEST(DialogSizing, Ok1ButtonIsHalfTheWindow)
{
    // The button is half the window width truncated: 165 gives 82.
    EXPECT_EQ(DialogSizing::ok1ButtonWidth(165), 82);
    EXPECT_EQ(DialogSizing::ok1ButtonWidth(166), 83);
}

TEST(DialogSizing, MiniMenuMeasuresTheLaterItemUnlessItIsShorter)
{
    // Over the first count items, a later item takes over whenever it is not shorter than the
    // current one, so a tie goes to the later item and only a strictly shorter one is passed over.
    const QStringList items{u"abcd"_s, u"wxyz"_s, u"ab"_s, u"abcdefg"_s};
    EXPECT_EQ(DialogSizing::miniMenuLongestItem(items, 2), 1); // equal length: item 2
    EXPECT_EQ(DialogSizing::miniMenuLongestItem(items, 3), 1); // item 3 is shorter
    EXPECT_EQ(DialogSizing::miniMenuLongestItem(items, 4), 3);
    EXPECT_EQ(DialogSizing::miniMenuLongestItem({u"long item"_s, u"short"_s, u"x"_s, u"y"_s}, 4), 0);
    EXPECT_EQ(DialogSizing::miniMenuLongestItem({u"a"_s, u"bb"_s, u"cc"_s, u"d"_s}, 3), 2);
}

TEST(Placement, CentresWithHalvesTruncatedTowardZero)
{
    using tv::look::centredOn;
    // Each coordinate is the rectangle's origin plus half its extent minus half the window's, each
    // half truncated: 100 + 400 - 132 = 368 and 200 + 300 - 33 = 467.
    EXPECT_EQ(centredOn(QRect(0, 0, 0, 0), QSize(165, 79)), QPoint(-82, -39));
    EXPECT_EQ(centredOn(QRect(10, 10, 101, 51), QSize(50, 20)), QPoint(35, 25));
    EXPECT_EQ(centredOn(QRect(100, 200, 800, 600), QSize(265, 66)), QPoint(368, 467));
    // Negative sizes halve toward zero, not downwards.
    EXPECT_EQ(centredOn(QRect(0, 0, -5, -5), QSize(0, 0)), QPoint(-2, -2));
}

TEST(DialogSizing, OneLineKeepsItsAdvanceAndSeveralLinesTheirBlock)
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(15);
    const QFontMetrics metrics(font);
    const QRect unbounded(0, 0, 100000, 100000);

    // One line ignores the width limit of 50 and keeps its plain advance, with no extra height.
    const auto one = DialogSizing::textBlock(metrics, u"Nazwa jest wymagana"_s, 50);
    EXPECT_FALSE(one.multiLine);
    EXPECT_EQ(one.width, metrics.horizontalAdvance(u"Nazwa jest wymagana"_s)) << "no limit for one line";
    EXPECT_EQ(one.extraHeight, 0);

    // The trailing empty lines must still count toward the block height.
    const QString three = u"krótka\nta linia jest najdłuższa ze wszystkich\n\n"_s;
    const auto block = DialogSizing::textBlock(metrics, three, 1000);
    EXPECT_TRUE(block.multiLine);
    EXPECT_EQ(block.width,
              metrics.boundingRect(unbounded, 0, u"ta linia jest najdłuższa ze wszystkich"_s).width());
    EXPECT_EQ(block.height, metrics.boundingRect(unbounded, 0, three).height()) << "empty lines count";
    // extraHeight is the block height beyond one line of the font.
    EXPECT_EQ(block.extraHeight, block.height - metrics.height());

    // With a limit of 120 the block is clamped to that width and the longest line wraps, making it
    // taller.
    const auto wrapped = DialogSizing::textBlock(metrics, three, 120);
    EXPECT_EQ(wrapped.width, 120);
    EXPECT_GT(wrapped.height, block.height) << "the long line wraps at the limit";
}
