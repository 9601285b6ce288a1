#pragma once

#include "ModalDriver.h"
#include "TempDir.h"
#include "text/Win1250.h"
#include "util/DayCount.h"
#include "vdx.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTime>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace tv::test::vdxapi {

using namespace Qt::StringLiterals;

// Day count of a local date-time.
inline double days(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return tv::util::DayCount::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

inline QDateTime moment(double dayCount)
{
    return tv::util::DayCount::toDateTime(dayCount);
}

// Text as the host passes it (Windows-1250).
inline QByteArray host(const QString& text)
{
    return tv::text::toWin1250Lossy(text);
}

inline QString fromHost(const char* text)
{
    return tv::text::fromWin1250(text);
}

// Clicks the row of a list box the way the user does.
inline void clickRow(ModalWindow& w, const QString& list, int row)
{
    auto* box = w.find<QListWidget>(list);
    if (!box)
        return;
    const QRect area = box->visualItemRect(box->item(row));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, area.center());
}

// Picks a row of a quick-choice combo box (what its drop-down reports).
inline void chooseRow(ModalWindow& w, const QString& combo, int row)
{
    auto* box = w.find<QComboBox>(combo);
    if (!box)
        return;
    box->setCurrentIndex(row);
    Q_EMIT box->activated(row);
}

inline QDate calendarDate(ModalWindow& w, const QString& calendar)
{
    auto* cal = w.find<QCalendarWidget>(calendar);
    return cal ? cal->selectedDate() : QDate();
}

inline int spinValue(ModalWindow& w, const QString& spin)
{
    auto* box = w.find<QSpinBox>(spin);
    return box ? box->value() : -1;
}

inline void setSpin(ModalWindow& w, const QString& spin, int value)
{
    if (auto* box = w.find<QSpinBox>(spin))
        box->setValue(value);
}

// Clicks the visible button with this caption, as the user does.
inline void clickCaption(ModalWindow& w, const QString& caption)
{
    const auto buttons = w.widget()->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text() == caption && button->isVisible()) {
            if (!button->isEnabled()) {
                w.fail(u"button '"_s + caption + u"' is disabled"_s);
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    w.fail(u"no button '"_s + caption + u"'"_s);
}

// Clicks the buttons in turn.
inline void press(ModalWindow& w, std::initializer_list<const char16_t*> captions)
{
    for (const char16_t* caption : captions)
        clickCaption(w, QString::fromUtf16(caption));
}

class ApiTest : public ::testing::Test
{
protected:
    void SetUp() override { position(0, 0, 1024, 768); }
};

// Browser sessions and Favorites are looked for in the home folder: a private one.
class ViewApiTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ApiTest::SetUp();
    }
    void TearDown() override { qputenv("HOME", m_oldHome); }

    TempDir m_home;
    QByteArray m_oldHome;
};

} // namespace tv::test::vdxapi
