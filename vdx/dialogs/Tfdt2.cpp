/*
 * Lets the user pick a period from a start ("Od") to an end ("Do"), each in its own
 * DateTimeControls group, with or without times. sideLayout places both groups from the same
 * pattern, moved by a left offset. The "zmiany" menu fills in both times and the end date from a
 * preset, working from the start date. "OK" sets the answer tag and closes only if ClosingRules
 * accepts the period; otherwise a warning is shown and the dialog stays open. Cancel and the close
 * box both set the tag to 0. setup must run before showing; it fills both groups and stores the
 * scheme used by the warning.
 */
#include "Tfdt2.h"

#include "DateTimeControls.h"
#include "Tok1.h"
#include "logic/ClosingRules.h"
#include "logic/ShiftPresets.h"
#include "look/Fonts.h"
#include "look/PointerService.h"
#include "look/XiButton.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Every position is relative to left. For left 288 the year box is at (320, 61), the calendar at
// (288, 89), the list at (464, 48) and the three time fields at x 288, 380 and 472.
DateTimeLayout sideLayout(int left, const QString& year, const QString& calendar, const QString& list,
                          const std::array<QString, 3>& time, const QString& hourCombo,
                          const QString& minuteCombo, const QString& suffix)
{
    DateTimeLayout layout;
    layout.yearName = year;
    layout.yearAt = QPoint(left + 32, 61);
    layout.calendarName = calendar;
    layout.calendarAt = QPoint(left, 89);
    layout.listName = list;
    layout.listAt = QPoint(left + 176, 48);
    layout.timeNames = time;
    layout.timeTop = 224;
    layout.timeLefts = {left, left + 92, left + 184};
    layout.hourComboName = hourCombo;
    layout.hourComboAt = QPoint(left + 36, 224);
    layout.minuteComboName = minuteCombo;
    layout.minuteComboAt = QPoint(left + 128, 224);
    layout.labelSuffix = suffix;
    return layout;
}

// Draws a sunken horizontal rule spanning the window's content width at the given top.
QFrame* separator(QWidget* window, const QString& name, int top)
{
    auto* line = new QFrame(window);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(16, top, 534, 4);
    return line;
}

} // namespace

Tfdt2::Tfdt2(Mode mode) : VdxDialog(u"Tfdt2"_s, Frame::ToolWindow), m_mode(mode)
{
    const bool dateOnly = mode == Mode::DateOnly;
    resize(566, dateOnly ? 270 : 376);
    setWindowColour(Qt::black);
    addBackdrop();
    m_caption = addLabel(u"Label1"_s, QPoint(16, 4), tv::look::arialFont(11, true));
    addSchemeLabel(m_caption);
    const QFont sideFont = tv::look::arialFont(15, true);
    addLabel(u"LabelOd"_s, QPoint(16, 24), sideFont)->setText(u"Od"_s);
    addLabel(u"LabelDo"_s, QPoint(288, 24), sideFont)->setText(u"Do"_s);

    m_from = new DateTimeControls(this, sideLayout(16, u"SpinEdit3"_s, u"Calendar1"_s, u"ListBox1"_s,
                                                   {u"fs1"_s, u"fs2"_s, u"fs3"_s}, u"FlatComboBox1"_s,
                                                   u"FlatComboBox2"_s, u"From"_s));
    m_to = new DateTimeControls(this, sideLayout(288, u"SpinEdit1"_s, u"Calendar2"_s, u"ListBox2"_s,
                                                 {u"fs11"_s, u"fs12"_s, u"fs13"_s}, u"FlatComboBox3"_s,
                                                 u"FlatComboBox4"_s, u"To"_s));
    // Only the lower rule is kept in a variable, because date-only mode hides it; the upper one
    // moves from 272 to 216 instead.
    QFrame* lowest = separator(this, u"Bevel2"_s, 318);
    separator(this, u"Bevel1"_s, dateOnly ? 216 : 272);
    if (dateOnly) {
        m_from->setTimeVisible(false);
        m_to->setTimeVisible(false);
        lowest->hide();
        // The caption is hidden in date-only mode, so setup's caption text shows only with times.
        m_caption->hide();
    }

    const int buttonTop = dateOnly ? 226 : 328;
    m_ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(16, buttonTop, 137, 33));
    m_cancel = addButton(u"XiButton2"_s, u"Anuluj"_s, QRect(152, buttonTop, 137, 33));
    for (auto* button : {m_ok, m_cancel})
        button->setFont(tv::look::arialFont(13, true));
    // Below the dates-only window's lower edge it could not be reached; it
    // moves beside "Anuluj" there.
    m_shifts =
        addButton(u"XiButton3"_s, u"zmiany"_s, dateOnly ? QRect(304, 230, 57, 25) : QRect(16, 280, 57, 25));
    m_shifts->setFont(tv::look::arialFont(11));
    buildShiftMenu();

    connect(m_ok, &QAbstractButton::clicked, this, &Tfdt2::confirm);
    connect(m_cancel, &QAbstractButton::clicked, this, &Tfdt2::cancel);
    connect(m_shifts, &QAbstractButton::clicked, this, &Tfdt2::openShiftMenu);
}

void Tfdt2::buildShiftMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu1"_s);
    int index = 0;
    for (const ShiftPreset& preset : ShiftPresets::all()) {
        QAction* item = m_menu->addAction(preset.caption);
        item->setObjectName(u"N%1"_s.arg(++index));
        // The lambda holds a reference into the list returned by ShiftPresets::all(), so that list
        // must live as long as the menu. Items are named N1, N2 and so on, in list order.
        connect(item, &QAction::triggered, this, [this, &preset] { applyShift(preset); });
        if (preset.separatorAfter)
            m_menu->addSeparator();
    }
}

void Tfdt2::setup(const QString& caption, double from, double to, int scheme)
{
    centreOnPlacement();
    m_caption->setText(caption);
    m_caption->adjustSize();
    m_scheme = scheme;
    applyScheme(scheme);
    // Both day counts are split into parts once. Date-only mode then sets only the dates and
    // leaves the hidden time fields as they were.
    const DateParts fromParts = DateParts::fromDays(from);
    const DateParts toParts = DateParts::fromDays(to);
    if (m_mode == Mode::DateOnly) {
        m_from->setDate(fromParts.date);
        m_to->setDate(toParts.date);
    } else {
        m_from->setParts(fromParts);
        m_to->setParts(toParts);
    }
}

double Tfdt2::fromAnswer() const
{
    const DateParts shown = m_from->parts();
    // dateDays gives midnight of the shown date, so hidden time fields do not change the answer.
    return m_mode == Mode::DateOnly ? shown.dateDays() : shown.toDays();
}

double Tfdt2::toAnswer() const
{
    const DateParts shown = m_to->parts();
    return m_mode == Mode::DateOnly ? shown.dateDays() : shown.toDays();
}

void Tfdt2::applyShift(const ShiftPreset& preset)
{
    // Only the start date is read. The start date stays as it is, while both times and the end
    // date are overwritten, so the end may fall on the next day.
    const auto period = ShiftPresets::apply(preset, m_from->date());
    m_from->setTime(period.from.hour, period.from.minute, period.from.second);
    m_to->setTime(period.to.hour, period.to.minute, period.to.second);
    m_to->setDate(period.to.date);
}

void Tfdt2::confirm()
{
    // The tag is set before the check and passed to it. If the period is refused the tag stays set
    // while the window stays open, until a cancel or close resets it.
    m_tag = ClosingRules::AnswerOk;
    // The check reads the time boxes even when they are hidden, so a night
    // shift counts in the dates-only picker too.
    if (!ClosingRules::periodMayClose(m_tag, m_from->parts().toDays(), m_to->parts().toDays())) {
        Tok1 warning;
        // The warning uses the scheme kept by setup and runs modally; the return afterwards leaves
        // both groups as they were.
        warning.setupOk1(ClosingRules::reversedPeriodText(), true, m_scheme, 0);
        warning.runModal();
        return;
    }
    accept();
}

void Tfdt2::cancel()
{
    m_tag = 0;
    reject();
}

void Tfdt2::closeEvent(QCloseEvent* event)
{
    // accept and reject only hide the dialog without this event, so an "OK" tag survives; only the
    // window's close box comes here.
    m_tag = 0;
    VdxDialog::closeEvent(event);
}

void Tfdt2::openShiftMenu()
{
    // The menu opens where the pointer is, not under the button.
    m_menu->popup(tv::look::PointerService::instance().position());
}

} // namespace tv::vdx
