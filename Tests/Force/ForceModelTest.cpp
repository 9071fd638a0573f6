#include "Common/Core/ModelBasics.h"
#include "Force/VIRAR1.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Force::Model Make(const char* r, const char* rod, const char* q, bool friction, const char* angle = " 0.0",
                  const char* velocity = " 0.0") {
    Force::Model m;
    m.InitDefaults();
    m.ExcitationFrequencyText = r;
    m.RodAmplitudeText = rod;
    m.QualityText = q;
    m.FrictionOn = friction;
    m.InitAngleText = angle;
    m.InitVelocityText = velocity;
    m.RecomputeModel();
    return m;
}

void SetTiming(Force::Model& m) {
    const double r = m.ExcitationFrequency;
    m.SetViewTiming({.FramesPerPeriod = std::min(250, Core::RoundToInt(40 * (1 + 1 / r))),
                     .SubframesPerFrame = 4,
                     .StepsPerSubframe = 720});
}

struct Case {
    const char* R;
    const char* Rod;
    const char* Q;
};

constexpr Case SteadyCases[] = {{" 0.8", " 25.0", " 15.0"},
                                {" 0.1", " 170.0", " 0.1"},
                                {" 1.0", " 10.0", " 10.0"},
                                {" 3.0", " 90.0", " 300"},
                                {" 10.0", " 170.0", " 1.0"}};

// Started in the steady state the motion must stay on A sin(tau + delta).
TEST(ForceModel, SteadyStateIsExact) {
    for (const auto& c : SteadyCases) {
        Force::Model m = Make(c.R, c.Rod, c.Q, true);
        m.SetStartSteady(true);
        m.Restart();
        SetTiming(m);
        for (int f = 0; f < 10 * m.Timing.FramesPerPeriod; ++f) {
            for (int s = 0; s < m.Timing.SubframesPerFrame; ++s) m.AdvanceSubframe();
            m.EndFrame();
        }
        EXPECT_NEAR(m.Angle, m.SteadyAngleAt(0), 1e-5 * m.SteadyAmplitude) << c.R;
        EXPECT_NEAR(m.AngVelocity, m.SteadyVelocityAt(0), 1e-5 * m.SteadyAmplitude) << c.R;
    }
}

TEST(ForceModel, SteadyAmplitudeAndPhase) {
    const Force::Model d = Make(" 0.8", " 25.0", " 15.0", true);
    EXPECT_NEAR(d.SteadyAmplitudeDeg, 68.7, 0.05);
    EXPECT_NEAR(d.SteadyPhase, -0.147, 1e-3);
    const Force::Model res = Make(" 1.0", " 10.0", " 10.0", true);
    EXPECT_NEAR(res.SteadyAmplitudeDeg, 100, 1e-3);
    EXPECT_NEAR(res.SteadyPhase, -Core::Pi / 2, 1e-12);
    Force::Model unbounded = Make(" 1.0", " 25.0", " 15.0", false);
    unbounded.SetStartSteady(true);
    EXPECT_TRUE(unbounded.UnboundedResonance);
    EXPECT_FALSE(unbounded.StartSteady);
}

TEST(ForceModel, LookAheadMeetsTheLargestSwing) {
    // One natural period at a fast drive, one beat near resonance.
    EXPECT_NEAR(Make(" 30.0", " 0.0", " 15.0", false, " 0.0", " 1.0").MaxAngleDeg, 57.3, 0.2);
    EXPECT_GT(Make(" 0.99", " 2.0", " 300", true).MaxAngleDeg, 155);
}

TEST(ForceModel, SkipResolvesASlowDrive) {
    Force::Model m = Make(" 0.1", " 0.0", " 15.0", false, " 90.0");
    ASSERT_TRUE(m.SkipPeriods(200));
    EXPECT_NEAR(m.Angle * Core::DegPerRad, 90, 0.2);
}

TEST(ForceModel, NewModelsResetCountersAndRefuseWildSteadyStarts) {
    Force::Model m = Make(" 0.8", " 25.0", " 15.0", true);
    m.SkipPeriods(12);
    EXPECT_EQ(m.PeriodCount, 12);
    m.SetStartSteady(true);
    m.RodAmplitudeText = " 170.0";
    m.ExcitationFrequencyText = " 1.0";
    m.QualityText = " 300";
    m.RecomputeModel();
    EXPECT_FALSE(m.StartSteady);
    EXPECT_EQ(m.PeriodCount, 0);
    EXPECT_EQ(m.SavedPeriodCount, 0);
    EXPECT_EQ(m.OscCount, 0);
}

TEST(ForceModel, PoincareRingWrapsWithTheTime) {
    Force::Model m = Make(" 0.8", " 0.0", " 15.0", true);
    ASSERT_TRUE(m.SkipPeriods(1024));
    EXPECT_EQ(m.PeriodCount, 0);
    EXPECT_EQ(m.Poincare.Top, 1023);
    EXPECT_EQ(m.OscCount, 0); // at rest nothing reverses
}

TEST(ForceModel, BreakStopsTheSkipAtTheCheckpoint) {
    Force::Model m = Make(" 1.0", " 25.0", " 15.0", false);
    EXPECT_FALSE(m.SkipPeriods(200));
    EXPECT_TRUE(m.Broken);
    EXPECT_EQ(m.PeriodCount, 0);
    EXPECT_EQ(m.Angle, 0);
}

// A desktop that writes decimals with a comma computes with the same numbers: the drive frequency 0,8 is 0.8.
TEST(ForceModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameDefaultsInEveryLocale<Force::Model>([](const Force::Model& m) {
        return std::vector<double>{m.ExcitationFrequency,
                                   m.StiffnessCoef,
                                   m.RodAmplitude,
                                   m.InvQ,
                                   m.DampingCoef,
                                   m.SteadyAmplitude,
                                   m.SteadyPhase,
                                   m.RunMaxAngle,
                                   m.Options.CustomMaxAngle,
                                   m.Options.CustomMaxAngVelocity};
    });
    const LocaleScope comma(LocaleScope::German);
    const auto m = AtDefaults<Force::Model>();
    EXPECT_EQ(m.ExcitationFrequencyText, " 0,8");
    EXPECT_EQ(m.ExcitationFrequency, 0.8);
}

} // namespace
