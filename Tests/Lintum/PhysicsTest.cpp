// What lintumo's windows ask of the motion through their ParametricPhysics, on the course of the model each asks for:
// the phase view's marks a period that repeats its start steady and goes back at once from a skip past the break
// limit, and the physical system's notes a start from rest on a return at time 0.
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

#include <gtest/gtest.h>

namespace {

// The motion's bookkeeping is the adapter's to change: a window, which holds the model read-only, and any other code
// reach it only through the physics.
template <class Model>
concept OpensItsMotion = requires(Model& m) {
    m.ViewMotion();
};
static_assert(!OpensItsMotion<Lintum::Model>);

struct LintumPhysics : ::testing::Test {
    Lintum::Session S;
    Lintum::Model M;

    LintumPhysics() {
        S.InitDefaults();
        M.InitDefaults(S);
        M.Restart();
    }
    using Course = Lintum::Model::Course;
};

// Unmodulated and frictionless, with the modulation period one natural period, every period repeats its start; with
// the default friction none does.
TEST_F(LintumPhysics, APeriodMarksTheMotionSteadyOnlyWhereTheWindowTestsForRepeats) {
    struct Case {
        bool Repeats, Tests;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        if (c.Repeats) {
            S.DepthText = " 0.0";
            S.ExcitationPeriodText = " 1.0";
            S.FrictionOn = false;
        } else {
            S.InitDefaults();
        }
        M.Apply(S);
        Lab::ParametricPhysics<Lintum::Model> p(S, M, c.Tests ? Course::TestingSteadiness : Course::Plain);
        p.RestartMotion();
        M.ForgetSteady();
        int ended = 0;
        for (int f = 0; f < p.Timing().FramesPerPeriod; ++f) {
            for (int i = 0; i < p.Timing().SubframesPerFrame; ++i) p.AdvanceSubframe();
            ended += p.EndFrame() ? 1 : 0;
        }
        ASSERT_EQ(ended, 1);
        EXPECT_EQ(M.SteadyReached(), c.Repeats && c.Tests) << c.Repeats << c.Tests;
    }
}

TEST_F(LintumPhysics, OnlyThePhysicalSystemNotesARestingStartOnAReturnAtTimeZero) {
    ASSERT_EQ(M.InitAngVelocity(), 0);
    for (const bool notes : {true, false}) {
        Lab::ParametricPhysics<Lintum::Model> p(S, M, notes ? Course::NotingRestOnReturn : Course::Plain);
        p.RestartMotion();
        ASSERT_TRUE(M.Motion().Turning.HavePositive || M.Motion().Turning.HaveNegative);
        p.ResumeMotion();
        EXPECT_EQ(M.Motion().Turning.HavePositive || M.Motion().Turning.HaveNegative, notes) << notes;
    }
}

TEST_F(LintumPhysics, ASkipPastTheBreakLimitGoesBackAtOnceOnlyWhereTheWindowSaysSo) {
    S.DepthText = " 60.0";
    S.FrictionOn = false;
    S.InitAngleText = " 100.0";
    Lintum::Control(S, M).ApplySettings();
    for (const bool resumes : {true, false}) {
        Lab::ParametricPhysics<Lintum::Model> p(S, M, resumes ? Course::TestingSteadiness : Course::Plain);
        int broke = 0;
        p.Tell({.SkipBroke = [&] { ++broke; }});
        p.RestartMotion();
        int periods = 0;
        while (p.SkipOnePeriod()) ASSERT_LT(++periods, 1000);
        EXPECT_EQ(M.PastBreakOnFrame(), !resumes) << resumes;
        EXPECT_EQ(broke, resumes ? 1 : 0) << resumes;
        p.RestoreSystState(); // as the view does next
        EXPECT_EQ(M.Motion().Angle, M.Motion().SavedAngle);
        EXPECT_FALSE(M.PastBreakOnFrame());
    }
}

} // namespace
