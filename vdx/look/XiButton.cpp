/*
 * A push button that paints itself. Each paint looks up ButtonPalette for the current set and
 * draws a rounded gradient face, an inner highlight, a border and centred text, varied for hover,
 * press, focus and disabled states. setColourSet and applyScheme only change the set and request a
 * repaint.
 */
#include "XiButton.h"

#include "ButtonPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tv::look {

XiButton::XiButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Neither flag is set, so the button never becomes the dialog's default button.
    setAutoDefault(false);
    setDefault(false);
    // WA_Hover makes Qt repaint on enter and leave, which the underMouse-based hover colours need.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void XiButton::setColourSet(ButtonColourSet set)
{
    m_set = set;
    update();
}

QString XiButton::colourSetName() const
{
    return colourSetNameOf(m_set);
}

void XiButton::applyScheme(int scheme)
{
    if (const auto look = schemeLook(scheme))
        setColourSet(look->buttons);
}

QSize XiButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // Adds 12 pixels on each side and 6 above and below the text: a 40×14 text gives 64×26.
    return {text.width() + 24, text.height() + 12};
}

void XiButton::paintEvent(QPaintEvent*)
{
    const ButtonPalette palette = ButtonPalette::of(m_set);
    const bool pressed = isDown() || isChecked();
    const bool hovered = underMouse() && isEnabled();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on pixel centres, so it stays sharp under
    // antialiasing.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 4, 4);

    QColor top = hovered ? palette.hoverTop() : palette.top;
    QColor bottom = hovered ? palette.hoverBottom() : palette.bottom;
    // Swapping the colours flips the gradient, so a pressed face looks sunk.
    if (pressed)
        std::swap(top, bottom);
    QLinearGradient face(frame.topLeft(), frame.bottomLeft());
    face.setColorAt(0.0, top);
    face.setColorAt(0.48, top.darker(103));
    face.setColorAt(0.52, bottom.lighter(112));
    face.setColorAt(1.0, bottom);
    p.fillPath(shape, face);

    // A thin light line inside the edge gives the face some depth.
    QPainterPath inner;
    inner.addRoundedRect(frame.adjusted(1, 1, -1, -1), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 40 : 110), 1));
    p.drawPath(inner);

    p.setPen(QPen(hasFocus() ? palette.border.darker(140) : palette.border, hasFocus() ? 1.6 : 1));
    p.drawPath(shape);

    QColor textColour = palette.text;
    if (!isEnabled())
        textColour.setAlpha(110);
    p.setPen(textColour);
    p.setFont(font());
    const QRect textRect = rect().translated(pressed ? 1 : 0, pressed ? 1 : 0);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace tv::look
