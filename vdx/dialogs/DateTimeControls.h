#pragma once

#include "logic/DateParts.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QWidget;

namespace tv::vdx {

class TwoDigitSpinBox;

// Names and places of one set of date-time controls on its window.
struct DateTimeLayout
{
    QString yearName;
    QPoint yearAt;
    QString calendarName;
    QPoint calendarAt;
    QString listName;
    QPoint listAt;
    std::array<QString, 3> timeNames; // hour, minute, second
    int timeTop = 0;
    std::array<int, 3> timeLefts{};
    QString hourComboName;
    QPoint hourComboAt;
    QString minuteComboName;
    QPoint minuteComboAt;
    QString labelSuffix; // tells the "Rok" and ":" labels of two sets apart
};

// The date-time controls the date and period pickers share: year box, month
// calendar, month list, hour/minute/second boxes and the quick hour and minute
// choices, kept in step with each other.
class DateTimeControls final : public QObject
{
    Q_OBJECT

public:
    DateTimeControls(QWidget* window, const DateTimeLayout& layout);

    // Calendar, month list and year box, all three parts of the date at once.
    void setDate(const QDate& date);
    void setTime(int hour, int minute, int second);
    void setParts(const DateParts& parts);
    // The calendar's date with the time the boxes show.
    DateParts parts() const;
    QDate date() const;

    // Hides the time boxes, the quick choices and the ":" labels.
    void setTimeVisible(bool visible);

    QCalendarWidget* calendar() const { return m_calendar; }
    QListWidget* monthList() const { return m_list; }
    QSpinBox* yearBox() const { return m_year; }

private:
    void buildDate(QWidget* window, const DateTimeLayout& layout);
    void buildTime(QWidget* window, const DateTimeLayout& layout);
    void monthChosen(int row);
    void yearChanged(int year);
    void calendarChanged();
    void showDate(const QDate& date);

    QSpinBox* m_year = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QListWidget* m_list = nullptr;
    std::array<TwoDigitSpinBox*, 3> m_time{};
    QComboBox* m_hourCombo = nullptr;
    QComboBox* m_minuteCombo = nullptr;
    std::array<QLabel*, 2> m_colons{};
    bool m_syncing = false;
};

} // namespace tv::vdx
