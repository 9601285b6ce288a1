/*
 * Builds one set of date and time widgets on a given window and keeps the year box, the calendar
 * and the month list showing the same date. The constructor creates every widget at the layout's
 * positions as a child of the window; this object is also a child of the window. Every change the
 * user makes to a date widget goes through showDate, which sets all three while m_syncing is true,
 * so the signals those setters emit are ignored instead of feeding back. The time boxes hold plain
 * values, and the two quick combos only write into the hour and minute boxes.
 */
#include "DateTimeControls.h"

#include "FlatSpinBox.h"
#include "TwoDigitSpinBox.h"
#include "logic/MonthNames.h"
#include "look/Fonts.h"
#include "look/WinColour.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSpinBox>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Day counts reach from year 100 to 9999.
constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

// Items are zero-padded multiples of step: 12 rows with step 5 give 00, 05, … 55. Index -1 leaves
// the combo showing nothing, so it acts purely as a chooser, and every row is visible without
// scrolling.
QComboBox* quickCombo(QWidget* window, const QString& name, const QPoint& at, int rows, int step)
{
    auto* combo = new QComboBox(window);
    combo->setObjectName(name);
    combo->setGeometry(at.x(), at.y(), 41, 24);
    combo->setFont(tv::look::arialFont(11));
    for (int row = 0; row < rows; ++row)
        combo->addItem(u"%1"_s.arg(row * step, 2, 10, QChar(u'0')));
    combo->setMaxVisibleItems(rows);
    combo->setCurrentIndex(-1);
    return combo;
}

} // namespace

DateTimeControls::DateTimeControls(QWidget* window, const DateTimeLayout& layout) : QObject(window)
{
    buildDate(window, layout);
    buildTime(window, layout);
}

void DateTimeControls::buildDate(QWidget* window, const DateTimeLayout& layout)
{
    auto* yearLabel = new QLabel(u"Rok"_s, window);
    yearLabel->setObjectName(u"LabelRok"_s + layout.labelSuffix);
    yearLabel->setFont(tv::look::arialFont(11));
    // The label sits 30 pixels left of the year box's corner and 4 pixels below it.
    yearLabel->move(layout.yearAt.x() - 30, layout.yearAt.y() + 4);

    m_year =
        flatSpinBox(window, layout.yearName, QRect(layout.yearAt, QSize(81, 22)), 12, FirstYear, LastYear);

    m_calendar = new QCalendarWidget(window);
    m_calendar->setObjectName(layout.calendarName);
    m_calendar->setGeometry(layout.calendarAt.x(), layout.calendarAt.y(), 169, 120);
    m_calendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    // The navigation bar is hidden because paging is done with the year box and the month list,
    // which reach the calendar through showDate.
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The calendar uses the same bounds as the year box, so every year the box allows has its days
    // selectable.
    m_calendar->setDateRange(QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
    m_calendar->setFont(tv::look::arialFont(10));
    // The lookup is guarded because findChild returns null when no table view is found.
    if (auto* view = m_calendar->findChild<QTableView*>())
        view->setFrameShape(QFrame::Box);

    m_list = new QListWidget(window);
    m_list->setObjectName(layout.listName);
    m_list->setGeometry(layout.listAt.x(), layout.listAt.y(), 81, 161);
    // Twelve rows must fit the designed 161 pixels without scrolling.
    m_list->setFont(tv::look::arialFont(10));
    m_list->setFrameShape(QFrame::Box);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row index is month minus one; monthChosen and showDate rely on this.
    m_list->addItems(MonthNames::listRows());

    connect(m_list, &QListWidget::currentRowChanged, this, &DateTimeControls::monthChosen);
    connect(m_year, &QSpinBox::valueChanged, this, &DateTimeControls::yearChanged);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DateTimeControls::calendarChanged);
}

void DateTimeControls::buildTime(QWidget* window, const DateTimeLayout& layout)
{
    // Upper limits for hour, minute and second, in the order of layout.timeNames and timeLefts.
    static constexpr int maxima[] = {23, 59, 59};
    const QFont digits = tv::look::arialFont(29, true);
    const QColor maroon = *tv::look::colourFromName(u"clMaroon");
    for (int i = 0; i < 3; ++i) {
        auto* box = new TwoDigitSpinBox(window);
        box->setObjectName(layout.timeNames[i]);
        box->setGeometry(layout.timeLefts[i], layout.timeTop, 65, 41);
        box->setRange(0, maxima[i]);
        // The quick-choice combos sit where the arrows would be; keys and the
        // wheel still step the value.
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setFont(digits);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Text, maroon);
        box->setPalette(pal);
        m_time[i] = box;
    }
    for (int i = 0; i < 2; ++i) {
        auto* colon = new QLabel(u":"_s, window);
        colon->setObjectName(u"LabelColon"_s + QString::number(i + 1) + layout.labelSuffix);
        colon->setFont(digits);
        // Each colon fills the gap from one box's right edge (left + 65) to the next box's left;
        // lefts 10 and 90 give a 15-wide label at x 75.
        const int gapStart = layout.timeLefts[i] + 65;
        colon->setGeometry(gapStart, layout.timeTop, layout.timeLefts[i + 1] - gapStart, 41);
        colon->setAlignment(Qt::AlignCenter);
        m_colons[i] = colon;
    }
    m_hourCombo = quickCombo(window, layout.hourComboName, layout.hourComboAt, 24, 1);
    m_minuteCombo = quickCombo(window, layout.minuteComboName, layout.minuteComboAt, 12, 5);
    // activated fires only on a user's choice; the hour row is the hour, and the minute row times
    // 5 is the minute, so row 7 gives 35.
    connect(m_hourCombo, &QComboBox::activated, this, [this](int row) { m_time[0]->setValue(row); });
    connect(m_minuteCombo, &QComboBox::activated, this, [this](int row) { m_time[1]->setValue(row * 5); });
}

void DateTimeControls::setDate(const QDate& date)
{
    // An invalid date is ignored, leaving all three date widgets as they were.
    if (!date.isValid())
        return;
    showDate(date);
}

void DateTimeControls::setTime(int hour, int minute, int second)
{
    // Writes straight into the boxes; the quick combos are left untouched.
    m_time[0]->setValue(hour);
    m_time[1]->setValue(minute);
    m_time[2]->setValue(second);
}

void DateTimeControls::setParts(const DateParts& parts)
{
    setDate(parts.date);
    setTime(parts.hour, parts.minute, parts.second);
}

DateParts DateTimeControls::parts() const
{
    DateParts parts;
    parts.date = date();
    parts.hour = m_time[0]->value();
    parts.minute = m_time[1]->value();
    parts.second = m_time[2]->value();
    return parts;
}

QDate DateTimeControls::date() const
{
    return m_calendar->selectedDate();
}

void DateTimeControls::setTimeVisible(bool visible)
{
    for (QWidget* widget : m_time)
        widget->setVisible(visible);
    for (QWidget* widget : m_colons)
        widget->setVisible(visible);
    m_hourCombo->setVisible(visible);
    m_minuteCombo->setVisible(visible);
}

void DateTimeControls::monthChosen(int row)
{
    // m_syncing is set while showDate moves the list itself, and a negative row means the list has
    // no current row.
    if (m_syncing || row < 0)
        return;
    // Row 0 is January, hence row + 1.
    showDate(DateParts::withMonth(date(), row + 1));
}

void DateTimeControls::yearChanged(int year)
{
    if (m_syncing)
        return;
    showDate(DateParts::withYear(date(), year));
}

void DateTimeControls::calendarChanged()
{
    // A click on a day of the next or previous month turns the calendar's
    // page; the month list and the year box follow it.
    if (!m_syncing)
        showDate(date());
}

void DateTimeControls::showDate(const QDate& date)
{
    // The flag has to be raised before the first setter, because each setter emits a signal that
    // would otherwise re-enter one of the three slots.
    m_syncing = true;
    m_calendar->setSelectedDate(date);
    m_list->setCurrentRow(date.month() - 1);
    m_year->setValue(date.year());
    m_syncing = false;
}

} // namespace tv::vdx
