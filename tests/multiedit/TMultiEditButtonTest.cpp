#include "multiedit/MultiEditPickers.h"
#include "multiedit/TMultiEdit.h"

#include "look/FakePointerService.h"
#include "util/Clock.h"
#include "util/DayCount.h"

#include <QAbstractButton>
#include <QApplication>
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

// Stands in for the dialog library's pickers: records each call and answers
// with a set value.
class RecordingPickers final : public MultiEditPickers
{
public:
    RecordingPickers() { install(this); }
    ~RecordingPickers() override { install(nullptr); }

    qint32 MiniCalcInt(const QString& caption, qint32 value) override
    {
        m_calls << u"MiniCalcInt %1 %2"_s.arg(caption).arg(value);
        return m_intAnswer;
    }
    float MiniCalc(const QString& caption, float value) override
    {
        m_calls << u"MiniCalc %1 %2"_s.arg(caption).arg(value);
        return m_floatAnswer;
    }
    double getdated(const QString& caption, int scheme, double initial) override
    {
        m_calls << u"getdated %1 %2 %3"_s.arg(caption).arg(scheme).arg(initial, 0, 'f', 2);
        return m_dateAnswer;
    }
    double getdt(const QString& caption, int scheme, double initial) override
    {
        m_calls << u"getdt %1 %2 %3"_s.arg(caption).arg(scheme).arg(initial, 0, 'f', 2);
        return m_dateAnswer;
    }

    QStringList m_calls;
    qint32 m_intAnswer = 0;
    float m_floatAnswer = 0;
    double m_dateAnswer = 0;
};

class TMultiEditButtonTest : public ::testing::Test
{
protected:
    void TearDown() override { Clock::reset(); }

    void click() { QTest::mouseClick(m_input.button(), Qt::LeftButton); }

    tv::look::FakePointerService m_pointer;
    TMultiEdit m_input;
};

TEST_F(TMultiEditButtonTest, BoolButtonToggles)
{
    m_input.setMeMode(meBool);
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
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
    EXPECT_EQ(captions, QStringList({u"&Alfa"_s, u"&Beta && Co"_s, u"a&lfa2"_s}));
    EXPECT_EQ(m_input.text(), u"Beta & Co"_s);
    EXPECT_EQ(m_input.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_NE(m_input.pickMenu(), nullptr);
    EXPECT_EQ(m_input.pickMenu()->actions().at(2)->data().toInt(), 2);
}

TEST_F(TMultiEditButtonTest, NumberButtonsUseTheCalculators)
{
    RecordingPickers pickers;
    pickers.m_intAnswer = 77;
    m_input.setMeMode(meInteger);
    m_input.setVInt(5);
    click();
    EXPECT_EQ(pickers.m_calls, QStringList({u"MiniCalcInt Kalkulator 5"_s}));
    EXPECT_EQ(m_input.vInt(), 77);
    EXPECT_EQ(m_input.text(), u"77"_s);

    pickers.m_floatAnswer = 2.25f;
    TMultiEdit number;
    number.setMeMode(meFloat);
    QTest::mouseClick(number.button(), Qt::LeftButton);
    EXPECT_EQ(pickers.m_calls.last(), u"MiniCalc Kalkulator 0"_s);
    EXPECT_EQ(number.text(), u"2.25"_s);
}

TEST_F(TMultiEditButtonTest, DatePickersStartTodayOrAtTheValue)
{
    RecordingPickers pickers;
    Clock::setNow(QDateTime(QDate(2024, 1, 1), QTime(18, 0)));
    pickers.m_dateAnswer = 45300;
    m_input.setMeMode(meDate);
    click();
    EXPECT_EQ(pickers.m_calls.last(), u"getdated Podaj datę 2 45292.00"_s);
    EXPECT_EQ(m_input.text(), u"2024-01-09"_s);
    click();
    EXPECT_EQ(pickers.m_calls.last(), u"getdated Podaj datę 2 45300.00"_s);

    TMultiEdit moment;
    moment.setMeMode(meDateTime);
    pickers.m_dateAnswer = 45300.5;
    QTest::mouseClick(moment.button(), Qt::LeftButton);
    EXPECT_EQ(pickers.m_calls.last(), u"getdt Podaj datę 2 45292.75"_s);
    EXPECT_EQ(moment.text(), u"2024-01-09 12:00:00"_s);
}

TEST_F(TMultiEditButtonTest, WithoutPickersNumberButtonLeavesValue)
{
    ASSERT_EQ(MultiEditPickers::installed(), nullptr);
    m_input.setMeMode(meInteger);
    m_input.setVInt(9);
    QSignalSpy clicks(&m_input, &TMultiEdit::OnButtonClick);
    click();
    EXPECT_EQ(m_input.vInt(), 9);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
