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

// The interval is the least time between ticks, and each device frame a tick shows costs 1 ms: a tick whose frames
// fit in its interval keeps the interval exactly, one with more frames than that takes 1 ms for each.
TEST_F(TimerTest, NextTickFallsDueAfterTheIntervalOrTheFramesTimeIfLonger) {
    struct Case {
        int Interval, Frames, Gap;
    } const cases[] = {
        {30, 2, 30},  // a plot view: two frames fit in 30 ms
        {10, 1, 10},  // one frame on a 10 ms interval: still 10
        {13, 6, 13},  // six frames within 13 ms
        {10, 10, 10}, // just fits
        {5, 8, 8},    // eight frames outgrow a 5 ms interval
        {1, 8, 8},    // the fastest speed: the frames set the pace
        {3, 0, 3},    // nothing drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Interval << " ms, " << c.Frames << " frames");
        Toolkit::ManualClock clock;
        Toolkit::ClockScope scope{clock};
        Toolkit::Timer timer{nullptr, "Timer1"};
        int ticks = 0;
        timer.SetInterval(c.Interval);
        timer.OnTick([&] {
            ++ticks;
            timer.AddFrames(c.Frames);
        });
        timer.SetEnabled(true);
        clock.Advance(c.Interval);
        ASSERT_EQ(ticks, 1);
        for (int n = 2; n <= 4; ++n) {
            clock.Advance(c.Gap - 1);
            EXPECT_EQ(ticks, n - 1) << "too early";
            clock.Advance(1);
            EXPECT_EQ(ticks, n);
        }
    }
}

TEST_F(TimerTest, EnablingAnEnabledTimerKeepsItsCountAndDisablingDropsTheTickDue) {
    Timer.SetInterval(30);
    Timer.OnTick([&] { ++Ticks; });
    Timer.SetEnabled(true);
    Clock.Advance(20);
    Timer.SetEnabled(true);
    Clock.Advance(10);
    EXPECT_EQ(Ticks, 1);
    Timer.SetEnabled(false);
    Clock.Advance(500);
    EXPECT_EQ(Ticks, 1);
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

// The pace is the interval or the frames' time, whatever the tick's own work costs: on a slow machine too.
TEST_F(TimerTest, WorkInATickDoesNotSlowThePace) {
    Timer.SetInterval(30);
    int frames = 2;
    Timer.OnTick([&] {
        ++Ticks;
        Timer.AddFrames(frames);
        Clock.Spend(7);
    });
    Timer.SetEnabled(true);
    Clock.Advance(30);
    EXPECT_EQ(Ticks, 1);
    Clock.Advance(22); // 59 ms: the tick's own 7 ms are part of the 30 until the next
    EXPECT_EQ(Ticks, 1);
    Clock.Advance(1);
    EXPECT_EQ(Ticks, 2);
    frames = 40;       // more frames than the interval has room for
    Clock.Advance(22); // 89, and the tick's 7 ms
    EXPECT_EQ(Ticks, 2);
    Clock.Advance(1); // 90 = 30 + 2 x 30
    EXPECT_EQ(Ticks, 3);
    Clock.Advance(32); // 129, and 7 ms of work
    EXPECT_EQ(Ticks, 3);
    Clock.Advance(1); // 130 = 90 + 40 frames of 1 ms
    EXPECT_EQ(Ticks, 4);
    EXPECT_EQ(Clock.Now(), 137);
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
