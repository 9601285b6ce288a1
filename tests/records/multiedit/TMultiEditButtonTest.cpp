/*
 * Checks what a click on the button beside a TMultiEdit does in each kind. The yes/no kind
 * switches its value, the text kind only raises OnButtonClick, and the list kind pops up a pick
 * menu. The number kinds open the TmCalc calculator, and the date kinds open the Tfdt picker. Each
 * test arms a ModalDriver or a zero-delay timer before clicking, because the click blocks in the
 * modal window or the menu until that window is closed. FakeClock fixes "now" for the pickers that
 * start at the current moment.
 */
#include "FakeClock.h"
#include "FakePointerService.h"
#include "ModalDriver.h"
#include "multiedit/TMultiEdit.h"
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
using tv::util::DayCount;

namespace {

// Presses the calculator key with the given caption.
void pressKey(tv::test::ModalWindow& w, const QString& caption)
{
    const QList<QAbstractButton*> keys = w.control(u"Entry"_s)->window()->findChildren<QAbstractButton*>();
    for (QAbstractButton* key : keys) {
        if (key->text() == caption) {
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
    }
    w.fail(u"no key "_s + caption);
}

// Every test gets a fresh input. FakePointerService stands in for the pointer and sound service
// the input uses.
class TMultiEditButtonTest : public ::testing::Test
{
protected:
    // Clicks the input's own button; for modal kinds this returns only after the driver's step has
    // closed the window.
    void click() { QTest::mouseClick(m_input.button(), Qt::LeftButton); }

    tv::test::FakePointerService m_pointer;
    TMultiEdit m_input;
};

TEST_F(TMultiEditButtonTest, BoolButtonToggles)
{
    m_input.setMeMode(meBool);
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
    EXPECT_TRUE(m_input.vBool());
    // One click turns the default false value into true and shows the on text; the second click
    // turns it back and shows the off text.
    EXPECT_EQ(m_input.text(), u"Tak"_s);
    click();
    EXPECT_FALSE(m_input.vBool());
    EXPECT_EQ(m_input.text(), u"Nie"_s);
    EXPECT_EQ(clicks.count(), 2);
}

// The default kind is plain text, so setVString applies without setMeMode.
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
    // A zero-delay timer runs inside the menu's own event loop, after the click has opened it; at
    // that point the menu is the active popup.
    QTimer::singleShot(0, &m_input, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        for (QAction* a : menu->actions())
            captions << a->text();
        // Triggers the second item, "Beta & Co", so both the text and the index can be checked
        // against position 1.
        menu->actions().at(1)->trigger();
        menu->close();
    });
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
    ASSERT_TRUE(shown);
    // The expected captions show accelerators given to the first letter not yet taken, ignoring
    // case: "alfa2" gets its second letter because A is used, and a literal & is doubled so it is
    // not read as a marker.
    EXPECT_EQ(captions, QStringList({u"&Alfa"_s, u"&Beta && Co"_s, u"a&lfa2"_s}));
    EXPECT_EQ(m_input.text(), u"Beta & Co"_s);
    EXPECT_EQ(m_input.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    // The menu stays on the input after closing, and each action's data holds its list position.
    ASSERT_NE(m_input.pickMenu(), nullptr);
    EXPECT_EQ(m_input.pickMenu()->actions().at(2)->data().toInt(), 2);
}

TEST_F(TMultiEditButtonTest, NumberButtonsOpenTheCalculators)
{
    m_input.setMeMode(meInteger);
    m_input.setVInt(5);
    tv::test::ModalDriver driver;
    driver.expect(u"TmCalc"_s, [](tv::test::ModalWindow& w) {
        EXPECT_EQ(w.text(u"Entry"_s), u"5"_s);
        // The calculator starts from the current value 5; "+1" makes 6 before OK accepts it.
        pressKey(w, u"+1"_s);
        w.click(u"XiButton21"_s); // OK
    });
    click();
    EXPECT_EQ(m_input.vInt(), 6);
    EXPECT_EQ(m_input.text(), u"6"_s);

    TMultiEdit number;
    number.setMeMode(meFloat);
    number.setVFloat(2.25f);
    driver.expect(u"TmCalc"_s, [](tv::test::ModalWindow& w) {
        // 2.25 × 2 = 4.5, which the float kind then shows with two decimals.
        pressKey(w, u"x"_s);
        pressKey(w, u"2"_s);
        pressKey(w, u"="_s);
        w.click(u"XiButton21"_s);
    });
    QTest::mouseClick(number.button(), Qt::LeftButton);
    EXPECT_EQ(number.vFloat(), 4.5f);
    EXPECT_EQ(number.text(), u"4.50"_s); // the float kind shows "0.#0"
    // Fails if any expected window did not appear.
    EXPECT_TRUE(driver.done());
}

TEST_F(TMultiEditButtonTest, CancelledCalculatorKeepsTheValue)
{
    m_input.setMeMode(meInteger);
    m_input.setVInt(9);
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    tv::test::ModalDriver driver;
    driver.expect(u"TmCalc"_s, [](tv::test::ModalWindow& w) {
        // The value changes inside the calculator, but cancelling leaves the input at 9; the click
        // still raises OnButtonClick once.
        pressKey(w, u"+1"_s);
        w.click(u"XiButton22"_s); // Anuluj
    });
    click();
    EXPECT_EQ(m_input.vInt(), 9);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(driver.done());
}

// Returns a null date when the calendar is missing, so the comparison fails instead of crashing.
QDate calendarDate(tv::test::ModalWindow& w)
{
    auto* calendar = w.find<QCalendarWidget>(u"Calendar1"_s);
    return calendar ? calendar->selectedDate() : QDate();
}

TEST_F(TMultiEditButtonTest, DatePickerStartsTodayOrAtTheValue)
{
    // With the clock at 2024-01-01 and an empty date value, the picker opens on today; accepting
    // it stores the day count 45292.
    tv::test::FakeClock clock(QDateTime(QDate(2024, 1, 1), QTime(18, 0)));
    m_input.setMeMode(meDate);
    tv::test::ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](tv::test::ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Podaj datę"_s);
        EXPECT_EQ(calendarDate(w), QDate(2024, 1, 1));
        w.click(u"XiButton1"_s);
    });
    click();
    EXPECT_EQ(m_input.text(), u"2024-01-01"_s);
    EXPECT_EQ(m_input.vDate(), 45292.0);

    // Once a value is set, the picker opens on that date instead of today.
    m_input.setVDate(DayCount::fromDate(QDate(2023, 5, 17)));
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
    // The seconds field is not checked in the window, but the seconds from the fixed clock still
    // reach the text as ":09".
    tv::test::FakeClock clock(QDateTime(QDate(2024, 1, 1), QTime(18, 7, 9)));
    m_input.setMeMode(meDateTime);
    tv::test::ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](tv::test::ModalWindow& w) {
        EXPECT_EQ(calendarDate(w), QDate(2024, 1, 1));
        EXPECT_EQ(w.text(u"fs1"_s), u"18"_s);
        EXPECT_EQ(w.text(u"fs2"_s), u"07"_s);
        w.click(u"XiButton1"_s);
    });
    click();
    EXPECT_EQ(m_input.text(), u"2024-01-01 18:07:09"_s);
    EXPECT_TRUE(driver.done());
}

} // namespace
