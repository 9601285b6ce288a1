/*
 * A frameless line edit that recolours itself through its palette. applyColours writes the Base
 * and Text roles from m_colours, focus events switch between the normal and focused pair, and
 * applyScheme swaps in a scheme's four colours.
 */
#include "TxiEdit.h"

#include "text/Win1250.h"

#include <QValidator>

namespace tv::look {

namespace {

class Win1250Validator final : public QValidator
{
public:
    explicit Win1250Validator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int&) const override
    {
        // Invalid rather than Intermediate makes QLineEdit reject a keystroke or paste that would
        // add a character outside Windows-1250.
        return tv::text::fitsWin1250(input) ? Acceptable : Invalid;
    }
};

} // namespace

// Scheme 0 is within 0..7, so this optional always holds a value.
TxiEdit::TxiEdit(QWidget* parent) : QLineEdit(parent), m_colours(*inputColours(0))
{
    setFrame(false);
    setValidator(new Win1250Validator(this));
    applyColours(false);
}

void TxiEdit::applyScheme(int scheme)
{
    if (const auto colours = inputColours(scheme)) {
        m_colours = *colours;
        applyColours(false);
    }
}

void TxiEdit::focusInEvent(QFocusEvent* event)
{
    applyColours(true);
    QLineEdit::focusInEvent(event);
}

void TxiEdit::focusOutEvent(QFocusEvent* event)
{
    applyColours(false);
    QLineEdit::focusOutEvent(event);
}

void TxiEdit::applyColours(bool focused)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, focused ? m_colours.focusedBackground : m_colours.background);
    pal.setColor(QPalette::Text, focused ? m_colours.focusedText : m_colours.text);
    setPalette(pal);
}

} // namespace tv::look
