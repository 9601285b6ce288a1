#pragma once

#include "ModalDriver.h"
#include "text/Win1250.h"
#include "util/DayCount.h"
#include "vdx.h"

#include <QByteArray>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTime>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace tv::test::vdxdates {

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

class ApiTest : public ::testing::Test
{
protected:
    void SetUp() override { position(0, 0, 1024, 768); }
};

} // namespace tv::test::vdxdates
