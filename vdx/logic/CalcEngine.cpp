/*
 * Runs a four-function accumulator calculator. Digits build the display text. Each operator
 * applies the previously pending operator to the accumulator and the displayed number, then
 * becomes pending itself. m_fresh marks a display that shows a result, so the next digit replaces
 * it instead of extending it. equals zeroes the accumulator after showing the result, and confirm
 * sets the answer to AnswerOk.
 */
#include "logic/CalcEngine.h"

#include "logic/NumberText.h"
#include "util/NumberFormat.h"

namespace tv::vdx {

QString CalcEngine::divisionByZeroText()
{
    return QStringLiteral("Division by Zero!");
}

void CalcEngine::reset(double value)
{
    m_fresh = true;
    m_accumulator = value;
    m_pending = u'+';
    m_answer = 0;
    showAccumulator();
}

void CalcEngine::showAccumulator()
{
    m_display = util::NumberFormat::format(m_accumulator, u"#0.####");
}

void CalcEngine::digit(int d)
{
    if (d < 0 || d > 9)
        return;
    // After a result or reset, the first digit clears the display instead of extending it.
    if (m_fresh) {
        m_display.clear();
        m_fresh = false;
    }
    m_display += QChar(u'0' + d);
}

void CalcEngine::point()
{
    if (!m_display.contains(u'.'))
        m_display += u'.';
}

void CalcEngine::toggleSign()
{
    if (m_display.contains(u'-'))
        m_display.remove(u'-');
    else
        m_display.prepend(u'-');
}

bool CalcEngine::apply(QChar newOperator)
{
    const auto v = parseNumber(m_display);
    // A display that is no number, such as the division message, changes nothing and returns true,
    // so the accumulator is shown again.
    if (!v)
        return true;
    bool divided = true;
    // A shown result only starts the sum when nothing has been accumulated.
    if (!m_fresh || m_accumulator == 0.0) {
        switch (m_pending.unicode()) {
        case u'+':
            m_accumulator += *v;
            break;
        case u'-':
            m_accumulator -= *v;
            break;
        case u'x':
            m_accumulator *= *v;
            break;
        case u'/':
            if (*v != 0.0) {
                m_accumulator /= *v;
            } else {
                m_display = divisionByZeroText();
                divided = false;
            }
            break;
        default:
            break;
        }
    }
    m_pending = newOperator;
    m_fresh = true;
    return divided;
}

void CalcEngine::applyOperator(QChar op)
{
    if (apply(op))
        showAccumulator();
}

void CalcEngine::equals()
{
    if (apply(u'+'))
        showAccumulator();
    // The accumulator is zeroed after showing, so the next operator starts from the shown result
    // (see apply).
    m_fresh = true;
    m_accumulator = 0.0;
}

void CalcEngine::plusOne()
{
    // This acts on the accumulator, not the display; right after equals the accumulator is 0, so
    // plusOne shows 1.
    m_accumulator += 1.0;
    showAccumulator();
}

void CalcEngine::minusOne()
{
    m_accumulator -= 1.0;
    showAccumulator();
}

void CalcEngine::allClear()
{
    m_display = QStringLiteral("0");
    m_fresh = true;
    m_accumulator = 0.0;
    m_pending = u'+';
}

void CalcEngine::confirm()
{
    m_answer = AnswerOk;
    // An empty or lone "." display keeps the accumulator as the answer.
    if (m_display.isEmpty() || m_display == u".")
        return;
    // A display that is no number (the division message, a lone "-") keeps
    // the accumulator as the answer.
    if (const auto v = parseNumber(m_display))
        m_accumulator = *v;
}

void CalcEngine::cancel()
{
    m_answer = 0;
}

} // namespace tv::vdx
