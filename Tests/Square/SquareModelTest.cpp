#include "Common/Core/FreeOscillator.h"
#include "Common/Core/ModelBasics.h"
#include "Square/SQUARE1.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Square::Model Make(const char* c, const char* rod, const char* q, bool friction, const char* angle = " 0.0",
                   const char* velocity = " 0.0") {
    Square::Model m;
    m.InitDefaults();
    m.ExcitationPeriodText = c;
    m.RodAmplitudeText = rod;
    m.QualityText = q;
    m.FrictionOn = friction;
    m.InitAngleText = angle;
    m.InitVelocityText = velocity;
    m.RecomputeModel();
    const double t = m.ExcitationPeriod;
    m.SetViewTiming({.FramesPerPeriod = int(2 * (Core::RoundInt(180 * (1 + t)) / 2)),
                     .SubframesPerFrame = 2,
                     .StepsPerSubframe = Core::RoundToInt(4 * (1 + 3 * t)) * 8});
    return m;
}

struct Case {
    const char* C;
    const char* Rod;
    const char* Q;
    bool Friction;
};

constexpr Case Cases[] = {{" 3.0", " 25.0", " 15.0", true},  {" 0.1", " 170.0", " 0.2", true},
                          {" 10.0", " 170.0", " 300", true}, {" 2.0", " 25.0", " 15.0", false},
                          {" 0.4", " 25.0", " 0.5", true},   {" 1.5", " 90.0", " 1.0", true}};

// Over each half period the motion is a free damped oscillation about the rod angle: the exact map.
TEST(SquareModel, AnimationFollowsTheExactHalfPeriodMap) {
    for (const auto& c : Cases) {
        Square::Model m = Make(c.C, c.Rod, c.Q, c.Friction, " 30.0", " 0.5");
        m.Restart();
        m.PrepareGo();
        const Core::Matrix2 half = Core::FreeOscillatorFlow(m.StiffnessCoef, m.DampingCoef, Core::Pi);
        double x = m.InitAngle, v = m.InitAngVelocity, rod = m.RodAmplitude;
        double peak = std::fabs(x);
        for (int h = 0; h < 20; ++h) {
            const double y = x - rod;
            x = rod + half.A11 * y + half.A12 * v;
            v = half.A21 * y + half.A22 * v;
            rod = -rod;
            peak = std::max(peak, std::fabs(x));
        }
        for (int f = 0; f < 10 * m.Timing.FramesPerPeriod; ++f) {
            for (int s = 0; s < m.Timing.SubframesPerFrame; ++s) m.AdvanceSubframe();
            m.EndFrame();
        }
        EXPECT_NEAR(m.Angle, x, 1e-5 * std::max(peak, m.RodAmplitude)) << c.C;
        EXPECT_EQ(m.PeriodCount, 10);
    }
}

TEST(SquareModel, SteadyStartIsNegatedByHalfAPeriod) {
    for (const auto& c : Cases) {
        Square::Model m = Make(c.C, c.Rod, c.Q, c.Friction);
        const Core::Matrix2 half = Core::FreeOscillatorFlow(m.StiffnessCoef, m.DampingCoef, Core::Pi);
        const double y = m.SteadyStartAngle - m.RodAmplitude;
        EXPECT_NEAR(m.RodAmplitude + half.A11 * y + half.A12 * m.SteadyStartVelocity, -m.SteadyStartAngle, 1e-9);
        EXPECT_NEAR(half.A21 * y + half.A22 * m.SteadyStartVelocity, -m.SteadyStartVelocity, 1e-9);
    }
    EXPECT_NEAR(Make(" 0.4", " 25.0", " 0.5", true).SteadyAmplitudeDeg, 4.46, 0.01);
    EXPECT_NEAR(Make(" 0.2", " 25.0", " 2.0", true).SteadyAmplitudeDeg, 1.28, 0.01);
    const Square::Model twice = Make(" 2.0", " 25.0", " 15.0", false);
    EXPECT_NEAR(twice.SteadyStartAngle, 0, 1e-9);
    EXPECT_NEAR(twice.SteadyStartVelocity, 0, 1e-9);
}

TEST(SquareModel, UnboundedOrHugeSteadyStatesRefuseTheSteadyStart) {
    for (const char* c : {" 1.0", " 3.0", " 9.0"}) {
        Square::Model m = Make(c, " 25.0", " 15.0", false);
        EXPECT_TRUE(m.UnboundedResonance) << c;
        m.SetStartSteady(true);
        EXPECT_FALSE(m.StartSteady);
    }
    Square::Model m = Make(" 2.0", " 25.0", " 15.0", true);
    m.SetStartSteady(true);
    ASSERT_TRUE(m.StartSteady);
    m.ExcitationPeriodText = " 1.0";
    m.QualityText = " 100";
    m.RecomputeModel();
    EXPECT_FALSE(m.StartSteady);
    EXPECT_NEAR(m.Angle, 0, 1e-12);
}

TEST(SquareModel, BreakDataComeFromTheLookAheadItself) {
    Square::Model m = Make(" 1.0", " 2.0", " 15.0", false);
    EXPECT_FALSE(m.TestCrossedBreak);
    m.PrecomputeMaxima(200);
    ASSERT_TRUE(m.RunCrossedBreak);
    EXPECT_GT(std::fabs(m.BreakAngle), 6);
    EXPECT_GT(m.BreakVelocity, 0);
    EXPECT_GT(m.BreakEnergy, 0);
}

TEST(SquareModel, MaxLabelFollowsTheStartMode) {
    Square::Model m = Make(" 0.1", " 25.0", " 15.0", true);
    m.SetStartSteady(true);
    EXPECT_NEAR(m.MaxAngleDeg, m.SteadyAmplitudeDeg, 1e-4);
    m.SetStartSteady(false);
    EXPECT_GE(m.MaxAngleDeg, m.TransientMaxAngle * Core::DegPerRad - 1e-3);
}

TEST(SquareModel, SkipCountsOnlyTrueReversals) {
    Square::Model skipped = Make(" 3.0", " 25.0", " 15.0", true);
    skipped.SkipPeriods(10);
    Square::Model animated = Make(" 3.0", " 25.0", " 15.0", true);
    animated.Restart();
    animated.PrepareGo();
    for (int f = 0; f < 10 * animated.Timing.FramesPerPeriod; ++f) {
        for (int s = 0; s < animated.Timing.SubframesPerFrame; ++s) animated.AdvanceSubframe();
        animated.EndFrame();
    }
    EXPECT_EQ(skipped.OscCount, animated.OscCount);
    EXPECT_EQ(skipped.OscCount, 29.5);
}

// A desktop that writes decimals with a comma computes with the same numbers.
TEST(SquareModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameDefaultsInEveryLocale<Square::Model>([](const Square::Model& m) {
        return std::vector<double>{m.ExcitationPeriod,
                                   m.StiffnessCoef,
                                   m.RodAmplitude,
                                   m.InvQ,
                                   m.DampingCoef,
                                   m.SteadyAmplitude,
                                   m.SteadyStartAngle,
                                   m.Options.CustomMaxAngle,
                                   m.Options.CustomMaxAngVelocity};
    });
    const LocaleScope comma(LocaleScope::Russian);
    const auto m = AtDefaults<Square::Model>();
    EXPECT_EQ(m.ExcitationPeriodText, " 3,0");
    EXPECT_EQ(m.RodAmplitudeText, " 25,0");
}

} // namespace
