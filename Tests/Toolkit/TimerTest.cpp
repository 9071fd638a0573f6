#include "Common/Toolkit/Timer.h"
#include "Common/Toolkit/Boxes.h"

#include <gtest/gtest.h>

namespace {

struct TimerTest : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope Scope{Clock};
    Toolkit::Timer Timer{nullptr, "Timer1"};
    int Ticks = 0;
};

TEST_F(TimerTest, NextTickWaitsOneMillisecondMoreForEachFrameDrawn) {
    Timer.SetInterval(30);
    Timer.OnTick([&] {
        ++Ticks;
        Timer.AddFrames(2);
    });
    Timer.SetEnabled(true);
    Clock.Advance(29);
    EXPECT_EQ(Ticks, 0);
    Clock.Advance(1);
    EXPECT_EQ(Ticks, 1);
    Clock.Advance(31);
    EXPECT_EQ(Ticks, 1) << "30 ms plus 2 frames have not passed";
    Clock.Advance(1);
    EXPECT_EQ(Ticks, 2);
    // Enabling an enabled timer keeps its count; disabling drops the pending tick.
    Timer.SetEnabled(true);
    Clock.Advance(32);
    EXPECT_EQ(Ticks, 3);
    Timer.SetEnabled(false);
    Clock.Advance(500);
    EXPECT_EQ(Ticks, 3);
    EXPECT_EQ(Clock.PendingCalls(), 0);
}

TEST_F(TimerTest, ChangingTheIntervalRestartsTheCountAndZeroStopsTicks) {
    Timer.OnTick([&] { ++Ticks; });
    Timer.SetInterval(100);
    Timer.SetEnabled(true);
    Clock.Advance(90);
    Timer.SetInterval(50);
    Clock.Advance(49);
    EXPECT_EQ(Ticks, 0);
    Clock.Advance(1);
    EXPECT_EQ(Ticks, 1);
    Timer.SetInterval(0);
    Clock.Advance(1000);
    EXPECT_EQ(Ticks, 1);
}

TEST_F(TimerTest, AHandlerThatLetsTimePassIsNotEnteredAgain) {
    int depth = 0, deepest = 0;
    Timer.SetInterval(10);
    Timer.OnTick([&] {
        ++Ticks;
        deepest = std::max(deepest, ++depth);
        // Long work that runs the event loop while time goes by.
        if (Ticks == 1) Clock.Advance(100);
        --depth;
    });
    Timer.SetEnabled(true);
    Clock.Advance(10);
    EXPECT_EQ(Ticks, 1);
    EXPECT_EQ(deepest, 1);
    Clock.Advance(0);
    EXPECT_EQ(Ticks, 2) << "the late tick comes at once";
    Clock.Advance(9);
    EXPECT_EQ(Ticks, 2) << "the ticks missed are not made up for";
    Clock.Advance(1);
    EXPECT_EQ(Ticks, 3);
}

// The pace is the interval and the frames' time, whatever the tick's own work costs: on a slow machine too.
TEST_F(TimerTest, WorkInATickDoesNotSlowThePace) {
    Timer.SetInterval(30);
    Timer.OnTick([&] {
        ++Ticks;
        Timer.AddFrames(2);
        Clock.Spend(7);
    });
    Timer.SetEnabled(true);
    Clock.Advance(30);
    EXPECT_EQ(Ticks, 1);
    Clock.Advance(24); // 61 ms: the tick's own 7 ms are part of the 32 until the next
    EXPECT_EQ(Ticks, 1);
    Clock.Advance(1);
    EXPECT_EQ(Ticks, 2);
    Clock.Advance(24); // 93, and the tick's 7 ms
    EXPECT_EQ(Ticks, 2);
    Clock.Advance(1); // 94 = 30 + 2 x 32
    EXPECT_EQ(Ticks, 3);
    EXPECT_EQ(Clock.Now(), 101);
}

TEST_F(TimerTest, NoTickRunsWhileABoxIsOpen) {
    Toolkit::BoxSeam boxes;
    Timer.SetInterval(30);
    Timer.OnTick([&] { ++Ticks; });
    Timer.SetEnabled(true);
    boxes.WhileOpen = [&] { Clock.Advance(1000); };
    Toolkit::ShowBox(nullptr, {"Warning!", "Stop", Core::BoxIcon::Exclamation, Core::BoxButtons::Ok});
    EXPECT_EQ(Ticks, 0);
    Clock.Advance(30);
    EXPECT_EQ(Ticks, 1) << "the held tick comes soon after the box has closed";
}

} // namespace
