/*
 * Lets the user pick a single date, or a date and time, through one DateTimeControls group. The
 * group's layout comes from singleLayout. setup turns the caller's day count into DateParts and
 * keeps it as the initial value. "Cofnij" shows that initial value again, and "Teraz"/"Dzisiaj"
 * shows the current moment. The dialog has no cancel: the caller reads answer(), which converts
 * what the controls show back into a day count.
 */
#include "Tfdt.h"

#include "DateTimeControls.h"
#include "look/Fonts.h"
#include "look/XiButton.h"
#include "util/Clock.h"
#include "util/DayCount.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Fixed positions and object names for the one control group; the time row and the hour and minute
// combos share the top 216.
DateTimeLayout singleLayout()
{
    DateTimeLayout layout;
    layout.yearName = u"SpinEdit3"_s;
    layout.yearAt = QPoint(48, 45);
    layout.calendarName = u"Calendar1"_s;
    layout.calendarAt = QPoint(16, 73);
    layout.listName = u"ListBox1"_s;
    layout.listAt = QPoint(192, 32);
    layout.timeNames = {u"fs1"_s, u"fs2"_s, u"fs3"_s};
    layout.timeTop = 216;
    layout.timeLefts = {16, 108, 200};
    layout.hourComboName = u"FlatComboBox1"_s;
    layout.hourComboAt = QPoint(52, 216);
    layout.minuteComboName = u"FlatComboBox2"_s;
    layout.minuteComboAt = QPoint(144, 216);
    return layout;
}

} // namespace

Tfdt::Tfdt(Mode mode) : VdxDialog(u"Tfdt"_s, Frame::ToolWindow), m_mode(mode)
{
    const bool dateOnly = mode == Mode::DateOnly;
    // Date-only mode is 96 pixels shorter: the hidden time row is left out, and the buttons move
    // up by the same amount, from 304 to 206.
    resize(286, dateOnly ? 250 : 346);
    setWindowColour(Qt::black);
    addBackdrop();
    m_caption = addLabel(u"Label1"_s, QPoint(16, 8), tv::look::arialFont(11, true));
    addSchemeLabel(m_caption);
    m_controls = new DateTimeControls(this, singleLayout());
    m_controls->setTimeVisible(!dateOnly);

    const int okTop = dateOnly ? 206 : 304;
    m_ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(16, okTop, 137, 33));
    m_ok->setFont(tv::look::arialFont(13, true));
    m_now = addButton(u"XiButton2"_s, dateOnly ? u"Dzisiaj"_s : u"Teraz"_s, QRect(160, okTop, 113, 17));
    // The two small buttons stack 16 apart but are 17 high, so they overlap by one pixel and share
    // a border.
    m_undo = addButton(u"XiButton3"_s, u"Cofnij"_s, QRect(160, okTop + 16, 113, 17));
    for (auto* small : {m_now, m_undo})
        small->setFont(tv::look::arialFont(11));

    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_now, &QAbstractButton::clicked, this, &Tfdt::showNow);
    connect(m_undo, &QAbstractButton::clicked, this, &Tfdt::showInitial);
}

void Tfdt::setup(const QString& caption, double initial, int scheme)
{
    centreOnPlacement();
    m_caption->setText(caption);
    m_caption->adjustSize();
    // Stored before showInitial reads it; "Cofnij" later goes back to this same value.
    m_initial = DateParts::fromDays(initial);
    applyScheme(scheme);
    showInitial();
}

double Tfdt::answer() const
{
    const DateParts shown = m_controls->parts();
    // In date-only mode dateDays drops any time part, so a time left in the hidden controls by
    // showNow does not reach the answer.
    return m_mode == Mode::DateOnly ? shown.dateDays() : shown.toDays();
}

void Tfdt::showNow()
{
    // Sets the full date and time even in date-only mode; there the time controls are hidden and
    // answer ignores them.
    m_controls->setParts(DateParts::fromDays(tv::util::Clock::nowDays()));
}

void Tfdt::showInitial()
{
    // In date-only mode only the date is restored, and the hidden time controls keep whatever they
    // held.
    if (m_mode == Mode::DateOnly)
        m_controls->setDate(m_initial.date);
    else
        m_controls->setParts(m_initial);
}

} // namespace tv::vdx
