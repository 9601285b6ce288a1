/*
 * Counts consecutive failed logins and, from the third failure on, sets a moment on the injected
 * clock before which the next attempt must wait. A success clears both the count and the moment.
 */
#include "LoginThrottle.h"

#include "util/Clock.h"

#include <algorithm>

namespace tv::users {

int LoginThrottle::secondsLeft() const
{
    if (!m_waitUntil.isValid())
        return 0;
    const qint64 ms = m_clock.currentDateTime().msecsTo(m_waitUntil);
    // Rounds up: 4001 ms left gives 5 seconds.
    return ms <= 0 ? 0 : int((ms + 999) / 1000);
}

void LoginThrottle::failed()
{
    ++m_failures;
    if (m_failures < kFreeAttempts)
        return;
    // 5, 10, 20, 30, 30... seconds; the shift is bounded before it can overflow.
    const int doublings = std::min(m_failures - kFreeAttempts, 3);
    // Failures 3, 4, 5 and 6 give doublings 0, 1, 2 and 3, so waits of 5, 10, 20 and 40 seconds,
    // the last capped to 30.
    const int wait = std::min(kFirstWaitSeconds << doublings, kMaxWaitSeconds);
    m_waitUntil = m_clock.currentDateTime().addSecs(wait);
}

void LoginThrottle::succeeded()
{
    m_failures = 0;
    m_waitUntil = QDateTime();
}

} // namespace tv::users
