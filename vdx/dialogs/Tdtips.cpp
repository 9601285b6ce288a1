/*
 * Shows one tip at a time from a tips file, with a counter, buttons to step back and forward, and
 * a check box for showing tips at start-up. setup copies the tips and builds a TipsNavigator over
 * the count of non-empty tips; the navigator keeps the current position and showTip reads it to
 * fill the labels. Before setup there is no navigator: current() returns 0 and the step buttons
 * only refresh the labels. bulbPicture paints the window's picture in code rather than loading it
 * from a file.
 */
#include "Tdtips.h"

#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tdtips::Tdtips() : VdxDialog(u"Tdtips"_s, Frame::ToolWindow)
{
    resize(352, 211);
    setWindowColour(Qt::black);
    addBackdrop();

    auto* frame = new QWidget(this);
    frame->setObjectName(u"Shape1"_s);
    // A white panel behind the caption, tip and counter, on top of the dark backdrop.
    frame->setGeometry(8, 16, 337, 153);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);

    m_caption = addLabel(u"Label1"_s, QPoint(24, 22), tv::look::arialFont(15, true));
    m_caption->resize(250, 20);
    m_tip = addLabel(u"Label2"_s, QPoint(24, 48), tv::look::arialFont(12));
    m_tip->resize(256, 92);
    m_tip->setWordWrap(true);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_counter = addLabel(u"Label3"_s, QPoint(280, 144), tv::look::arialFont(11));
    m_counter->resize(60, 16);
    m_atStart = new QCheckBox(u"Pokazuj przy starcie programu"_s, this);
    m_atStart->setObjectName(u"CheckBox1"_s);
    m_atStart->move(32, 144);
    m_atStart->adjustSize();

    auto* picture = new QLabel(this);
    picture->setObjectName(u"Image1"_s);
    picture->setPixmap(bulbPicture(40));
    picture->setGeometry(288, 32, 40, 40);

    auto* previous = addButton(u"XiButton1"_s, u"Poprzedni"_s, QRect(24, 176, 75, 25));
    auto* next = addButton(u"XiButton2"_s, u"Następny"_s, QRect(96, 176, 75, 25));
    auto* close = addButton(u"XiButton3"_s, u"Zamknij"_s, QRect(264, 176, 75, 25));
    // The navigator is null until setup runs, so each step button checks it before moving and then
    // redraws the tip.
    connect(previous, &QAbstractButton::clicked, this, [this] {
        if (m_navigator)
            m_navigator->previous();
        showTip();
    });
    connect(next, &QAbstractButton::clicked, this, [this] {
        if (m_navigator)
            m_navigator->next();
        showTip();
    });
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    addSchemeLabel(m_caption);
    setPointerWarp(QPoint(176, 100));
}

void Tdtips::setup(const QString& caption, const TipsFile& tips, bool showAtStart, int scheme,
                   const TipsNavigator::Random& random)
{
    // The copy has to be stored before the navigator is made, because the navigator is sized from
    // this member's count of non-empty tips.
    m_tips = tips;
    // Replacing the navigator drops any position from an earlier setup, so each setup starts again
    // from where the new navigator begins.
    m_navigator = std::make_unique<TipsNavigator>(m_tips.nonEmptyCount(), random);
    showTip();
    centreOnPlacement();
    m_caption->setText(caption);
    m_atStart->setChecked(showAtStart);
    applyScheme(scheme);
}

bool Tdtips::showAtStart() const
{
    return m_atStart->isChecked();
}

void Tdtips::showTip()
{
    // Zero means there is no navigator (or it is at no tip); in that case the counter is cleared
    // rather than asking the navigator for text.
    const int n = current();
    m_counter->setText(n > 0 ? m_navigator->counterText() : QString());
    m_tip->setText(m_tips.tipText(n));
}

QPixmap Tdtips::bulbPicture(int size)
{
    // All coordinates are fractions of size. For size 40 the glass is the circle at (8, 2) that is
    // 24 wide, the base is the rectangle at (14.4, 25.6) that is 11.2 by 8.8, and the thread lines
    // lie at y 28.8 and 31.6.
    QPixmap picture(size, size);
    // The transparent fill lets the white panel show around the round glass.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The gradient centre sits above and left of the circle's middle, at (18, 12.8) with radius 16
    // for size 40, which gives the glass its highlight.
    QRadialGradient glow(QPointF(s * 0.45, s * 0.32), s * 0.4);
    glow.setColorAt(0, QColor(0xFF, 0xFF, 0xC0));
    glow.setColorAt(1, QColor(0xF5, 0xC8, 0x20));
    p.setPen(QPen(QColor(0x90, 0x70, 0x10), 1));
    p.setBrush(glow);
    p.drawEllipse(QRectF(s * 0.2, s * 0.05, s * 0.6, s * 0.6));
    // The pen stays the same as for the glass, so the base and its two lines share the dark
    // outline.
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(QRectF(s * 0.36, s * 0.64, s * 0.28, s * 0.22));
    p.drawLine(QPointF(s * 0.36, s * 0.72), QPointF(s * 0.64, s * 0.72));
    p.drawLine(QPointF(s * 0.36, s * 0.79), QPointF(s * 0.64, s * 0.79));
    return picture;
}

} // namespace tv::vdx
