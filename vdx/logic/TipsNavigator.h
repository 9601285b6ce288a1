#pragma once

#include <QString>
#include <functional>

namespace tv::vdx {

// Which tip the tip-of-the-day window shows: a random start between 1 and
// count - 1, then "Poprzedni" and "Następny" within 1..count.
class TipsNavigator final
{
public:
    // random(bound) gives a number in [0, bound); the window passes a real
    // generator, tests a fixed sequence.
    using Random = std::function<int(int bound)>;

    TipsNavigator(int count, const Random& random);

    // 0 when there is no tip to show.
    int current() const { return m_current; }
    int count() const { return m_count; }
    // "n z count".
    QString counterText() const;

    void previous();
    void next();

private:
    int m_count = 0;
    int m_current = 0;
};

} // namespace tv::vdx
