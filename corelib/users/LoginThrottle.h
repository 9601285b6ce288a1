#pragma once

#include <QDateTime>

namespace tv::util {
class Clock;
}

namespace tv::users {

// Slows down guessing at the login window: after three failed attempts in a
// row each further one waits, longer each time up to kMaxWaitSeconds.
class LoginThrottle final
{
public:
    static constexpr int kFreeAttempts = 3;
    static constexpr int kFirstWaitSeconds = 5;
    static constexpr int kMaxWaitSeconds = 30;

    explicit LoginThrottle(const util::Clock& clock) : m_clock(clock) {}

    // Whole seconds, rounded up, before the next attempt is accepted; 0 now.
    int secondsLeft() const;
    void failed();
    void succeeded();

private:
    const util::Clock& m_clock;
    int m_failures = 0;
    QDateTime m_waitUntil;
};

} // namespace tv::users
