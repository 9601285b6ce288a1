/*
 * Lets the user pick a range of years in two spin boxes, or choose "Wszystko", or cancel, and
 * keeps the chosen values in members for the caller to read after the dialog closes. setup must
 * run before the dialog is shown: it applies the colour scheme, tints the boxes and starts both
 * years at the current year. Each change to a box copies both values into m_first and m_last.
 * Every way of closing goes through mayClose, so "OK", "Wszystko", "Anuluj" and the window's close
 * box all pass the same ClosingRules check.
 */
#include "Tdrok.h"

#include "FlatSpinBox.h"
#include "Talarm2.h"
#include "logic/ClosingRules.h"
#include "look/Fonts.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "util/Clock.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSpinBox>
#include <limits>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Years are int16 in the answer record.
QSpinBox* yearBox(QWidget* window, const QString& name, int left)
{
    // Both ends of the range are the qint16 limits, -32768 to 32767, so the box cannot hold a year
    // the record cannot store.
    return flatSpinBox(window, name, QRect(left, 24, 73, 22), 12, std::numeric_limits<qint16>::min(),
                       std::numeric_limits<qint16>::max());
}

} // namespace

Tdrok::Tdrok() : VdxDialog(u"Tdrok"_s, Frame::ToolWindow)
{
    setWindowTitle(u"?"_s);
    resize(298, 91);
    setWindowColour(Qt::black);
    addBackdrop();
    m_caption = addLabel(u"Label1"_s, QPoint(16, 8), tv::look::arialFont(11, true));
    addSchemeLabel(m_caption);
    addLabel(u"Label2"_s, QPoint(16, 32), tv::look::arialFont(11))
        ->setText(u"Od                             Do"_s);
    // Both boxes share the top edge 24 and width 73 from yearBox; only the left edge differs, 40
    // for the first year and 144 for the last.
    m_firstBox = yearBox(this, u"SpinEdit1"_s, 40);
    m_lastBox = yearBox(this, u"SpinEdit2"_s, 144);
    // The hidden edit has no input role; setup uses it only to get the scheme's background colour
    // for the spin boxes.
    m_colours = new tv::look::TxiEdit(this);
    m_colours->setObjectName(u"xiEdit1"_s);
    m_colours->hide();

    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(8, 56, 81, 28));
    auto* all = addButton(u"XiButton2"_s, u"Wszystko"_s, QRect(88, 56, 105, 28));
    auto* cancel = addButton(u"XiButton3"_s, u"Anuluj"_s, QRect(192, 56, 89, 28));
    for (auto* button : {ok, all, cancel})
        button->setFont(tv::look::arialFont(12, true));

    connect(m_firstBox, &QSpinBox::valueChanged, this, &Tdrok::yearsChanged);
    connect(m_lastBox, &QSpinBox::valueChanged, this, &Tdrok::yearsChanged);
    connect(ok, &QAbstractButton::clicked, this, &Tdrok::tryClose);
    // The flag is set before tryClose, so mayClose already passes m_all as true to the closing
    // rule.
    connect(all, &QAbstractButton::clicked, this, [this] {
        m_all = true;
        tryClose();
    });
    // The flag is set before the check, but mayClose passes only m_all to the rule, not
    // m_cancelled.
    connect(cancel, &QAbstractButton::clicked, this, [this] {
        m_cancelled = true;
        tryClose();
    });
    setPointerWarp(QPoint(130, 30));
}

void Tdrok::setup(const QString& caption, int scheme)
{
    centreOnPlacement();
    m_caption->setText(caption);
    m_caption->adjustSize();
    applyScheme(scheme);
    m_colours->applyScheme(scheme);
    // Each box gets the edit's background colour as its Base role, so the typed digits sit on the
    // scheme's field colour.
    for (QSpinBox* box : {m_firstBox, m_lastBox}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, m_colours->colours().background);
        box->setPalette(pal);
    }
    // Kept for mayClose, which passes it to the alarm window.
    m_scheme = scheme;
    const int year = tv::util::Clock::today().year();
    m_firstBox->setValue(year);
    m_lastBox->setValue(year);
    // valueChanged fires only when a value really changes, so this direct call sets m_first and
    // m_last even when the boxes already held this year.
    yearsChanged();
}

void Tdrok::yearsChanged()
{
    m_first = m_firstBox->value();
    m_last = m_lastBox->value();
}

void Tdrok::tryClose()
{
    if (mayClose())
        accept();
}

bool Tdrok::mayClose()
{
    if (ClosingRules::yearRangeMayClose(m_first, m_last, m_all))
        return true;
    // The alarm runs modally and blocks until dismissed; afterwards false keeps this dialog open
    // with its values unchanged.
    Talarm2 alarm;
    alarm.setup(ClosingRules::reversedYearsText(), m_scheme);
    alarm.runModal();
    return false;
}

void Tdrok::closeEvent(QCloseEvent* event)
{
    // Uses the same rule as the buttons, so the close box cannot get past a range that "OK" would
    // refuse.
    if (mayClose())
        VdxDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace tv::vdx
