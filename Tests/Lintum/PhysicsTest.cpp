// What lintumo's windows ask of the motion through their ParametricPhysics, where one window does otherwise: the
// phase view marks a period that repeats its start steady and goes back at once from a skip past the break limit,
// and the physical system notes a start from rest on a return at time 0.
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
    static bool Always(double, double, double, double) { return true; }
};

TEST_F(LintumPhysics, APeriodMarksTheMotionSteadyOnlyWhereTheWindowTestsForRepeats) {
    for (const bool tests : {true, false}) {
        Lab::ParametricPhysics<Lintum::Model> p(S, M, {.Repeats = tests ? &Always : nullptr});
        p.RestartMotion();
        M.ForgetSteady();
        int ended = 0;
        for (int f = 0; f < p.Timing().FramesPerPeriod; ++f) {
            for (int i = 0; i < p.Timing().SubframesPerFrame; ++i) p.AdvanceSubframe();
            ended += p.EndFrame() ? 1 : 0;
        }
        ASSERT_EQ(ended, 1);
        EXPECT_EQ(M.SteadyReached(), tests) << tests;
    }
}

TEST_F(LintumPhysics, OnlyThePhysicalSystemNotesARestingStartOnAReturnAtTimeZero) {
    ASSERT_EQ(M.InitAngVelocity(), 0);
    for (const bool notes : {true, false}) {
        Lab::ParametricPhysics<Lintum::Model> p(S, M, {.NotesRestingStartOnReturn = notes});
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
        Lab::ParametricPhysics<Lintum::Model> p(S, M, {.ResumesOnBrokenSkip = resumes});
        int broke = 0;
        p.Tell({.SkipBroke = [&] { ++broke; }});
        p.RestartMotion();
        int periods = 0;
        while (p.SkipOnePeriod()) ASSERT_LT(++periods, 1000);
        EXPECT_EQ(M.PastBreak(), !resumes) << resumes;
        EXPECT_EQ(broke, resumes ? 1 : 0) << resumes;
        p.RestoreSystState(); // as the view does next
        EXPECT_EQ(M.Motion().Angle, M.Motion().SavedAngle);
        EXPECT_FALSE(M.PastBreak());
    }
}

} // namespace
