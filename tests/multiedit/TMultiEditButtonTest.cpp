/*
 * Drives the button of a TMultiEdit field in each mode and checks what a click does. Depending on
 * the mode it toggles a boolean, only raises OnButtonClick for text, opens a pick-list menu, calls
 * the installed number calculators, or runs the modal date dialog. A fake pointer service lives
 * alongside the field, and a recording object installs itself as the calculators for its lifetime.
 * ModalDriver answers the dialog windows by their class name, and the clock is fixed per test and
 * reset in TearDown.
 */
#include "ModalDriver.h"
#include "look/FakePointerService.h"
#include "multiedit/MultiEditCalculators.h"
#include "multiedit/TMultiEdit.h"
#include "util/Clock.h"
#include "util/DayCount.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::records;
using tv::util::Clock;
using tv::util::DayCount;

namespace {

// Stands in for the calculators the dialog library does not offer yet:
// records each call and answers with a set value.
class RecordingCalculators final : public MultiEditCalculators
{
public:
    // Installing in the constructor and clearing in the destructor ties the global calculators to
    // this object's scope, which is what lets a later test find none installed.
    RecordingCalculators() { install(this); }
    ~RecordingCalculators() override { install(nullptr); }

    qint32 MiniCalcInt(const QString& caption, qint32 value) override
    {
        // Each call is logged with its name, caption and incoming value, so a test can check what
        // was asked and from which starting value.
        m_calls << u"MiniCalcInt %1 %2"_s.arg(caption).arg(value);
        return m_intAnswer;
    }
    float MiniCalc(const QString& caption, float value) override
    {
        m_calls << u"MiniCalc %1 %2"_s.arg(caption).arg(value);
        return m_floatAnswer;
    }

    QStringList m_calls;
    qint32 m_intAnswer = 0;
    float m_floatAnswer = 0;
};

class TMultiEditButtonTest : public ::testing::Test
{
protected:
    void TearDown() override { Clock::reset(); }

    // Clicks the field's own button, not its edit line.
    void click() { QTest::mouseClick(m_input.button(), Qt::LeftButton); }

    tv::look::FakePointerService m_pointer;
    TMultiEdit m_input;
};

TEST_F(TMultiEditButtonTest, BoolButtonToggles)
{
    m_input.setMeMode(meBool);
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
    // Starting from false, each click flips the value and shows Tak or Nie, and each one raises
    // the event.
    EXPECT_TRUE(m_input.vBool());
    EXPECT_EQ(m_input.text(), u"Tak"_s);
    click();
    EXPECT_FALSE(m_input.vBool());
    EXPECT_EQ(m_input.text(), u"Nie"_s);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(TMultiEditButtonTest, StringButtonOnlyRaisesTheEvent)
{
    m_input.setVString(u"bez zmian"_s);
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(m_input.text(), u"bez zmian"_s);
}

TEST_F(TMultiEditButtonTest, PickListSetsTextAndIndexAndBecomesContextMenu)
{
    m_input.setMeMode(meStringList);
    m_input.setVList({u"Alfa"_s, u"Beta & Co"_s, u"alfa2"_s});
    QStringList captions;
    bool shown = false;
    // Because click blocks while the menu is open, a zero-delay timer runs once the menu's event
    // loop is up. It reads the captions, picks the second entry and closes the menu.
    QTimer::singleShot(0, &m_input, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        for (QAction* a : menu->actions())
            captions << a->text();
        menu->actions().at(1)->trigger();
        menu->close();
    });
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
    ASSERT_TRUE(shown);
    // Captions gain an accelerator ampersand and a literal & is doubled; "alfa2" gets its mark on
    // l because a is already taken by "Alfa".
    EXPECT_EQ(captions, QStringList({u"&Alfa"_s, u"&Beta && Co"_s, u"a&lfa2"_s}));
    // The chosen text appears unescaped, and its list position becomes ListIndex.
    EXPECT_EQ(m_input.text(), u"Beta & Co"_s);
    EXPECT_EQ(m_input.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_NE(m_input.pickMenu(), nullptr);
    // The menu stays on the field afterwards, and each action carries its list position as data.
    EXPECT_EQ(m_input.pickMenu()->actions().at(2)->data().toInt(), 2);
}

TEST_F(TMultiEditButtonTest, NumberButtonsUseTheCalculators)
{
    RecordingCalculators calculators;
    calculators.m_intAnswer = 77;
    m_input.setMeMode(meInteger);
    m_input.setVInt(5);
    click();
    // The integer calculator is asked with caption Kalkulator and the current value 5, and its
    // answer 77 replaces both the value and the text.
    EXPECT_EQ(calculators.m_calls, QStringList({u"MiniCalcInt Kalkulator 5"_s}));
    EXPECT_EQ(m_input.vInt(), 77);
    EXPECT_EQ(m_input.text(), u"77"_s);

    calculators.m_floatAnswer = 2.25f;
    TMultiEdit number;
    number.setMeMode(meFloat);
    QTest::mouseClick(number.button(), Qt::LeftButton);
    // The second field is built while the calculators are still installed; its unset value goes in
    // as 0 and the answer 2.25 is shown as is.
    EXPECT_EQ(calculators.m_calls.last(), u"MiniCalc Kalkulator 0"_s);
    EXPECT_EQ(number.text(), u"2.25"_s);
}

TEST_F(TMultiEditButtonTest, WithoutCalculatorsNumberButtonLeavesValue)
{
    ASSERT_EQ(MultiEditCalculators::installed(), nullptr);
    m_input.setMeMode(meInteger);
    m_input.setVInt(9);
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
    // With nothing installed the value stays and the event is still raised once.
    EXPECT_EQ(m_input.vInt(), 9);
    EXPECT_EQ(clicks.count(), 1);
}

QDate calendarDate(tv::test::ModalWindow& w)
{
    auto* calendar = w.find<QCalendarWidget>(u"Calendar1"_s);
    // An invalid date when the calendar is missing makes the comparison fail instead of following
    // a null pointer.
    return calendar ? calendar->selectedDate() : QDate();
}

TEST_F(TMultiEditButtonTest, DatePickerStartsTodayOrAtTheValue)
{
    Clock::setNow(QDateTime(QDate(2024, 1, 1), QTime(18, 0)));
    m_input.setMeMode(meDate);
    tv::test::ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](tv::test::ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Podaj datę"_s);
        // With no value yet, the calendar starts at the fixed clock's date.
        EXPECT_EQ(calendarDate(w), QDate(2024, 1, 1));
        w.click(u"XiButton1"_s);
    });
    click();
    EXPECT_EQ(m_input.text(), u"2024-01-01"_s);
    // The value is stored as a day count, 45292.0 for 2024-01-01, and shown as an ISO date.
    EXPECT_EQ(m_input.vDate(), 45292.0);

    m_input.setVDate(DayCount::fromDate(QDate(2023, 5, 17)));
    // The spy starts only now, so it counts just the second click.
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    driver.expect(u"Tfdt"_s, [](tv::test::ModalWindow& w) {
        EXPECT_EQ(calendarDate(w), QDate(2023, 5, 17));
        w.click(u"XiButton1"_s);
    });
    click();
    EXPECT_EQ(m_input.text(), u"2023-05-17"_s);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(driver.done());
}

TEST_F(TMultiEditButtonTest, DateTimePickerStartsNow)
{
    Clock::setNow(QDateTime(QDate(2024, 1, 1), QTime(18, 7, 9)));
    m_input.setMeMode(meDateTime);
    tv::test::ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](tv::test::ModalWindow& w) {
        EXPECT_EQ(calendarDate(w), QDate(2024, 1, 1));
        // The hour and minute fields are filled from the clock with the minutes zero-padded, and
        // the resulting text also keeps the clock's seconds.
        EXPECT_EQ(w.text(u"fs1"_s), u"18"_s);
        EXPECT_EQ(w.text(u"fs2"_s), u"07"_s);
        w.click(u"XiButton1"_s);
    });
    click();
    EXPECT_EQ(m_input.text(), u"2024-01-01 18:07:09"_s);
    EXPECT_TRUE(driver.done());
}

} // namespace
