// The windows themselves: pointer warps, beeps, placement, look and the
// shift menu, with the fake pointer service.
#include "FakePointerService.h"
#include "LibraryState.h"
#include "dialogs/DateTimeControls.h"
#include "dialogs/Tcodetime.h"
#include "dialogs/Tdrok.h"
#include "dialogs/Tfdt.h"
#include "dialogs/Tfdt2.h"
#include "dialogs/Tgetcoment.h"
#include "dialogs/Tgetnum3.h"
#include "dialogs/Tgetsymb.h"
#include "look/Placement.h"
#include "look/XiButton.h"
#include "util/DayCount.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tv::vdx;

namespace {

// Every test here sets the placement rectangle to 100,100 by 600,400 and clears it in TearDown,
// and holds the fake pointer service that records warps and beeps.
class PickerWindows : public ::testing::Test
{
protected:
    void SetUp() override { LibraryState::instance().setPlacement(QRect(100, 100, 600, 400)); }
    void TearDown() override { LibraryState::instance().setPlacement(QRect(0, 0, 0, 0)); }

    tv::test::FakePointerService m_pointer;
};

// One warp case: a name used as the test suffix, a factory for the prepared window and the
// expected warp offset from the frame's top-left.
struct WarpCase
{
    const char* name;
    std::function<std::unique_ptr<VdxDialog>()> make;
    QPoint offset;
};

class Warp : public PickerWindows, public ::testing::WithParamInterface<WarpCase>
{
};

TEST_P(Warp, MovesThePointerOnActivation)
{
    const WarpCase& c = GetParam();
    const std::unique_ptr<VdxDialog> window = c.make();
    window->show();
    // The warp is expected once the window is active, so the test waits for activation and not
    // just exposure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(m_pointer.warps().size(), 1);
    EXPECT_EQ(m_pointer.warps().first(), window->frameGeometry().topLeft() + c.offset);
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Warp,
                         ::testing::Values(WarpCase{"Tgetsymb",
                                                    [] {
                                                        auto w = std::make_unique<Tgetsymb>();
                                                        w->setup(u"T"_s, u"P"_s, {}, true, 0, 2);
                                                        return std::unique_ptr<VdxDialog>(std::move(w));
                                                    },
                                                    QPoint(115, 30)},
                                           WarpCase{"Tgetcoment",
                                                    [] {
                                                        auto w = std::make_unique<Tgetcoment>();
                                                        w->setup(u"K"_s, 2, true);
                                                        return std::unique_ptr<VdxDialog>(std::move(w));
                                                    },
                                                    QPoint(150, 20)},
                                           WarpCase{"Tdrok",
                                                    [] {
                                                        auto w = std::make_unique<Tdrok>();
                                                        w->setup(u"Lata"_s, 2);
                                                        return std::unique_ptr<VdxDialog>(std::move(w));
                                                    },
                                                    QPoint(130, 30)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickerWindows, SymbolFilterBeepsAtEachRefusedCharacter)
{
    Tgetsymb window;
    window.setup(u"T"_s, u"P"_s, {}, true, 0, 2);
    window.show();
    auto* edit = window.findChild<QLineEdit*>(u"xiEdit1"_s);
    ASSERT_NE(edit, nullptr);
    // The dot and dash are refused, leaving ABC in both the edit and the result, with one beep per
    // refused character.
    QTest::keyClicks(edit, u"A.B-C"_s);
    EXPECT_EQ(edit->text(), u"ABC"_s);
    EXPECT_EQ(window.result(), u"ABC"_s);
    EXPECT_EQ(m_pointer.beeps(), 2);
    window.hide();
}

TEST_F(PickerWindows, DecimalEntryBeepsAtRefusedCharacters)
{
    Tgetnum3 window;
    window.setup(u"W"_s, 0, 2, false);
    window.show();
    auto* edit = window.findChild<QLineEdit*>(u"Edit1"_s);
    ASSERT_NE(edit, nullptr);
    // The second dot and the letter are refused, giving 1.23 and two beeps.
    QTest::keyClicks(edit, u"1.2.3a"_s);
    EXPECT_EQ(edit->text(), u"1.23"_s);
    EXPECT_EQ(m_pointer.beeps(), 2);
    EXPECT_DOUBLE_EQ(window.result(), 1.23);
    window.hide();
}

TEST_F(PickerWindows, DateWindowCentresOnThePlacementRectangle)
{
    Tfdt window(Tfdt::Mode::DateTime);
    window.setup(u"Data"_s, 0.0, 2);
    EXPECT_EQ(window.size(), QSize(286, 346));
    // Centred on the placement rectangle with halves truncated: 100 + 300 - 143 = 257 across and
    // 100 + 200 - 173 = 127 down.
    EXPECT_EQ(window.pos(), QPoint(100 + 300 - 143, 100 + 200 - 173));
    Tfdt2 period(Tfdt2::Mode::DateOnly);
    period.setup(u"Okres"_s, 0.0, 0.0, 2);
    EXPECT_EQ(period.size(), QSize(566, 270));
    // The wider period window gives 100 + 300 - 283 = 117 across and 100 + 200 - 135 = 165 down.
    EXPECT_EQ(period.pos(), QPoint(100 + 300 - 283, 100 + 200 - 135));
}

TEST_F(PickerWindows, CommentWindowCentresOnTheScreen)
{
    Tgetcoment window;
    window.setup(u"K"_s, 2, false);
    // With the last argument false the comment window centres on the whole screen rather than the
    // placement rectangle.
    EXPECT_EQ(window.pos(), tv::look::centredOn(tv::look::screenRect(), QSize(558, 69)));
}

TEST_F(PickerWindows, CaptionTakesTheSchemeTextColour)
{
    Tfdt window(Tfdt::Mode::DateTime);
    auto* caption = window.findChild<QLabel*>(u"Label1"_s);
    ASSERT_NE(caption, nullptr);
    // The designed colour is read before setup so it can be compared with the unchanged case
    // below.
    const QColor designed = caption->palette().color(QPalette::WindowText);
    window.setup(u"Data"_s, 0.0, 3);
    // Scheme 3 gives the caption a dark red text colour.
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));

    Tfdt other(Tfdt::Mode::DateTime);
    other.setup(u"Data"_s, 0.0, 9);
    // Scheme 9 leaves the designed caption colour in place.
    EXPECT_EQ(other.findChild<QLabel*>(u"Label1"_s)->palette().color(QPalette::WindowText), designed);
}

TEST_F(PickerWindows, CalendarWeekStartsOnSundayAndQuickChoicesStepAsDesigned)
{
    Tfdt window(Tfdt::Mode::DateTime);
    auto* calendar = window.findChild<QCalendarWidget*>(u"Calendar1"_s);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
    auto* hours = window.findChild<QComboBox*>(u"FlatComboBox1"_s);
    auto* minutes = window.findChild<QComboBox*>(u"FlatComboBox2"_s);
    ASSERT_TRUE(hours && minutes);
    // Hours are two-digit entries from 00 to 23, all visible at once; minutes are twelve entries
    // in steps of five.
    ASSERT_EQ(hours->count(), 24);
    EXPECT_EQ(hours->itemText(0), u"00"_s);
    EXPECT_EQ(hours->itemText(23), u"23"_s);
    EXPECT_EQ(hours->maxVisibleItems(), 24);
    ASSERT_EQ(minutes->count(), 12);
    EXPECT_EQ(minutes->itemText(5), u"25"_s);
    EXPECT_EQ(minutes->itemText(11), u"55"_s);
}

TEST_F(PickerWindows, ShiftMenuListsNineItemsWithTwoSeparatorsAtThePointer)
{
    Tfdt2 window(Tfdt2::Mode::DateTime);
    window.setup(u"Okres"_s, 0.0, 0.0, 2);
    QStringList items;
    for (QAction* action : window.shiftMenu()->actions())
        items.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(items,
              (QStringList{u"06 - 14"_s, u"14 - 22"_s, u"22 - 06"_s, u"-"_s, u"07 -15"_s, u"15 - 23"_s,
                           u"23 - 06"_s, u"-"_s, u"6:30 - 14:30"_s, u"14:30 - 22:30"_s, u"22:30 - 6:30"_s}));

    window.show();
    // The pointer is placed by hand so the menu's position can be checked against it.
    m_pointer.warp(QPoint(240, 260));
    auto* button = window.findChild<QAbstractButton*>(u"XiButton3"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"zmiany"_s);
    EXPECT_EQ(button->geometry(), QRect(16, 280, 57, 25));
    button->click();
    EXPECT_TRUE(window.shiftMenu()->isVisible());
    // The menu opens at the pointer, not next to the button.
    EXPECT_EQ(window.shiftMenu()->pos(), QPoint(240, 260));
    window.shiftMenu()->hide();
    window.hide();
}

TEST_F(PickerWindows, ShiftItemSetsTheEndMonthListAndYear)
{
    Tfdt2 window(Tfdt2::Mode::DateTime);
    const double newYearsEve = tv::util::DayCount::fromDate(QDate(2006, 12, 31));
    window.setup(u""_s, newYearsEve, newYearsEve, 2);
    // The third action is the night shift, checked by its text before it is triggered.
    QAction* night = window.shiftMenu()->actions().at(2);
    ASSERT_EQ(night->text(), u"22 - 06"_s);
    night->trigger();
    // A night shift starting on the last day of a year ends next day, moving the end controls to
    // January and to the next year.
    EXPECT_EQ(window.toControls()->date(), QDate(2007, 1, 1));
    EXPECT_EQ(window.toControls()->monthList()->currentRow(), 0);
    EXPECT_EQ(window.toControls()->yearBox()->value(), 2007);
    EXPECT_EQ(window.fromControls()->parts().hour, 22);
    // The start is set to hour 22 and the end to hour 5 with seconds at 59.
    EXPECT_EQ(window.toControls()->parts().hour, 5);
    EXPECT_EQ(window.toControls()->parts().second, 59);
}

TEST_F(PickerWindows, MonthListAndYearBoxFollowTheCalendar)
{
    Tfdt window(Tfdt::Mode::DateTime);
    window.setup(u""_s, tv::util::DayCount::fromDate(QDate(2008, 2, 29)), 2);
    DateTimeControls* controls = window.controls();
    // A day of the next month clicked in the calendar turns its page.
    controls->calendar()->setSelectedDate(QDate(2008, 3, 2));
    // Rows are zero-based, so March is row 2 and December row 11.
    EXPECT_EQ(controls->monthList()->currentRow(), 2);
    controls->calendar()->setSelectedDate(QDate(2007, 12, 30));
    EXPECT_EQ(controls->yearBox()->value(), 2007);
    EXPECT_EQ(controls->monthList()->currentRow(), 11);
    // 29 February has no place in a common year: the 28th is shown.
    controls->setDate(QDate(2008, 2, 29));
    controls->yearBox()->setValue(2009);
    // Changing the year to a common year while 29 February is selected keeps February and gives
    // the 28th.
    EXPECT_EQ(controls->date(), QDate(2009, 2, 28));
}

TEST_F(PickerWindows, DurationClearButtonIsOutOfTheTabChainAndKeepsItsColours)
{
    Tcodetime window;
    // Scheme 7 colours the OK button csNeoRed, while the clear button keeps the designed look's
    // button colours.
    window.setup(u"Czas"_s, 90061, 7);
    auto* ok = window.findChild<tv::look::XiButton*>(u"XiButton1"_s);
    auto* clear = window.findChild<tv::look::XiButton*>(u"XiButton2"_s);
    ASSERT_TRUE(ok && clear);
    EXPECT_EQ(clear->text(), u"x"_s);
    EXPECT_EQ(ok->colourSet(), tv::look::ButtonColourSet::csNeoRed);
    EXPECT_EQ(clear->colourSet(), tv::look::designedLook().buttons);
    // The clear button cannot be reached with Tab, and clicking it sets the duration to zero.
    EXPECT_FALSE(clear->focusPolicy() & Qt::TabFocus);
    clear->click();
    EXPECT_EQ(window.seconds(), 0);
}

} // namespace
