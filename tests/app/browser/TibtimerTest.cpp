/*
 * Checks Tibtimer, a tick-driven delay: Start arms it, Tick counts down, and at the end it emits
 * OnAfterScroll once and stops running. With default settings it fires on the sixth tick, and with
 * Delay 0 on the first. A new Start restarts the count. With Disable set, Start leaves it stopped
 * and nothing fires.
 */
#include "browser/Tibtimer.h"

#include <gtest/gtest.h>

using tv::app::Tibtimer;

namespace {
// Returns the tick number on which the signal first fired, or -1 if it has not fired within
// maxTicks.
int ticksUntilFire(Tibtimer& timer, int maxTicks)
{
    int fired = 0;
    QObject::connect(&timer, &Tibtimer::OnAfterScroll, &timer, [&fired] { ++fired; });
    for (int tick = 1; tick <= maxTicks; ++tick) {
        timer.Tick();
        if (fired)
            return tick;
    }
    return -1;
}
} // namespace

TEST(Tibtimer, FiresOnTheSixthTickAfterStart)
{
    Tibtimer timer;
    timer.Start();
    EXPECT_EQ(ticksUntilFire(timer, 20), 6);
    EXPECT_FALSE(timer.running());
}

TEST(Tibtimer, IdleTimerNeverFires)
{
    Tibtimer timer;
    EXPECT_EQ(ticksUntilFire(timer, 20), -1);
}

TEST(Tibtimer, NewStartPostponesAndFiresOnce)
{
    Tibtimer timer;
    int fired = 0;
    QObject::connect(&timer, &Tibtimer::OnAfterScroll, &timer, [&fired] { ++fired; });
    timer.Start();
    for (int i = 0; i < 4; ++i)
        timer.Tick();
    // Restarting after four ticks resets the count. Five more ticks still do not fire, and the
    // ticks after that fire exactly once.
    timer.Start();
    for (int i = 0; i < 5; ++i)
        timer.Tick();
    EXPECT_EQ(fired, 0);
    for (int i = 0; i < 10; ++i)
        timer.Tick();
    EXPECT_EQ(fired, 1);
}

TEST(Tibtimer, DisableStopsWithoutFiring)
{
    Tibtimer timer;
    timer.Disable = true;
    timer.Start();
    EXPECT_EQ(ticksUntilFire(timer, 20), -1);
    EXPECT_FALSE(timer.running());
}

TEST(Tibtimer, DelayZeroFiresOnFirstTick)
{
    Tibtimer timer;
    timer.Delay = 0;
    timer.Start();
    EXPECT_EQ(ticksUntilFire(timer, 5), 1);
}
