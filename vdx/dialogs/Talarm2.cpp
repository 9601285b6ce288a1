/*
 * Shows an alarm message with an animated beacon strip at the left and a single "Ok" button that
 * both Enter and Esc press. setup wraps the text, grows the window and beacon downward by the
 * extra lines, moves the button down with them, and starts a 50 ms timer whose nextFrame steps the
 * beacon picture in a loop.
 */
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

// The beacon fills this width at the left; the backdrop starts after it.
constexpr int beaconWidth = 55;
constexpr int designedHeight = 58;
// Button position for a one-line text; setup shifts it down by the extra height of wrapped text.
constexpr QPoint designedButton(64, 24);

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
    m_ok = addButton(u"XiButton1"_s, u"Ok"_s, QRect(designedButton, QSize(75, 28)));
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    setEnterButton(m_ok);
    setEscapeButton(m_ok);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &Talarm2::nextFrame);
    // Shows the first frame before the timer first fires.
    m_beacon->setPixmap(Artwork::beacon(m_frame));
    setPointerWarp(QPoint(50, 30));
}

void Talarm2::setup(const QString& text, int scheme)
{
    // Width of the text on one line, used when it does not wrap.
    const int lineWidth = QFontMetrics(font()).horizontalAdvance(text);
    // The width rule adds a fifth to the text: the wrap limit leaves room for it.
    const DialogSizing::TextBlock block = layOutText(m_label, text, (widestWindow() - 65) * 5 / 6);
    const int height = designedHeight + block.extraHeight;
    // A wrapped text is sized by its wrapped width, a single line by its full width.
    resize(DialogSizing::alarmWidth(block.multiLine ? block.width : lineWidth), height);
    m_beacon->resize(beaconWidth, height);
    m_ok->move(designedButton + QPoint(0, block.extraHeight));
    // Centring comes after the resize so the final size is centred.
    centreOnPlacement();
    applyScheme(scheme);
    m_timer->start();
}

void Talarm2::nextFrame()
{
    // Wraps from the last frame back to 0.
    m_frame = (m_frame + 1) % Artwork::beaconFrames;
    m_beacon->setPixmap(Artwork::beacon(m_frame));
}

} // namespace tv::vdx
