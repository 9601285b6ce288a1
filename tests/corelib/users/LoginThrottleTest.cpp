/*
 * Tests LoginThrottle on a FakeClock: the first two failures in a row cost nothing, and from the
 * third on the wait is 5, 10, 20 and then 30 seconds. The time left is counted in whole seconds,
 * rounded up, and a success resets the count.
 */
#include "users/LoginThrottle.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

using tv::users::LoginThrottle;

namespace {

// A fixed start time, so every elapsed time in the tests is exact.
const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0));

} // namespace

TEST(LoginThrottle, WaitsAfterThreeFailuresGrowingToThirtySeconds)
{
    tv::test::FakeClock clock(kStart);
    LoginThrottle throttle(clock);
    // Failures in a row, each made as soon as it was accepted.
    const int waits[] = {0, 0, 5, 10, 20, 30, 30};
    for (int wait : waits) {
        ASSERT_EQ(throttle.secondsLeft(), 0);
        throttle.failed();
        EXPECT_EQ(throttle.secondsLeft(), wait);
        // Moving the clock on by the wait makes the next failure an accepted one, as the loop
        // asserts.
        clock.setNow(clock.currentDateTime().addSecs(wait));
    }
}

TEST(LoginThrottle, CountsDownInWholeSecondsRoundedUp)
{
    tv::test::FakeClock clock(kStart);
    LoginThrottle throttle(clock);
    for (int i = 0; i < 3; ++i)
        throttle.failed();
    const struct
    {
        int elapsedMs;
        int left;
    } cases[] = {{0, 5}, {1, 5}, {1000, 4}, {4001, 1}, {5000, 0}, {60000, 0}};
    for (const auto& c : cases) {
        clock.setNow(kStart.addMSecs(c.elapsedMs));
        EXPECT_EQ(throttle.secondsLeft(), c.left) << c.elapsedMs;
    }
}

TEST(LoginThrottle, ASuccessStartsTheCountAgain)
{
    tv::test::FakeClock clock(kStart);
    LoginThrottle throttle(clock);
    for (int i = 0; i < 4; ++i)
        throttle.failed();
    throttle.succeeded();
    EXPECT_EQ(throttle.secondsLeft(), 0);
    throttle.failed();
    throttle.failed();
    EXPECT_EQ(throttle.secondsLeft(), 0) << "two failures are free again";
}
