/*
 * Keeps the keypad's entry as text that each key edits in place. A start method seeds the entry
 * and remembers the value to restore. confirm parses the entry into both a float and a rounded int
 * result, and cancel puts the remembered start values back as the results. The entry is parsed
 * only by step and confirm, so until then it may hold text that is not a number.
 */
#include "logic/KeypadEngine.h"

#include "logic/NumberText.h"
#include "util/NumberFormat.h"

namespace tv::vdx {

void KeypadEngine::startFloat(float value)
{
    m_initialFloat = value;
    m_entry = util::NumberFormat::format(value, u"0.##");
}

void KeypadEngine::startInt(std::int32_t value)
{
    m_initialInt = value;
    m_entry = QString::number(value);
}

void KeypadEngine::digit(int d)
{
    if (d >= 0 && d <= 9)
        m_entry += QChar(u'0' + d);
}

void KeypadEngine::point()
{
    // One decimal point per entry; a second press is ignored.
    if (!m_entry.contains(u'.'))
        m_entry += u'.';
}

void KeypadEngine::backspace()
{
    if (!m_entry.isEmpty())
        m_entry.chop(1);
}

void KeypadEngine::toggleSign()
{
    // Every "-" in the entry is removed, not only a leading one.
    if (m_entry.contains(u'-'))
        m_entry.remove(u'-');
    else
        m_entry.prepend(u'-');
}

void KeypadEngine::step(float delta)
{
    if (m_entry.isEmpty())
        return;
    // An unparsable entry such as "-" stays as it is. A parsable one is replaced by its value plus
    // delta, reformatted with the same "0.##" pattern that startFloat uses.
    if (const auto v = parseNumber(m_entry))
        m_entry = util::NumberFormat::format(static_cast<float>(*v) + delta, u"0.##");
}

void KeypadEngine::plusOne()
{
    step(1.0f);
}

void KeypadEngine::minusOne()
{
    step(-1.0f);
}

void KeypadEngine::clear()
{
    m_entry = util::NumberFormat::format(0.0, u"0.##");
}

bool KeypadEngine::confirm()
{
    const auto v = parseNumber(m_entry);
    if (!v)
        return false;
    m_floatResult = static_cast<float>(*v);
    // Both results come from one parse: an entry of "2.5" gives 2.5 and, with halves going to the
    // even neighbour, 2.
    m_intResult = roundToInt32(*v);
    return true;
}

void KeypadEngine::cancel()
{
    m_floatResult = m_initialFloat;
    m_intResult = m_initialInt;
}

} // namespace tv::vdx
