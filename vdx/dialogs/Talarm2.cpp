#include "Talarm2.h"

#include "Artwork.h"
#include "DialogSizing.h"
#include "look/Fonts.h"
#include "look/GradientBackdrop.h"
#include "look/WinColour.h"
#include "look/XiButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

constexpr int beaconWidth = 55;
constexpr int designedHeight = 58;

} // namespace

Talarm2::Talarm2() : VdxDialog(u"Talarm2"_s, Frame::ToolWindow)
{
    setWindowTitle(u"!"_s);
    setFont(tv::look::arialFont(13, true));
    setWindowColour(tv::look::fromWinColour(0x272727));
    resize(265, designedHeight);
    // Designed dark, like the window, so the yellow text reads well when no scheme applies.
    addBackdrop(QMargins(beaconWidth, 2, 3, 2))
        ->setColours(tv::look::fromWinColour(0x3A3A3A), tv::look::fromWinColour(0x202020),
                     tv::look::GradientStyle::Vertical1);
    m_beacon = new QLabel(this);
    m_beacon->setObjectName(u"Image9"_s);
    m_beacon->setGeometry(0, 0, beaconWidth, designedHeight);
    m_beacon->setAlignment(Qt::AlignCenter);
    m_label = addLabel(u"Label1"_s, QPoint(72, 4), font());
    setLabelColour(m_label, Qt::yellow);
    addSchemeLabel(m_label);
    m_ok = addButton(u"XiButton1"_s, u"Ok"_s, QRect(64, 24, 75, 28));
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &Talarm2::nextFrame);
    m_beacon->setPixmap(Artwork::beacon(m_frame));
    setPointerWarp(QPoint(50, 30));
}

void Talarm2::setup(const QString& text, int scheme)
{
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text);
    resize(DialogSizing::alarmWidth(textWidth), designedHeight);
    centreOnPlacement();
    m_label->setText(text);
    m_label->adjustSize();
    applyScheme(scheme);
    m_timer->start();
}

void Talarm2::nextFrame()
{
    m_frame = (m_frame + 1) % Artwork::beaconFrames;
    m_beacon->setPixmap(Artwork::beacon(m_frame));
}

} // namespace tv::vdx
