#include "Common/Core/FreeOscillator.h"
#include "Common/Core/ModelBasics.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Lintum::Session Texts(const char* t, const char* depth, const char* q, bool friction, const char* angle = " 20.0",
                      const char* velocity = " 0.0") {
    Lintum::Session s;
    s.InitDefaults();
    s.ExcitationPeriodText = t;
    s.DepthText = depth;
    s.QualityText = q;
    s.FrictionOn = friction;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    return s;
}

Lintum::Model Make(const char* t, const char* depth, const char* q, bool friction, const char* angle = " 20.0",
                   const char* velocity = " 0.0") {
    Lintum::Model m;
    m.InitDefaults(Texts(t, depth, q, friction, angle, velocity));
    m.Restart();
    return m;
}

void AnimatePeriods(Lintum::Model& m, int periods) {
    for (int f = 0; f < periods * m.Timing().FramesPerPeriod; ++f) {
        for (int s = 0; s < m.Timing().SubframesPerFrame; ++s) m.AdvanceSubframe();
        m.EndFrame();
    }
}

// The monodromy matrix of (phi, L) from the animation's own steps, started from the two unit states.
Core::Matrix2 Monodromy(const Lintum::Session& session, const Lintum::Model& model) {
    Core::Matrix2 p;
    for (int column = 0; column < 2; ++column) {
        Lintum::Session s = session;
        Lintum::Model m = model;
        s.InitAngleText = column == 0 ? " 57.29577951308232" : " 0.0";
        s.InitVelocityText = column == 0 ? " 0.0" : PointText(m.ExcitationFrequency());
        m.Apply(s);
        m.Restart();
        AnimatePeriods(m, 1);
        (column == 0 ? p.A11 : p.A12) = m.Motion().Angle;
        (column == 0 ? p.A21 : p.A22) = m.AngMomentum();
    }
    return p;
}

struct Case {
    const char* T;
    const char* Depth;
    const char* Q;
    bool Friction;
};

constexpr Case Cases[] = {{" 0.5", " 25.0", " 15.0", true},  {" 0.1", " 80.0", " 0.2", true},
                          {" 10.0", " 80.0", " 300", true},  {" 5.0", " 80.0", " 0.2", true},
                          {" 0.5", " 40.0", " 15.0", false}, {" 3.0", " 10.0", " 1.0", true}};

// Liouville: the flow of (phi, L) shrinks areas by exp of the integrated divergence -(T/Q)/u^2, and
// the integral of 1/(1 + m sin tau)^2 over a period is 2 pi / (1 - m^2)^(3/2).
TEST(LintumModel, MonodromyHasTheLiouvilleDeterminant) {
    for (const auto& c : Cases) {
        const Lintum::Model m = Make(c.T, c.Depth, c.Q, c.Friction);
        const Core::Matrix2 p = Monodromy(Texts(c.T, c.Depth, c.Q, c.Friction), m);
        const double det = p.A11 * p.A22 - p.A12 * p.A21;
        const double expected = std::exp(-m.DampingCoef() * Core::TwoPi / std::pow(1 - m.Depth() * m.Depth(), 1.5));
        EXPECT_NEAR(det, expected, 1e-6 * std::max(1.0, expected)) << c.T << " " << c.Depth;
    }
}

TEST(LintumModel, WithoutModulationItIsTheDampedOscillator) {
    for (const char* t : {" 0.1", " 1.0", " 10.0"}) {
        Lintum::Model m = Make(t, " 0.0", " 15.0", true, " 20.0", " 0.5");
        AnimatePeriods(m, 10);
        const Core::Matrix2 f = Core::FreeOscillatorFlow(m.StiffnessCoef(), m.DampingCoef(), 10 * Core::TwoPi);
        const double peak = std::hypot(m.InitAngle(), m.InitAngVelocity() / m.ExcitationPeriod());
        EXPECT_NEAR(m.Motion().Angle, f.A11 * m.InitAngle() + f.A12 * m.InitAngVelocity(), 1e-5 * peak) << t;
    }
}

TEST(LintumModel, StrongDampingDecaysInEveryRun) {
    Lintum::Model m = Make(" 5.0", " 80.0", " 0.2", true, " 30.0", " 0.4");
    ASSERT_TRUE(m.SkipPeriods(200));
    EXPECT_LT(std::fabs(m.Motion().Angle), m.InitAngle());
    m.LookAhead(50);
    EXPECT_TRUE(std::isfinite(m.LastMaxima().Angle));
    EXPECT_LE(m.LastMaxima().Angle, float(m.InitAngle()) + 1e-6F);
}

TEST(LintumModel, LookAheadStartsFromTheCheckpointMomentum) {
    Lintum::Model m = Make(" 0.48", " 15.0", " 12.0", true, " 30.0", " 0.4");
    m.LookAhead(3);
    const float clean = m.LastMaxima().Energy;
    for (int i = 0; i < 60; ++i) m.AdvanceSubframe(); // a quarter period on: the momentum is far from the checkpoint's
    ASSERT_GT(std::fabs(m.AngMomentum() - m.Motion().SavedAngVelocity), 0.1);
    m.LookAhead(3);
    EXPECT_FLOAT_EQ(m.LastMaxima().Energy, clean);
    EXPECT_EQ(m.AngMomentum(), m.Motion().SavedAngVelocity);
}

// Every view and the tutorial rely on the model for this: a start from rest shows its deflection at once.
TEST(LintumModel, ARestartFromRestNotesTheDeflectionAsATurningAngle) {
    Lintum::Model m = Make(" 1.0", " 25.0", " 15.0", true, " 20.0", " 0.0");
    ASSERT_TRUE(m.SkipPeriods(3));
    m.Restart();
    EXPECT_TRUE(m.Motion().Turning.HavePositive);
    EXPECT_FALSE(m.Motion().Turning.HaveNegative);
    EXPECT_EQ(m.Motion().Turning.Positive, m.InitAngle());
    Lintum::Model moving = Make(" 1.0", " 25.0", " 15.0", true, " 20.0", " 0.4");
    moving.Restart();
    EXPECT_FALSE(moving.Motion().Turning.HavePositive || moving.Motion().Turning.HaveNegative);
}

TEST(LintumModel, RingAndCountersStartAfresh) {
    Lintum::Model m = Make(" 1.0", " 25.0", " 15.0", true); // off resonance: the motion decays
    ASSERT_TRUE(m.SkipPeriods(511));
    EXPECT_EQ(m.Poincare().Top, 511);
    m.SkipPeriods(1);
    EXPECT_EQ(m.Poincare().Index, 0);
    m.Apply(Texts(" 1.0", " 25.0", " 15.0", true));
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_EQ(m.Motion().SavedPeriodCount, 0);
    EXPECT_EQ(m.Poincare().Top, 0);
}

// A desktop that writes decimals with a comma computes with the same numbers.
TEST(LintumModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameInEveryLocale([] {
        Lintum::Session s;
        s.InitDefaults();
        Lintum::Model m;
        m.InitDefaults(s);
        return std::vector<double>{m.Depth(),           m.ExcitationPeriod(),     m.InvQ(),
                                   m.DampingCoef(),     m.StiffnessCoef(),        m.InitAngle(),
                                   m.InitAngVelocity(), s.Options.CustomMaxAngle, s.Options.CustomMaxAngVelocity};
    });
    const LocaleScope comma(LocaleScope::Russian);
    Lintum::Session s;
    s.InitDefaults();
    Lintum::Model m;
    m.InitDefaults(s);
    EXPECT_EQ(s.ExcitationPeriodText, " 0,5");
    EXPECT_EQ(m.ExcitationPeriod(), 0.5);
}

} // namespace
