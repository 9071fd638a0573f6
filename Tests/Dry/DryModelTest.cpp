#include "Common/Core/ModelBasics.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

Dry::Session SessionFor(const char* deadZone, const char* angle, const char* velocity, bool viscous,
                        const char* q = " 18.12") {
    Dry::Session s;
    s.InitDefaults();
    s.DeadZoneText = deadZone;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    s.QualityText = q;
    s.FrictionOn = viscous;
    return s;
}

Dry::Model Make(const char* deadZone, const char* angle, const char* velocity, bool viscous, const char* q = " 18.12") {
    Dry::Model m;
    m.Apply(SessionFor(deadZone, angle, velocity, viscous, q));
    m.Restart();
    return m;
}

// Animates at the view's default speed until the rotor rests; returns the turning angles in degrees.
std::vector<double> RunToRest(Dry::Model& m, int maxFrames = 100000) {
    std::vector<double> turns;
    for (int f = 0; f < maxFrames && !m.Stopped(); ++f) {
        for (int s = 0; s < m.Timing().SubframesPerFrame; ++s) {
            const auto before = m.Motion().Turning;
            m.AdvanceSubframe();
            if (m.Motion().Turning.HavePositive &&
                (m.Motion().Turning.Positive != before.Positive || !before.HavePositive))
                turns.push_back(m.Motion().Turning.Positive * Core::DegPerRad);
            if (m.Motion().Turning.HaveNegative &&
                (m.Motion().Turning.Negative != before.Negative || !before.HaveNegative))
                turns.push_back(m.Motion().Turning.Negative * Core::DegPerRad);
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
        EXPECT_TRUE(m.Stopped());
    }
}

TEST(DryModel, SkipComesToTheSameRestAsTheAnimation) {
    Dry::Model animated = Make(" 40.0", " 55.0", " 0.0", true);
    RunToRest(animated);
    EXPECT_NEAR(animated.Motion().Angle * Core::DegPerRad, 26.2, 0.1);
    Dry::Model skipped = Make(" 40.0", " 55.0", " 0.0", true);
    skipped.SkipPeriods(36);
    EXPECT_NEAR(skipped.Motion().Angle * Core::DegPerRad, animated.Motion().Angle * Core::DegPerRad, 0.05);
    EXPECT_EQ(skipped.Motion().AngVelocity, 0);
}

TEST(DryModel, StartAtRestInsideTheDeadZoneNeverMoves) {
    Dry::Model m = Make(" 15.0", " 10.0", " 0.0", false);
    EXPECT_NEAR(m.MaxAngleDeg(), 10, 1e-5);
    m.SkipPeriods(4);
    EXPECT_NEAR(m.Motion().Angle * Core::DegPerRad, 10, 1e-12);
    m.AdvanceSubframe();
    EXPECT_TRUE(m.Stopped());
}

// A restart at rest shows the initial deflection as a turning angle on its own side; zero counts as positive.
TEST(DryModel, ARestartAtRestShowsTheDeflectionOnItsSide) {
    struct Case {
        const char* Angle;
        bool Positive;
    };
    for (const Case c : {Case{" 0.0", true}, Case{" 10.0", true}, Case{" -10.0", false}}) {
        const Dry::Model m = Make(" 15.0", c.Angle, " 0.0", false);
        EXPECT_EQ(m.Motion().Turning.HavePositive, c.Positive) << c.Angle;
        EXPECT_EQ(m.Motion().Turning.HaveNegative, !c.Positive) << c.Angle;
    }
}

TEST(DryModel, WithoutDeadZoneItIsTheTorsionPendulum) {
    Dry::Model m = Make(" 0.0", " 100.0", " 0.0", true);
    m.SkipPeriods(3);
    EXPECT_NEAR(m.Motion().Angle, 100 * Core::RadPerDeg * std::exp(-3 * Core::Pi / 18.12) * 1, 2e-3);
    EXPECT_FALSE(m.Stopped()); // the skip ends in motion: the coarse steps never stopped
}

TEST(DryModel, LookAheadLeavesTheStateAtItsEnd) {
    Dry::Model m = Make(" 15.0", " 155.0", " 0.0", false);
    m.LookAhead(1);
    EXPECT_NEAR(m.Motion().Angle * Core::DegPerRad, 95, 0.1);
    m.Apply(SessionFor(" 15.0", " 155.0", " 0.0", false));
    EXPECT_NEAR(m.Motion().Angle * Core::DegPerRad, 155, 1e-12);
}

// A desktop that writes decimals with a comma computes with the same numbers.
TEST(DryModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameInEveryLocale([] {
        const auto m = AtDefaults<Dry::Model>();
        return std::vector<double>{m.DeadZone(),        m.InvQ(),
                                   m.DampingCoef(),     m.InitAngle(),
                                   m.InitAngVelocity(), AtDefaults<Dry::Session>().Options.CustomMaxAngle};
    });
    const LocaleScope comma(LocaleScope::German);
    EXPECT_EQ(AtDefaults<Dry::Session>().DeadZoneText, " 15,0");
    EXPECT_EQ(AtDefaults<Dry::Model>().DeadZone(), 15 * Core::RadPerDeg);
}

} // namespace
