#include "logic/TipsNavigator.h"

namespace tv::vdx {

TipsNavigator::TipsNavigator(int count, const Random& random) : m_count(count > 0 ? count : 0)
{
    if (m_count == 1) {
        // No number between 1 and count - 1 exists; the only tip is shown.
        m_current = 1;
    } else if (m_count > 1) {
        // Bounded redraws: a generator stuck on 0 must not hang the window.
        for (int attempt = 0; attempt < 1000 && m_current == 0; ++attempt) {
            const int drawn = random(m_count);
            if (drawn > 0 && drawn < m_count)
                m_current = drawn;
        }
        if (m_current == 0)
            m_current = 1;
    }
}

QString TipsNavigator::counterText() const
{
    return QString::number(m_current) + QStringLiteral(" z ") + QString::number(m_count);
}

void TipsNavigator::previous()
{
    if (m_current > 1)
        --m_current;
}

void TipsNavigator::next()
{
    if (m_current < m_count)
        ++m_current;
}

} // namespace tv::vdx
