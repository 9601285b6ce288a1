/*
 * Borderless, always-on-top, modeless wait window. The constructor paints the window black and
 * insets a panel by 2 pixels on each side, leaving a thin black frame. The panel holds the
 * animation and one line of text. setup colours the panel and text from the scheme or the designed
 * look, picks and starts the animation, then centres on the library's placement rectangle.
 */
#include "Txwait.h"

#include "WaitAnimation.h"
#include "look/ColourScheme.h"
#include "look/Fonts.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Txwait::Txwait() : VdxDialog(u"Txwait"_s, Frame::NoBorderIcons)
{
    // Replaces the frame flags VdxDialog set, removing the title bar. The next line undoes the
    // base class's modality so callers are not blocked.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    resize(295, 96);
    setWindowColour(Qt::black);

    m_panel = new QWidget(this);
    m_panel->setObjectName(u"Panel1"_s);
    m_panel->setGeometry(2, 2, 291, 92);
    m_panel->setAutoFillBackground(true);

    m_animation = new WaitAnimation(m_panel);
    m_animation->setObjectName(u"Animate1"_s);
    m_animation->setGeometry(8, 5, 272, 60);

    m_label = new QLabel(m_panel);
    m_label->setObjectName(u"Label1"_s);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setFont(tv::look::arialFont(12, true));
    m_label->setGeometry(8, 68, 273, 20);
}

void Txwait::setup(const QString& text, int animation, int scheme)
{
    const tv::look::SchemeLook look = tv::look::schemeLookOrDesigned(scheme);
    QPalette pal = m_panel->palette();
    pal.setColor(QPalette::Window, look.window);
    m_panel->setPalette(pal);
    setLabelColour(m_label, look.text);
    m_label->setText(text);
    // kindOf turns numbers outside 0..4 into the recycle-bin animation; start() keeps it cycling
    // until the window goes away.
    m_animation->setKind(WaitAnimation::kindOf(animation));
    m_animation->start();
    centreOnPlacement();
}

} // namespace tv::vdx
