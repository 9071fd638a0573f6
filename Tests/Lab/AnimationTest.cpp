// The motion of the animated windows without a window: frames, the break and its checkpoint, the speed change and
// the skip, over a tiny model of its own whose period is a number of frames and whose break limit a number of periods.
#include "Common/Lab/View/Animation.h"
#include "Common/Toolkit/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// A motion that gains 0.01 rad each sub-frame and ends a period every FramesPerPeriod frames, breaking beyond
// BreakAngle; a skipped period gains 1 rad, and a skip breaks beyond BreakAfter periods. Restart goes back to 0.5 rad
// at time 0. Beside the state it keeps a checkpoint of its own, as a model keeps its elapsed time: the sub-frames run.
class FakePhysics : public Lab::Physics {
public:
    Core::MotionState M;
    Core::ViewTiming T{.FramesPerPeriod = 4, .SubframesPerFrame = 3};
    double BreakAngle = 1000;
    int BreakAfter = 1000;
    int Subframes = 0, FramesEnded = 0, Skipped = 0;
    int SavedSubframes = 0;
    bool IsBroken = false;

    const Core::MotionState& Motion() const override { return M; }
    Core::MotionState& OwnMotion() override { return M; }
    Core::ViewTiming Timing() const override { return T; }
    int TimerInterval(bool scrolled) const override { return scrolled ? 7 : 5; }
    void AdvanceSubframe() override {
        ++Subframes;
        M.Angle += 0.01;
    }
    bool EndFrame() override {
        ++FramesEnded;
        if (++M.FrameCount < T.FramesPerPeriod) return false;
        M.FrameCount = 0;
        ++M.PeriodCount;
        SavePeriodStart();
        return true;
    }
    void RestartMotion() override {
        M.Angle = 0.5;
        M.AngVelocity = 0;
        M.ZeroCounters();
        Subframes = 0;
        SavePeriodStart();
    }
    void SavePeriodStart() override {
        M.SavePeriodStart();
        SavedSubframes = Subframes;
    }
    void RestoreSystState() override {
        M.RestorePeriodStart();
        Subframes = SavedSubframes;
    }
    bool SkipOnePeriod() override {
        ++Skipped;
        M.Angle += 1;
        ++M.PeriodCount;
        return M.PeriodCount <= BreakAfter;
    }
    bool PastBreakOnFrame() const override { return M.Angle > BreakAngle; }
    bool Broken() const override { return IsBroken; }
    void SetBroken(bool broken) override { IsBroken = broken; }
};

// Records what the animation asks the window to do, in order.
class FakeScreen : public Lab::AnimationScreen {
public:
    std::vector<std::string> Calls;
    std::string Caption;
    std::vector<int> Progress;
    int Timings = 0;
    std::function<void()> Timing = [] {};

    void RedrawDevice() override { Calls.push_back("redraw"); }
    void ShowTurning(bool force) override { Calls.push_back(force ? "turning!" : "turning"); }
    void ShowCounters() override { Calls.push_back("counters"); }
    void SetGoCaption(const char* caption) override { Caption = caption; }
    void RunningChanged(bool running) override { Calls.push_back(running ? "running" : "paused"); }
    void SetTiming() override {
        ++Timings;
        Timing();
    }
    void Broke() override { Calls.push_back("broke"); }
    void SkipProgress(int done, int /*periods*/) override { Progress.push_back(done); }
    void SkipEnded() override { Calls.push_back("skip ended"); }
    void EndSkip() override { Calls.push_back("end skip"); }
};

struct AnimationTest : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    FakePhysics Phys;
    FakeScreen Screen;
    Lab::Animation Anim{Phys, Screen, nullptr, Lab::BreakKeeper::Physics};

    void SetUp() override { Phys.RestartMotion(); }
    int Count(const std::string& call) const { return int(std::ranges::count(Screen.Calls, call)); }
};

TEST_F(AnimationTest, AFrameRunsItsSubframesThenRedrawsAndEndsOnce) {
    Anim.RunFrames(2);
    EXPECT_EQ(Phys.Subframes, 6);
    EXPECT_EQ(Phys.FramesEnded, 2);
    EXPECT_DOUBLE_EQ(Phys.M.Angle, 0.56);
    EXPECT_EQ(Screen.Calls,
              (std::vector<std::string>{"redraw", "turning", "counters", "redraw", "turning", "counters"}));
    // A whole period of frames ends the period once.
    Anim.RunFrames(2);
    EXPECT_EQ(Phys.M.PeriodCount, 1);
    EXPECT_EQ(Phys.M.FrameCount, 0);
}

TEST_F(AnimationTest, GoAndPauseSwitchTheTimerAndTheControlsOfAPause) {
    Anim.Go();
    EXPECT_TRUE(Anim.Running());
    EXPECT_TRUE(Anim.Timer().Enabled());
    EXPECT_EQ(Screen.Caption, "Pause");
    Anim.PauseShown();
    EXPECT_FALSE(Anim.Running());
    EXPECT_FALSE(Anim.Timer().Enabled());
    EXPECT_EQ(Screen.Caption, "Go");
    EXPECT_EQ(Screen.Calls, (std::vector<std::string>{"running", "paused", "redraw", "counters"}));
}

// The views keep the break in the physics they share; the tutorial keeps its own.
TEST_F(AnimationTest, ABreakGoesBackToTheCheckpointAndStaysBrokenUntilRestart) {
    for (Lab::BreakKeeper keeper : {Lab::BreakKeeper::Physics, Lab::BreakKeeper::Animation}) {
        Lab::Animation anim{Phys, Screen, nullptr, keeper};
        Phys.RestartMotion();
        Phys.BreakAngle = 0.66;
        Screen.Calls.clear();
        anim.Go();
        int frames = 0;
        while (anim.RunFrame()) ASSERT_LT(++frames, 100);
        // The sixth frame passes the limit, in the second period: back at its start, the first period's end.
        EXPECT_EQ(frames, 5);
        EXPECT_FALSE(anim.Running());
        EXPECT_FALSE(anim.Timer().Enabled());
        EXPECT_EQ(Phys.M.PeriodCount, 1);
        EXPECT_DOUBLE_EQ(Phys.M.Angle, 0.5 + 4 * 3 * 0.01);
        EXPECT_TRUE(anim.Broken());
        EXPECT_EQ(Phys.IsBroken, keeper == Lab::BreakKeeper::Physics);
        EXPECT_EQ(Count("broke"), 1);
        EXPECT_EQ(Screen.Calls.back(), "broke");
        // Pausing, leaving and coming back keep the break; Restart clears it.
        anim.Pause();
        anim.DropPartialPeriod(false);
        anim.ComeBack(false, false);
        EXPECT_TRUE(anim.Broken());
        anim.Restart();
        EXPECT_FALSE(anim.Broken());
        EXPECT_FALSE(Phys.IsBroken);
        EXPECT_EQ(Phys.M.PeriodCount, 0);
        EXPECT_DOUBLE_EQ(Phys.M.Angle, 0.5);
    }
}

TEST_F(AnimationTest, ASpeedChangeMidPeriodRescalesTheFrameCount) {
    Phys.T.FramesPerPeriod = 6;
    Anim.RunFrames(3);
    ASSERT_EQ(Phys.M.FrameCount, 3);
    // The window sets the new timing: twice the frames per period, so half the period is now six frames.
    Screen.Timing = [this] { Phys.T.FramesPerPeriod = 12; };
    Anim.SpeedChanged(true);
    EXPECT_EQ(Screen.Timings, 1);
    EXPECT_EQ(Phys.M.FrameCount, 6);
    EXPECT_EQ(Anim.Timer().Interval(), 7);
    Anim.RunFrames(6);
    EXPECT_EQ(Phys.M.PeriodCount, 1);
    EXPECT_EQ(Phys.M.FrameCount, 0);
}

// The frame count keeps its share of the period at the new frames per period; a motion not yet timed keeps its count.
TEST_F(AnimationTest, ASpeedChangeKeepsTheShareOfThePeriodShown) {
    struct Case {
        int Before, After;
        std::int64_t Frames, Scaled;
    };
    for (const Case c : {Case{6, 12, 3, 6}, Case{12, 6, 7, 3}, Case{6, 6, 5, 5}, Case{0, 8, 2, 2}}) {
        Phys.T.FramesPerPeriod = c.Before;
        Phys.M.FrameCount = c.Frames;
        Screen.Timing = [&] { Phys.T.FramesPerPeriod = c.After; };
        Anim.SpeedChanged(false);
        EXPECT_EQ(Phys.M.FrameCount, c.Scaled) << c.Before << " to " << c.After;
    }
}

// Reset Timer makes the state shown the whole checkpoint at time 0, the model's own part of it too, so that leaving
// and coming back goes on from there.
TEST_F(AnimationTest, ResetTimerTakesTheWholeCheckpointAtTheStateShown) {
    Anim.RunFrames(5); // a period and a frame
    Screen.Calls.clear();
    Anim.ResetTimer();
    EXPECT_EQ(Phys.M.PeriodCount, 0);
    EXPECT_EQ(Phys.M.FrameCount, 0);
    EXPECT_DOUBLE_EQ(Phys.M.SavedAngle, 0.65);
    EXPECT_EQ(Screen.Calls, (std::vector<std::string>{"counters"}));
    Anim.RunFrames(2);
    Anim.DropPartialPeriod(false);
    EXPECT_EQ(Phys.M.PeriodCount, 0);
    EXPECT_DOUBLE_EQ(Phys.M.Angle, 0.65);
    EXPECT_EQ(Phys.Subframes, 15);
    // The first period of the new time ends a whole period after the reset.
    Anim.ComeBack(false, false);
    Anim.RunFrames(4);
    EXPECT_EQ(Phys.M.PeriodCount, 1);
    EXPECT_DOUBLE_EQ(Phys.M.SavedAngle, 0.77);
}

TEST_F(AnimationTest, ASkipAdvancesWholePeriodsFromTheCheckpointAndReportsItsProgress) {
    Anim.RunFrames(2); // half a period, dropped by the skip
    EXPECT_TRUE(Anim.Skip(3));
    EXPECT_EQ(Screen.Progress, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Phys.M.PeriodCount, 3);
    EXPECT_EQ(Phys.M.SavedPeriodCount, 3);
    EXPECT_DOUBLE_EQ(Phys.M.Angle, 3.5);
    EXPECT_DOUBLE_EQ(Phys.M.GlideStartAngle, float(0.56)); // the device glides from where it stood
    EXPECT_EQ(Count("end skip"), 1);
    EXPECT_FALSE(Anim.Broken());
}

TEST_F(AnimationTest, ASkipPastTheBreakLimitStopsAtTheLastPeriodStartWithinIt) {
    Phys.BreakAfter = 3;
    EXPECT_FALSE(Anim.Skip(10));
    EXPECT_EQ(Phys.Skipped, 4);
    EXPECT_EQ(Screen.Progress, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Phys.M.PeriodCount, 3);
    EXPECT_EQ(Phys.M.SavedPeriodCount, 3);
    EXPECT_DOUBLE_EQ(Phys.M.Angle, 3.5);
    EXPECT_DOUBLE_EQ(Phys.M.SavedAngle, 3.5);
    EXPECT_EQ(Count("end skip"), 0);
    EXPECT_EQ(Count("skip ended"), 1);
    EXPECT_TRUE(Anim.Broken());
}

TEST_F(AnimationTest, ComingBackResumesFromTheCheckpointUnlessToldToRestart) {
    Anim.RunFrames(5); // a period and a frame
    Anim.DropPartialPeriod(false);
    EXPECT_EQ(Phys.M.PeriodCount, 1);
    EXPECT_DOUBLE_EQ(Phys.M.Angle, 0.62);
    EXPECT_DOUBLE_EQ(Phys.M.GlideStartAngle, float(0.65));
    Anim.ComeBack(false, false);
    EXPECT_EQ(Phys.M.PeriodCount, 1);
    EXPECT_DOUBLE_EQ(Phys.M.Angle, 0.62);
    for (auto [restart, changed] : {std::pair{true, false}, std::pair{false, true}}) {
        Anim.RunFrames(5);
        Anim.ComeBack(restart, changed);
        EXPECT_EQ(Phys.M.PeriodCount, 0);
        EXPECT_EQ(Phys.M.FrameCount, 0);
        EXPECT_DOUBLE_EQ(Phys.M.Angle, 0.5);
        EXPECT_EQ(Screen.Calls.back(), "turning!");
    }
}

} // namespace
