#include "Common/Core/ModelBasics.h"
#include "Dry/ZOD1.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

Dry::Model Make(const char* deadZone, const char* angle, const char* velocity, bool viscous, const char* q = " 18.12") {
    Dry::Model m;
    m.InitDefaults();
    m.DeadZoneText = deadZone;
    m.InitAngleText = angle;
    m.InitVelocityText = velocity;
    m.QualityText = q;
    m.FrictionOn = viscous;
    m.RecomputeModel();
    m.Restart();
    return m;
}

// Animates at the view's default speed until the rotor rests; returns the turning angles in degrees.
std::vector<double> RunToRest(Dry::Model& m, int maxFrames = 100000) {
    std::vector<double> turns;
    for (int f = 0; f < maxFrames && !m.Stopped; ++f) {
        for (int s = 0; s < m.Timing.SubframesPerFrame; ++s) {
            const auto before = m.Turning;
            m.AdvanceSubframe();
            if (m.Turning.HavePositive && (m.Turning.Positive != before.Positive || !before.HavePositive))
                turns.push_back(m.Turning.Positive * Core::DegPerRad);
            if (m.Turning.HaveNegative && (m.Turning.Negative != before.Negative || !before.HaveNegative))
                turns.push_back(m.Turning.Negative * Core::DegPerRad);
        }
        m.EndFrame();
    }
    return turns;
}

// Without viscous friction each half swing is a harmonic half cycle about +Delta or -Delta, so the amplitude falls
// by exactly 2 Delta per half cycle; the rotor rests at the first turning point inside the dead zone.
TEST(DryModel, TurningAnglesFallByTwiceTheDeadZone) {
    struct Case {
        const char* DeadZone;
        const char* Angle;
        std::vector<double> Turns;
    };
    const Case cases[] = {{" 15.0", " 155.0", {-125, 95, -65, 35, -5}},
                          {" 40.0", " -300.0", {220, -140, 60, 20}},
                          {" 1.0", " 3.5", {-1.5, -0.5}}};
    for (const auto& c : cases) {
        Dry::Model m = Make(c.DeadZone, c.Angle, " 0.0", false);
        const std::vector<double> turns = RunToRest(m);
        ASSERT_EQ(turns.size(), c.Turns.size()) << c.Angle;
        for (std::size_t i = 0; i < turns.size(); ++i)
            EXPECT_NEAR(turns[i], c.Turns[i], 1e-3 * std::fabs(PointNumber(c.Angle))) << c.Angle << " " << i;
        EXPECT_TRUE(m.Stopped);
    }
}

TEST(DryModel, SkipComesToTheSameRestAsTheAnimation) {
    Dry::Model animated = Make(" 40.0", " 55.0", " 0.0", true);
    RunToRest(animated);
    EXPECT_NEAR(animated.Angle * Core::DegPerRad, 26.2, 0.1);
    Dry::Model skipped = Make(" 40.0", " 55.0", " 0.0", true);
    skipped.SkipPeriods(36);
    EXPECT_NEAR(skipped.Angle * Core::DegPerRad, animated.Angle * Core::DegPerRad, 0.05);
    EXPECT_EQ(skipped.AngVelocity, 0);
}

TEST(DryModel, StartAtRestInsideTheDeadZoneNeverMoves) {
    Dry::Model m = Make(" 15.0", " 10.0", " 0.0", false);
    EXPECT_NEAR(m.MaxAngleDeg, 10, 1e-5);
    m.SkipPeriods(4);
    EXPECT_NEAR(m.Angle * Core::DegPerRad, 10, 1e-12);
    m.AdvanceSubframe();
    EXPECT_TRUE(m.Stopped);
}

// A restart at rest shows the initial deflection as a turning angle on its own side; zero counts as positive.
TEST(DryModel, ARestartAtRestShowsTheDeflectionOnItsSide) {
    struct Case {
        const char* Angle;
        bool Positive;
    };
    for (const Case c : {Case{" 0.0", true}, Case{" 10.0", true}, Case{" -10.0", false}}) {
        const Dry::Model m = Make(" 15.0", c.Angle, " 0.0", false);
        EXPECT_EQ(m.Turning.HavePositive, c.Positive) << c.Angle;
        EXPECT_EQ(m.Turning.HaveNegative, !c.Positive) << c.Angle;
    }
}

TEST(DryModel, WithoutDeadZoneItIsTheTorsionPendulum) {
    Dry::Model m = Make(" 0.0", " 100.0", " 0.0", true);
    m.SkipPeriods(3);
    EXPECT_NEAR(m.Angle, 100 * Core::RadPerDeg * std::exp(-3 * Core::Pi / 18.12) * 1, 2e-3);
    EXPECT_FALSE(m.CoarseStopped);
}

TEST(DryModel, LookAheadLeavesTheStateAtItsEnd) {
    Dry::Model m = Make(" 15.0", " 155.0", " 0.0", false);
    m.PrecomputeMaxima(1);
    EXPECT_NEAR(m.Angle * Core::DegPerRad, 95, 0.1);
    m.RecomputeModel();
    EXPECT_NEAR(m.Angle * Core::DegPerRad, 155, 1e-12);
}

// A desktop that writes decimals with a comma computes with the same numbers.
TEST(DryModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameDefaultsInEveryLocale<Dry::Model>([](const Dry::Model& m) {
        return std::vector<double>{
            m.DeadZone, m.InvQ, m.DampingCoef, m.InitAngle, m.InitAngVelocity, m.Options.CustomMaxAngle};
    });
    const LocaleScope comma(LocaleScope::German);
    const auto m = AtDefaults<Dry::Model>();
    EXPECT_EQ(m.DeadZoneText, " 15,0");
    EXPECT_EQ(m.DeadZone, 15 * Core::RadPerDeg);
}

} // namespace
