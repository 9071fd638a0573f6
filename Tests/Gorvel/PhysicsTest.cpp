// What gorvel's windows ask of the motion through their ParametricPhysics: the switches reported to the window, the
// weights a return to the checkpoint restores (the physical system's course), and the periodicity a restart forgets
// and a period end tests (the phase view's).
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

#include <gtest/gtest.h>

namespace {

// The motion's bookkeeping is the adapter's to change: a window, which holds the model read-only, and any other code
// reach it only through the physics.
template <class Model>
concept OpensItsMotion = requires(Model& m) {
    m.ViewMotion();
};
static_assert(!OpensItsMotion<Gorvel::Model>);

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
    using Course = Gorvel::Model::Course;
    for (const bool keeps : {true, false}) {
        Lab::ParametricPhysics<Gorvel::Model> p(S, M, keeps ? Course::KeepingWeights : Course::Plain);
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
    using Course = Gorvel::Model::Course;
    for (const bool forgets : {true, false}) {
        Lab::ParametricPhysics<Gorvel::Model> p(S, M, forgets ? Course::TestingPeriodicity : Course::Plain);
        M.MarkSteady();
        p.RestartMotion();
        EXPECT_EQ(M.SteadyReached(), !forgets) << forgets;
    }
}

// The periodicity tests run at the end of a timed period where the window's course asks for them (the phase view's),
// never while the weights move by hand: unmodulated and frictionless, a start of 60 degrees comes back after one
// natural period.
TEST_F(GorvelPhysics, APeriodsEndTestsThePeriodicityOnlyWhereTheCourseAsksAndTheWeightsAreTimed) {
    S.ExcitationPeriodText = " 1.0";
    S.DepthText = " 0.0";
    S.FrictionOn = false;
    S.InitAngleText = " 60.0";
    S.InitVelocityText = " 0.0";
    M.Apply(S);
    struct Case {
        bool Tests, Manual, Periodic;
    };
    for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        Lab::ParametricPhysics<Gorvel::Model> p(
            S, M, c.Tests ? Gorvel::Model::Course::TestingPeriodicity : Gorvel::Model::Course::Plain);
        S.ManualMode = c.Manual;
        M.ForgetPeriodicity();
        p.RestartMotion();
        ASSERT_EQ(RunPeriod(p), 1);
        EXPECT_EQ(M.PeriodicFromStart(), c.Periodic) << c.Tests << c.Manual;
        EXPECT_FALSE(M.SteadyReached());
    }
}

} // namespace
