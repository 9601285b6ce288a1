/*
 * Shows a caption button, a clear button that overlaps the caption's right edge, and a label
 * holding the picked value. SetValue stores the text and id and tints the label and the clear
 * button, clearValue undoes that, and SetValueLocked can also disable both buttons. Clicks are
 * passed on as the OnB1Click and OnB2Click signals.
 */
#include "TMultiFiltr.h"

#include "look/WinColour.h"
#include "look/XiButton.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::records {

TMultiFiltr::TMultiFiltr(QWidget* parent)
    : QFrame(parent), m_caption(new look::XiButton(u"....."_s, this)),
      m_clear(new look::XiButton(u"X"_s, this)), m_value(new QLabel(this))
{
    m_caption->setObjectName(u"B1"_s);
    m_caption->setFocusPolicy(Qt::NoFocus);
    m_clear->setObjectName(u"B2"_s);
    m_clear->setToolTip(u"Usuń filtr"_s);
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_value->setObjectName(u"Value"_s);
    m_value->setFrameShape(QFrame::Box);
    m_value->setIndent(3);
    m_value->setAutoFillBackground(true);
    setFixedHeight(kHeight);
    // Starts with the empty value on white.
    showValue(Qt::white);
    m_clear->setColourSet(look::ButtonColourSet::csNeoDesert);

    connect(m_caption, &QPushButton::clicked, this, &TMultiFiltr::OnB1Click);
    // The value is cleared before the signal, so handlers already see no value.
    connect(m_clear, &QPushButton::clicked, this, [this] {
        clearValue();
        Q_EMIT OnB2Click();
    });
    layoutParts();
}

QString TMultiFiltr::FCaption() const
{
    return m_caption->text();
}

void TMultiFiltr::setFCaption(const QString& caption)
{
    m_caption->setText(caption);
    m_caption->setToolTip(caption);
}

void TMultiFiltr::setFWidth(int width)
{
    m_width = width;
    layoutParts();
}

void TMultiFiltr::SetValue(const QString& text, int id)
{
    m_text = text;
    m_id = id;
    // kValueColour is converted from the Windows colour number before use.
    showValue(look::fromWinColour(kValueColour));
    m_clear->setColourSet(look::ButtonColourSet::csNeoRose);
}

void TMultiFiltr::SetValueLocked(int mode, const QString& text, int id)
{
    // Any mode other than 1 or 2 leaves the value and buttons as they are.
    if (mode != 1 && mode != 2)
        return;
    SetValue(text, id);
    if (mode == 2) {
        // No member here sets m_locked back, and clearValue still works when called directly.
        m_locked = true;
        m_caption->setEnabled(false);
        m_clear->setEnabled(false);
    }
}

void TMultiFiltr::clearValue()
{
    m_text.clear();
    m_id = 0;
    showValue(Qt::white);
    m_clear->setColourSet(look::ButtonColourSet::csNeoDesert);
}

QSize TMultiFiltr::sizeHint() const
{
    // Caption width plus a 16-pixel gap plus 120 for the value; with the default 75 that is 211.
    return {m_width + 16 + 120, kHeight};
}

void TMultiFiltr::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutParts();
}

void TMultiFiltr::layoutParts()
{
    m_caption->setGeometry(1, 0, m_width, kHeight);
    // With width 75 the caption spans x 1 to 75 and the clear button x 74 to 90, so the value
    // starts just after it at 91.
    m_clear->setGeometry(m_width - 1, 0, kClearWidth, kHeight);
    const int left = m_width + 16;
    // The value fills the rest of the frame less one pixel, never below zero width.
    m_value->setGeometry(left, 0, qMax(0, width() - 1 - left), kHeight);
}

void TMultiFiltr::showValue(const QColor& background)
{
    m_value->setText(m_text);
    QPalette palette = m_value->palette();
    palette.setColor(QPalette::Window, background);
    m_value->setPalette(palette);
}

} // namespace tv::records
