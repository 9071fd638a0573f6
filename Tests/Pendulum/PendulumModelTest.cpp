#include "Common/Core/ModelBasics.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"
#include "Tests/LocaleScope.h"
#include "Tests/Pendulum/Elliptic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Pendulum::Session SessionOf(const char* q, const char* angle, const char* velocity, bool friction) {
    Pendulum::Session s;
    s.InitDefaults();
    s.QualityText = q;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    s.FrictionOn = friction;
    return s;
}

Pendulum::Model Make(const char* q, const char* angle, const char* velocity, bool friction) {
    Pendulum::Model m;
    m.InitDefaults(SessionOf(q, angle, velocity, friction));
    m.Restart();
    return m;
}

// The model at the program's defaults.
Pendulum::Model AtDefaults() {
    Pendulum::Session s;
    s.InitDefaults();
    Pendulum::Model m;
    m.InitDefaults(s);
    return m;
}

using PendulumTest::EllipticK;

TEST(PendulumModel, PeriodIsTheEllipticIntegral) {
    for (double amplitude : {1.0, 45.0, 90.0, 150.0, 179.0}) {
        Pendulum::Model m = Make(" 18.12", PointText(amplitude).c_str(), " 0.0", false);
        // Half a period later the velocity reverses: time it by the view's steps.
        double t = 0;
        while (!m.Motion().Turning.HaveNegative && t < 200) {
            m.AdvanceSubframe();
            t += m.Timing().StepsPerSubframe * m.ViewStep().Step;
        }
        const double half = 2 * EllipticK(std::sin(amplitude * Core::RadPerDeg / 2));
        EXPECT_NEAR(t, half, 2 * m.Timing().StepsPerSubframe * m.ViewStep().Step) << amplitude;
        EXPECT_NEAR(m.Motion().Turning.Negative, -amplitude * Core::RadPerDeg, 1e-5 * amplitude * Core::RadPerDeg);
    }
}

TEST(PendulumModel, EnergyIsConservedWithoutFriction) {
    for (const char* velocity : {" 0.5", " 1.99", " 2.01", " 6.0", " 30.0"}) {
        Pendulum::Model m = Make(" 18.12", " 0.0", velocity, false);
        const double e0 = Pendulum::Model::EnergyMeasure(m.Motion().Angle, m.Motion().AngVelocity);
        for (int f = 0; f < 10 * m.Timing().FramesPerPeriod; ++f) {
            for (int s = 0; s < m.Timing().SubframesPerFrame; ++s) m.AdvanceSubframe();
            m.EndFrame();
        }
        EXPECT_NEAR(Pendulum::Model::EnergyMeasure(m.Motion().Angle, m.Motion().AngVelocity), e0, 1e-5 * e0)
            << velocity;
        EXPECT_LE(std::fabs(m.Motion().Angle), Core::Pi);
    }
}

TEST(PendulumModel, FastRevolutionsAreAllCounted) {
    // Without friction a revolution at speed 30 takes about 2 pi / 30: count them from the unwrapped angle.
    Pendulum::Model m = Make(" 18.12", " 0.0", " 30.0", false);
    double unwrapped = 0, x = 0, v = 30;
    for (int p = 0; p < 10; ++p)
        for (int i = 0; i < Pendulum::CoarseStepsPerPeriod; ++i) m.StepCoarse(unwrapped, v), (void)x;
    m.SkipPeriods(10);
    EXPECT_EQ(m.Motion().RevolutionCount, std::llround(std::floor((unwrapped + Core::Pi) / Core::TwoPi)));
    double angle = 7 * Core::TwoPi + 0.5;
    EXPECT_EQ(Pendulum::Model::Wrap(angle), 7);
    EXPECT_NEAR(angle, 0.5, 1e-12);
}

TEST(PendulumModel, MaximaFromTheTrialAndNearTheSeparatrix) {
    EXPECT_FLOAT_EQ(Make(" 18.12", " 0.0", " 2.5", true).Values().MaxAngleDeg, 180);
    const Pendulum::Model top = Make(" 18.12", " 180.0", " 0.0", true);
    EXPECT_FALSE(top.Values().MaxByTrial);
    EXPECT_FLOAT_EQ(top.Values().MaxAngVelocity, 2);
    const Pendulum::Model separatrix = Make(" 40", " 0.0", " 2.0", true);
    EXPECT_FALSE(separatrix.Values().MaxByTrial);
    EXPECT_FLOAT_EQ(separatrix.Values().MaxAngleDeg, 180);
    EXPECT_NEAR(separatrix.Values().MaxDeflectionDeg, 155, 2);
    EXPECT_NEAR(Make(" 18.12", " 171.0", " 0.0", false).Values().MaxDeflectionDeg, 171, 0.01);
    EXPECT_TRUE(Make(" 25", " 0.0", " 2.0", true).Values().MaxByTrial);
    EXPECT_LT(Make(" 18.12", " -150.0", " 0.0", true).Values().MaxAngleDeg, -149.9);
}

// The trial is prolonged only while the peak speed rises; a period that merely repeats the swing on the other side
// leaves the maxima of the first swing.
TEST(PendulumModel, AProlongedTrialKeepsTheMaximaOfTheTwoPeriodsUnlessTheSpeedRose) {
    const double amplitude = std::acos(1 - 1.5 * 1.5 / 2) * Core::DegPerRad; // 97.18 degrees
    const Pendulum::Model m = Make(" 18.12", " 0.0", " 1.5", false);
    EXPECT_NEAR(m.Values().MaxDeflectionDeg, amplitude, 0.01);
    EXPECT_NEAR(m.Values().MaxAngleDeg, amplitude, 0.01);
}

TEST(PendulumModel, TrialWaitsForASlowStartNearTheTop) {
    EXPECT_NEAR(std::fabs(Make(" 18.12", " 179.9", " 0.0", true).Values().MaxAngVelocity), 1.89, 0.02);
    EXPECT_NEAR(Make(" 0.5", " 179.9", " 0.0", true).Values().MaxAngVelocity, -0.49, 0.02);
}

// Every window restarts the pendulum through the model: a start from rest begins at an extreme, noted as its first
// turning angle; a start with a push notes none until the velocity reverses.
TEST(PendulumModel, ARestartFromRestNotesItsTurningAngle) {
    Pendulum::Model rest = Make(" 18.12", " -120.0", " 0.0", true);
    EXPECT_TRUE(rest.Motion().Turning.HaveNegative);
    EXPECT_DOUBLE_EQ(rest.Motion().Turning.Negative, -120 * Core::RadPerDeg);
    EXPECT_FALSE(rest.Motion().Turning.HavePositive);
    const Pendulum::Model pushed = Make(" 18.12", " 30.0", " 1.0", true);
    EXPECT_FALSE(pushed.Motion().Turning.HavePositive);
    EXPECT_FALSE(pushed.Motion().Turning.HaveNegative);
}

TEST(PendulumModel, RecomputeModelResetsTimeAndCounters) {
    Pendulum::Model m = Make(" 18.12", " 0.0", " 2.5", true);
    m.SkipPeriods(3);
    EXPECT_EQ(m.Motion().PeriodCount, 3);
    EXPECT_GT(m.Motion().RevolutionCount, 0);
    m.Apply(SessionOf(" 18.12", " 0.0", " 2.5", true));
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_EQ(m.Motion().SavedRevolutionCount, 0);
    EXPECT_EQ(m.ElapsedTime(), 0);
}

// An example loaded in a plot view takes the new parameters with the pendulum left where it was shown, with the
// counters at zero; the restart that follows glides it to the new start.
TEST(PendulumModel, ParametersTakenHeldLeaveThePendulumWhereItIsShownUntilTheRestart) {
    Pendulum::Model m = Make(" 18.12", " 30.0", " 0.0", true);
    m.SkipPeriods(2);
    for (int i = 0; i < 7; ++i) m.AdvanceSubframe();
    const double shown = m.Motion().Angle;
    ASSERT_NE(shown, 30 * Core::RadPerDeg);
    m.ApplyHeld(SessionOf(" 25.0", " 90.0", " 0.0", false));
    EXPECT_EQ(m.Motion().Angle, shown);
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_DOUBLE_EQ(m.Values().InitAngle, 90 * Core::RadPerDeg);
    EXPECT_FALSE(m.Values().FrictionOn);
    m.Restart();
    EXPECT_DOUBLE_EQ(m.Motion().Angle, 90 * Core::RadPerDeg);
}

// A desktop that writes decimals with a comma computes with the same numbers: the start speed 2,5 is 2.5, so the
// pendulum revolves there too.
TEST(PendulumModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameInEveryLocale([] {
        const Pendulum::ModelValues m = AtDefaults().Values();
        return std::vector<double>{
            m.InvQ, m.DampingCoef, m.InitAngle, m.InitAngVelocity, AtDefaults().Scales().AngVelocity, m.MaxAngleDeg};
    });
    const LocaleScope comma(LocaleScope::German);
    Pendulum::Session s;
    s.InitDefaults();
    EXPECT_EQ(s.InitVelocityText, " 2,5");
    EXPECT_EQ(AtDefaults().Values().InitAngVelocity, 2.5);
}

} // namespace
