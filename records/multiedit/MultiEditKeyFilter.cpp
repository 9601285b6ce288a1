/*
 * Judges, key by key, whether an input accepts a typed character. codeOf turns a key event into a
 * character code, and decide checks that code against the input kind and the current text.
 */
#include "MultiEditKeyFilter.h"

#include <QKeyEvent>

namespace tv::records {

namespace {
constexpr char32_t Backspace = 8;
constexpr char32_t CtrlC = 3;
constexpr char32_t CtrlV = 22;
constexpr char32_t CtrlX = 24;

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
} // namespace

MultiEditKeyFilter::Verdict MultiEditKeyFilter::decide(TMultiEditTyp kind, char32_t code,
                                                       const QString& currentText)
{
    switch (kind) {
    case meInteger:
        // Integers take only digits and backspace, so '-' and Ctrl+V both beep.
        return code == Backspace || isDigit(code) ? Pass : DropWithBeep;
    case meFloat:
        if (code == CtrlC || code == CtrlV || code == CtrlX || code == Backspace || isDigit(code))
            return Pass;
        // A second separator is dropped without a beep: "3.1" plus '.' gives Drop, while "31" plus
        // '.' gives Pass.
        if (code == DecimalSeparator.unicode())
            return currentText.contains(DecimalSeparator) ? Drop : Pass;
        return DropWithBeep;
    default:
        return Pass;
    }
}

char32_t MultiEditKeyFilter::codeOf(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Ctrl+A..Z map to 1..26, so Ctrl+C gives 3. Combinations that also hold Alt fall through to
    // the typed text.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t(key - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    return text.at(0).unicode();
}

} // namespace tv::records
