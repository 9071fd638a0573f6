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
    Clock.Advance(10);
    EXPECT_EQ(Ticks, 2) << "the next tick comes an interval after the long one ended";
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
