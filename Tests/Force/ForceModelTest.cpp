#include "Common/Core/ModelBasics.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"
#include "Tests/Lab/SessionDefaults.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Defaults = LabTest::SessionAndModel<Force::Session, Force::Model>;

Defaults MakeWith(const char* r, const char* rod, const char* q, bool friction, const char* angle = " 0.0",
                  const char* velocity = " 0.0") {
    Defaults d;
    Force::Session& s = d.S;
    s.ExcitationFrequencyText = r;
    s.RodAmplitudeText = rod;
    s.QualityText = q;
    s.FrictionOn = friction;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    d.M.Apply(s);
    return d;
}

Force::Model Make(const char* r, const char* rod, const char* q, bool friction, const char* angle = " 0.0",
                  const char* velocity = " 0.0") {
    return MakeWith(r, rod, q, friction, angle, velocity).M;
}

void SetTiming(Force::Model& m) {
    const double r = m.Values().ExcitationFrequency;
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
        for (int f = 0; f < 10 * m.Values().Timing.FramesPerPeriod; ++f) {
            for (int s = 0; s < m.Values().Timing.SubframesPerFrame; ++s) m.AdvanceSubframe();
            m.EndFrame();
        }
        EXPECT_NEAR(m.Motion().Angle, m.SteadyAngleAt(0), 1e-5 * m.Values().SteadyAmplitude) << c.R;
        EXPECT_NEAR(m.Motion().AngVelocity, m.SteadyVelocityAt(0), 1e-5 * m.Values().SteadyAmplitude) << c.R;
    }
}

TEST(ForceModel, SteadyAmplitudeAndPhase) {
    const Force::Model d = Make(" 0.8", " 25.0", " 15.0", true);
    EXPECT_NEAR(d.Values().SteadyAmplitudeDeg, 68.7, 0.05);
    EXPECT_NEAR(d.Values().SteadyPhase, -0.147, 1e-3);
    const Force::Model res = Make(" 1.0", " 10.0", " 10.0", true);
    EXPECT_NEAR(res.Values().SteadyAmplitudeDeg, 100, 1e-3);
    EXPECT_NEAR(res.Values().SteadyPhase, -Core::Pi / 2, 1e-12);
    Force::Model unbounded = Make(" 1.0", " 25.0", " 15.0", false);
    unbounded.SetStartSteady(true);
    EXPECT_TRUE(unbounded.Values().UnboundedResonance);
    EXPECT_FALSE(unbounded.Values().StartSteady);
}

TEST(ForceModel, LookAheadMeetsTheLargestSwing) {
    // One natural period at a fast drive, one beat near resonance.
    EXPECT_NEAR(Make(" 30.0", " 0.0", " 15.0", false, " 0.0", " 1.0").Values().MaxAngleDeg, 57.3, 0.2);
    EXPECT_GT(Make(" 0.99", " 2.0", " 300", true).Values().MaxAngleDeg, 155);
}

TEST(ForceModel, SkipResolvesASlowDrive) {
    Force::Model m = Make(" 0.1", " 0.0", " 15.0", false, " 90.0");
    ASSERT_TRUE(m.SkipPeriods(200));
    EXPECT_NEAR(m.Motion().Angle * Core::DegPerRad, 90, 0.2);
}

TEST(ForceModel, NewModelsResetCountersAndRefuseWildSteadyStarts) {
    Defaults d = MakeWith(" 0.8", " 25.0", " 15.0", true);
    Force::Model& m = d.M;
    m.SkipPeriods(12);
    EXPECT_EQ(m.Motion().PeriodCount, 12);
    m.SetStartSteady(true);
    d.S.RodAmplitudeText = " 170.0";
    d.S.ExcitationFrequencyText = " 1.0";
    d.S.QualityText = " 300";
    m.Apply(d.S);
    EXPECT_FALSE(m.Values().StartSteady);
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_EQ(m.Motion().SavedPeriodCount, 0);
    EXPECT_EQ(m.Motion().OscCount, 0);
}

TEST(ForceModel, PoincareRingWrapsWithTheTime) {
    Force::Model m = Make(" 0.8", " 0.0", " 15.0", true);
    ASSERT_TRUE(m.SkipPeriods(1024));
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_EQ(m.Sections().Top, 1023);
    EXPECT_EQ(m.Motion().OscCount, 0); // at rest nothing reverses
}

TEST(ForceModel, BreakStopsTheSkipAtTheCheckpoint) {
    Force::Model m = Make(" 1.0", " 25.0", " 15.0", false);
    EXPECT_FALSE(m.SkipPeriods(200));
    EXPECT_TRUE(m.Values().Broken);
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_EQ(m.Motion().Angle, 0);
}

// A desktop that writes decimals with a comma computes with the same numbers: the drive frequency 0,8 is 0.8.
TEST(ForceModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameInEveryLocale([] {
        const Defaults d;
        const Force::Model& m = d.M;
        const Force::Session& s = d.S;
        return std::vector<double>{
            m.Values().ExcitationFrequency, m.Values().StiffnessCoef,      m.Values().RodAmplitude, m.Values().InvQ,
            m.Values().DampingCoef,         m.Values().SteadyAmplitude,    m.Values().SteadyPhase,  m.Ahead().Angle,
            s.Options.CustomMaxAngle,       s.Options.CustomMaxAngVelocity};
    });
    const LocaleScope comma(LocaleScope::German);
    const Defaults d;
    EXPECT_EQ(d.S.ExcitationFrequencyText, " 0,8");
    EXPECT_EQ(d.M.Values().ExcitationFrequency, 0.8);
}

} // namespace
