/*
 * Edits a duration in seconds as separate days, hours and minutes boxes. setup splits the given
 * seconds through DurationParts into the boxes, and seconds() joins the boxes' values back the
 * same way. The small "x" button sets all three boxes to zero.
 */
#include "Tcodetime.h"

#include "FlatSpinBox.h"
#include "logic/DurationParts.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QLabel>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tcodetime::Tcodetime() : VdxDialog(u"Tcodetime"_s, Frame::ToolWindow)
{
    setWindowTitle(u"Kalkulator czasu"_s);
    resize(234, 119);
    setWindowColour(Qt::black);
    addBackdrop();
    m_caption = addLabel(u"Label2"_s, QPoint(16, 8), tv::look::arialFont(11, true));
    m_days = flatSpinBox(this, u"SpinEdit3"_s, QRect(16, 32, 73, 22), 12);
    m_hours = flatSpinBox(this, u"SpinEdit4"_s, QRect(96, 32, 57, 22), 12);
    m_minutes = flatSpinBox(this, u"SpinEdit5"_s, QRect(160, 32, 57, 22), 12);
    m_units = addLabel(u"Label1"_s, QPoint(16, 56), tv::look::arialFont(11));
    m_units->setText(u"Dni                     Godzin         Minut     "_s);
    addSchemeLabel(m_units);

    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(16, 76, 137, 33));
    ok->setFont(tv::look::arialFont(13, true));
    m_clear = addButton(u"XiButton2"_s, u"x"_s, QRect(200, 56, 17, 17));
    // Click focus only, so Tab moves between the boxes and "OK" without stopping on "x".
    m_clear->setFocusPolicy(Qt::ClickFocus);
    m_clear->setFont(tv::look::arialFont(11, true));

    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        for (QSpinBox* box : {m_days, m_hours, m_minutes})
            box->setValue(0);
    });
}

void Tcodetime::setup(const QString& caption, std::int32_t seconds, int scheme)
{
    centreOnPlacement();
    m_caption->setText(caption);
    m_caption->adjustSize();
    applyScheme(scheme);
    // Only "OK" takes the scheme's colour set.
    m_clear->setColourSet(tv::look::designedLook().buttons);
    // The split duration fills the boxes minutes first, then hours, then days.
    const DurationParts parts = DurationParts::fromSeconds(seconds);
    m_minutes->setValue(parts.minutes);
    m_hours->setValue(parts.hours);
    m_days->setValue(parts.days);
}

std::int32_t Tcodetime::seconds() const
{
    return DurationParts{m_days->value(), m_hours->value(), m_minutes->value()}.toSeconds();
}

} // namespace tv::vdx
