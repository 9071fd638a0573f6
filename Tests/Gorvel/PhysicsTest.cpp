// What gorvel's windows ask of the motion through their ParametricPhysics: the switches reported to the window, the
// weights a return to the checkpoint restores (the physical system's own look), and the periodicity a restart forgets
// (the phase view's).
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

#include <gtest/gtest.h>

namespace {

struct GorvelPhysics : ::testing::Test {
    Gorvel::Session S;
    Gorvel::Model M;

    GorvelPhysics() {
        S.InitDefaults();
        M.InitDefaults(S);
        M.Restart();
    }
    // One period of frames as a window runs them; the number of periods that ended.
    static int RunPeriod(Lab::Physics& p) {
        int ended = 0;
        for (int f = 0; f < p.Timing().FramesPerPeriod; ++f) {
            for (int i = 0; i < p.Timing().SubframesPerFrame; ++i) p.AdvanceSubframe();
            ended += p.EndFrame() ? 1 : 0;
        }
        return ended;
    }
};

TEST_F(GorvelPhysics, TheWindowHearsOfEachSwitchOfTheFrameAndOfRestartsAndReturns) {
    Lab::ParametricPhysics<Gorvel::Model> p(S, M);
    int switched = 0, restarted = 0, restored = 0;
    p.Tell({.Switched = [&] { ++switched; }, .Restarted = [&] { ++restarted; }, .Restored = [&] { ++restored; }});
    EXPECT_EQ(RunPeriod(p), 1);
    EXPECT_EQ(switched, 2); // in at the half period, out at its end
    S.ManualMode = true;
    EXPECT_EQ(RunPeriod(p), 1);
    EXPECT_EQ(switched, 2); // by hand only
    p.RestartMotion();
    p.ResumeMotion();
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(restored, 1);
}

TEST_F(GorvelPhysics, OnlyThePhysicalSystemReturnsWithTheWeightsOfThePeriodStart) {
    for (const bool keeps : {true, false}) {
        Lab::ParametricPhysics<Gorvel::Model> p(S, M, {.KeepsPeriodStartWeights = keeps});
        S.ManualMode = true;
        p.RestartMotion();
        M.SetInertia(Gorvel::Inertia::Small); // moved in by hand, and in still at the period's end
        ASSERT_EQ(RunPeriod(p), 1);
        M.SetInertia(Gorvel::Inertia::Large);
        p.RestoreSystState();
        EXPECT_EQ(M.InertiaState(), keeps ? Gorvel::Inertia::Small : Gorvel::Inertia::Large) << keeps;
        // A restart and a skipped period start from weights out.
        p.RestartMotion();
        p.RestoreSystState();
        EXPECT_EQ(M.InertiaState(), Gorvel::Inertia::Large) << keeps;
    }
}

TEST_F(GorvelPhysics, OnlyThePhaseViewForgetsThePeriodicityOnARestart) {
    for (const bool forgets : {true, false}) {
        Lab::ParametricPhysics<Gorvel::Model> p(S, M, {.RestartForgetsPeriodicity = forgets});
        M.MarkSteady();
        p.RestartMotion();
        EXPECT_EQ(M.SteadyReached(), !forgets) << forgets;
    }
}

} // namespace
