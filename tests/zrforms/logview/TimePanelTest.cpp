// The period panel on a real offscreen window, with the dialog library's
// real period and month pickers driven from their own event loops.
#include "FakeClock.h"
#include "ModalDriver.h"
#include "Moment.h"
#include "look/XiButton.h"
#include "timepanel/TTimePanelM.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::at;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::zrforms::TTimePanelM;

namespace {

// Members are built in declaration order. The fake clock exists before the panel, and the first
// test sees the panel start at that clock's moment of 2026-03-14 10:30. The spy is made after the
// panel, so its count holds only the changes the tests cause.
class TimePanelTest : public ::testing::Test
{
protected:
    void SetUp() override { m_panel.show(); }

    tv::look::XiButton* button(int number) const
    {
        // Buttons are found by the object name XiButton followed by their number. A missing button
        // gives null, which the layout test checks before using it.
        return m_panel.findChild<tv::look::XiButton*>(u"XiButton%1"_s.arg(number));
    }
    void click(int number) { QTest::mouseClick(button(number), Qt::LeftButton); }
    // The label is assumed to exist; a null from findChild is not checked here.
    QString label(const QString& name) const { return m_panel.findChild<QLabel*>(name)->text(); }
    // Which buttons are rose, by number.
    QList<int> roseButtons() const
    {
        // Only buttons 1 to 4 are looked at. The picked button carries the colour set csNeoRose,
        // and the layout test shows that every button starts as csNeoSky.
        QList<int> rose;
        for (int n = 1; n <= 4; ++n)
            if (button(n)->colourSetName() == u"csNeoRose"_s)
                rose.append(n);
        return rose;
    }

    tv::test::FakeClock m_clock{at(2026, 3, 14, 10, 30)};
    TTimePanelM m_panel;
    QSignalSpy m_changed{&m_panel, &TTimePanelM::Ontchanged};
};

} // namespace

TEST_F(TimePanelTest, LayoutAndTheStartState)
{
    EXPECT_EQ(m_panel.size(), QSize(630, 20));
    EXPECT_EQ(m_panel.datestart(), at(2026, 3, 14, 10, 30));
    EXPECT_EQ(m_panel.datestop(), at(2026, 3, 14, 10, 30));
    // Buttons are listed in their order on screen, which is 1, 2, 4, 3. Each sits right after the
    // previous one from x 221, just past the 220-pixel frame that starts at x 1.
    const struct
    {
        int number;
        const char16_t* caption;
        QRect geometry;
    } buttons[] = {{1, u"...", QRect(221, 0, 20, 20)},
                   {2, u"b.miesiac", QRect(241, 0, 50, 20)},
                   {4, u"b. rok", QRect(291, 0, 50, 20)},
                   {3, u"miesiące", QRect(341, 0, 50, 20)}};
    for (const auto& b : buttons) {
        ASSERT_NE(button(b.number), nullptr) << b.number;
        EXPECT_EQ(button(b.number)->text(), QString::fromUtf16(b.caption));
        EXPECT_EQ(button(b.number)->geometry(), b.geometry);
        EXPECT_EQ(button(b.number)->colourSetName(), u"csNeoSky"_s);
    }
    auto* frame = m_panel.findChild<QWidget*>(u"Panel1"_s);
    EXPECT_EQ(frame->geometry(), QRect(1, 0, 220, 20));
    EXPECT_EQ(label(u"Label1"_s), u"Od 2026-03-14"_s);
    EXPECT_EQ(label(u"Label2"_s), u"Do 2026-03-14"_s);
    EXPECT_EQ(m_panel.findChild<QLabel*>(u"Label2"_s)->palette().color(QPalette::WindowText),
              QColor(Qt::blue));
    EXPECT_TRUE(m_panel.findChild<QLabel*>(u"Label1"_s)->font().bold());
}

TEST_F(TimePanelTest, CurrentMonthAndCurrentYearButtons)
{
    // Button 2 takes the whole month of the clock's day, so 14 March gives 1 March 00:00 to 31
    // March 23:59:59.999. The labels show only the dates, and exactly one change signal is sent.
    click(2);
    EXPECT_EQ(m_panel.datestart(), at(2026, 3, 1));
    EXPECT_EQ(m_panel.datestop(), at(2026, 3, 31, 23, 59, 59, 999));
    EXPECT_EQ(label(u"Label1"_s), u"Od 2026-03-01"_s);
    EXPECT_EQ(label(u"Label2"_s), u"Do 2026-03-31"_s);
    EXPECT_EQ(roseButtons(), QList<int>{2});
    EXPECT_EQ(m_changed.count(), 1);

    // The clock is set to the last minute of the year, so button 4 must take the year of that
    // moment and not of the next.
    m_clock.setNow(at(2026, 12, 31, 23, 59));
    click(4);
    EXPECT_EQ(m_panel.datestart(), at(2026, 1, 1));
    EXPECT_EQ(m_panel.datestop(), at(2026, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(roseButtons(), QList<int>{4});
    EXPECT_EQ(m_panel.activeButton(), int(TTimePanelM::CurrentYear));
    EXPECT_EQ(m_changed.count(), 2);

    // Across the turn of the year the month button follows the clock.
    m_clock.setNow(at(2027, 1, 1, 0, 0, 1));
    click(2);
    EXPECT_EQ(m_panel.datestart(), at(2027, 1, 1));
    EXPECT_EQ(m_panel.datestop(), at(2027, 1, 31, 23, 59, 59, 999));
}

TEST_F(TimePanelTest, ChosenMonthIsOfThePeriodsYear)
{
    // Button 4 fixes the period to 2024 before the clock moves on to 2026. The month dialog then
    // yields February 2024, ending on the leap day, so the picked month takes its year from the
    // current period and not from the clock.
    m_clock.setNow(at(2024, 7, 3));
    click(4); // 2024
    m_clock.setNow(at(2026, 3, 14));
    ModalDriver driver;
    // The handler for the Tfgetmc window is set before click(3) opens it. The count of 2
    // afterwards covers the year click and the month pick.
    driver.expect(u"Tfgetmc"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    click(3);
    EXPECT_EQ(m_panel.datestart(), at(2024, 2, 1));
    EXPECT_EQ(m_panel.datestop(), at(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(roseButtons(), QList<int>{3});
    EXPECT_EQ(m_changed.count(), 2);
}

TEST_F(TimePanelTest, FreeRangeTakesThePickedDaysAndCancelChangesNothing)
{
    click(2);
    ModalDriver driver;
    QString caption;
    // The dialog opens on the current period of 1 to 31 March set by click(2). New days are
    // selected and XiButton1 accepts them, and the stop becomes the last moment of 2 March.
    driver.expect(u"Tfdt2"_s, [&](ModalWindow& w) {
        caption = w.text(u"Label1"_s);
        EXPECT_EQ(w.find<QCalendarWidget>(u"Calendar1"_s)->selectedDate(), QDate(2026, 3, 1));
        EXPECT_EQ(w.find<QCalendarWidget>(u"Calendar2"_s)->selectedDate(), QDate(2026, 3, 31));
        w.find<QCalendarWidget>(u"Calendar1"_s)->setSelectedDate(QDate(2026, 2, 27));
        w.find<QCalendarWidget>(u"Calendar2"_s)->setSelectedDate(QDate(2026, 3, 2));
        w.click(u"XiButton1"_s);
    });
    click(1);
    EXPECT_EQ(caption, u"Podaj datę początkową i końcową"_s);
    EXPECT_EQ(m_panel.datestart(), at(2026, 2, 27));
    EXPECT_EQ(m_panel.datestop(), at(2026, 3, 2, 23, 59, 59, 999));
    EXPECT_EQ(roseButtons(), QList<int>{1});
    EXPECT_EQ(m_changed.count(), 2);

    click(2);
    // In the second round a calendar is changed, but XiButton2 closes the dialog. The period and
    // the rose button stay as click(2) left them, and the count of 3 comes from that click alone.
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) {
        w.find<QCalendarWidget>(u"Calendar1"_s)->setSelectedDate(QDate(2025, 1, 1));
        w.click(u"XiButton2"_s);
    });
    click(1);
    EXPECT_EQ(m_panel.datestart(), at(2026, 3, 1));
    EXPECT_EQ(m_panel.datestop(), at(2026, 3, 31, 23, 59, 59, 999));
    EXPECT_EQ(roseButtons(), QList<int>{2});
    EXPECT_EQ(m_changed.count(), 3);
}
