#include "Common/Core/FreeOscillator.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Gorvel::Model Make(const char* t, const char* depth, const char* q, bool friction, const char* angle = " 20.0",
                   const char* velocity = " 0.0") {
    Gorvel::Session s;
    s.InitDefaults();
    s.ExcitationPeriodText = t;
    s.DepthText = depth;
    s.QualityText = q;
    s.FrictionOn = friction;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    Gorvel::Model m;
    m.InitDefaults(s);
    m.Restart();
    return m;
}

// One period exactly: a free damped half period with each inertia, and the jumps of the velocity between them.
Core::Matrix2 Monodromy(const Gorvel::Model& m) {
    const double out = m.Values().InvOnePlusDepth, in = m.Values().InvOneMinusDepth;
    const Core::Matrix2 large = Core::FreeOscillatorFlow(m.StiffnessCoef() * out, m.DampingCoef() * out, Core::Pi);
    const Core::Matrix2 small = Core::FreeOscillatorFlow(m.StiffnessCoef() * in, m.DampingCoef() * in, Core::Pi);
    const Core::Matrix2 goIn{1, 0, 0, in / out}, goOut{1, 0, 0, out / in};
    return goOut * small * goIn * large;
}

struct Case {
    const char* T;
    const char* Depth;
    const char* Q;
    bool Friction;
};

constexpr Case Cases[] = {{" 0.5", " 25.0", " 15.0", true},  {" 0.01", " 80.0", " 0.2", true},
                          {" 3.0", " 80.0", " 300", true},   {" 1.0", " 0.0", " 15.0", false},
                          {" 0.5", " 40.0", " 15.0", false}, {" 3.0", " 10.0", " 0.2", true}};

TEST(GorvelModel, AnimationFollowsTheExactMonodromy) {
    for (const auto& c : Cases) {
        Gorvel::Model m = Make(c.T, c.Depth, c.Q, c.Friction, " 20.0", " 0.3");
        const Core::Matrix2 p = Monodromy(m);
        double x = m.InitAngle(), v = m.InitAngVelocity(), peak = std::hypot(x, v);
        for (int i = 0; i < 10; ++i) {
            const double nx = p.A11 * x + p.A12 * v;
            v = p.A21 * x + p.A22 * v;
            x = nx;
            peak = std::max(peak, std::hypot(x, v));
        }
        for (int f = 0; f < 10 * m.Timing().FramesPerPeriod; ++f) {
            for (int s = 0; s < m.Timing().SubframesPerFrame; ++s) m.AdvanceSubframe();
            m.EndFrame();
        }
        EXPECT_NEAR(m.Motion().Angle, x, 1e-5 * peak) << c.T << " " << c.Depth;
        EXPECT_NEAR(m.Motion().AngVelocity, v, 1e-5 * peak) << c.T << " " << c.Depth;
        EXPECT_EQ(m.Records().Index, 10);
    }
}

TEST(GorvelModel, SkipFollowsTheMonodromyAndStopsAtTheBreak) {
    Gorvel::Model m = Make(" 0.5", " 25.0", " 15.0", true);
    const Core::Matrix2 p = Monodromy(m);
    ASSERT_TRUE(m.SkipPeriods(1));
    EXPECT_NEAR(m.Motion().Angle, p.A11 * m.InitAngle(), 1e-4 * m.InitAngle());
    EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Large);
    // Parametric resonance without friction: the first instability interval.
    Gorvel::Model resonant = Make(" 0.5", " 40.0", " 15.0", false);
    ASSERT_GT(std::fabs(Monodromy(resonant).Trace()), 2);
    EXPECT_FALSE(resonant.SkipPeriods(200));
    EXPECT_TRUE(resonant.Broken());
    EXPECT_LE(std::fabs(resonant.Motion().Angle), 6);
}

TEST(GorvelModel, VelocityJumpsOnlyWhenTheInertiaChanges) {
    Gorvel::Model m = Make(" 0.5", " 25.0", " 15.0", true, " 20.0", " 1.0");
    m.ToggleInertia(); // weights in by hand, early in the period
    const double afterHand = m.Motion().AngVelocity;
    EXPECT_NEAR(afterHand, m.InitAngVelocity() * 1.25 / 0.75, 1e-12);
    for (int f = 0; f < m.Timing().FramesPerPeriod / 2; ++f) m.EndFrame(false); // the timed mid-period switch
    EXPECT_EQ(m.Motion().AngVelocity, afterHand);
    EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Small);
}

// Every view and the tutorial rely on the model for this: a start from rest shows its deflection on its side at once.
TEST(GorvelModel, ARestartFromRestNotesTheDeflectionAsATurningAngle) {
    for (const char* angle : {" 20.0", " -20.0"}) {
        Gorvel::Model m = Make(" 0.5", " 25.0", " 15.0", true, angle);
        ASSERT_TRUE(m.SkipPeriods(3));
        m.Restart();
        const Core::TurningAngles& t = m.Motion().Turning;
        EXPECT_EQ(angle[1] == '-' ? t.HaveNegative : t.HavePositive, true) << angle;
        EXPECT_EQ(angle[1] == '-' ? t.HavePositive : t.HaveNegative, false) << angle;
        EXPECT_EQ(angle[1] == '-' ? t.Negative : t.Positive, m.InitAngle()) << angle;
    }
    Gorvel::Model moving = Make(" 0.5", " 25.0", " 15.0", true, " 20.0", " 0.3");
    moving.Restart();
    EXPECT_FALSE(moving.Motion().Turning.HavePositive || moving.Motion().Turning.HaveNegative);
}

// The spectrum's replay counts its frames and periods and leaves the records and the checkpoint alone; a resume can
// keep the weights in where they were at the period start, with the velocity kept there.
TEST(GorvelModel, AReplayCountsWithoutRecordsAndAResumeKeepsTheWeightsItIsGiven) {
    Gorvel::Model m = Make(" 0.5", " 25.0", " 15.0", true, " 20.0", " 1.0");
    m.StartReplay(0.3, -0.2);
    EXPECT_EQ(m.Motion().Angle, 0.3);
    EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Large);
    int periods = 0;
    for (int f = 0; f < 2 * m.Timing().FramesPerPeriod; ++f) periods += m.EndReplayFrame() ? 1 : 0;
    EXPECT_EQ(periods, 2);
    EXPECT_EQ(m.Motion().PeriodCount, 2);
    EXPECT_EQ(m.Records().Index, 0);
    EXPECT_EQ(m.Motion().SavedAngle, m.InitAngle());
    m.BackToPeriodStart(Gorvel::Inertia::Small);
    EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Small);
    EXPECT_EQ(m.InverseInertia(), m.Values().InvOneMinusDepth);
    EXPECT_EQ(m.Motion().AngVelocity, m.InitAngVelocity()); // no jump: the kept velocity belongs to the weights in
}

TEST(GorvelModel, CappedLookAheadStopsJustPastTheLimit) {
    Gorvel::Model m = Make(" 0.5", " 40.0", " 15.0", false);
    m.LookAheadCapped(500);
    EXPECT_GT(m.LastMaxima().Angle, 6);
    EXPECT_LT(m.LastMaxima().Angle, 6.5);
    EXPECT_GT(m.LastMaxima().AngleDeg, 343.7);
}

TEST(GorvelModel, ApplyResetsTheCounters) {
    Gorvel::Session s;
    s.InitDefaults();
    Gorvel::Model m = Make(" 0.5", " 25.0", " 15.0", true);
    m.SkipPeriods(5);
    m.Apply(s);
    EXPECT_EQ(m.Motion().PeriodCount, 0);
    EXPECT_EQ(m.Motion().SavedPeriodCount, 0);
    EXPECT_EQ(m.Motion().SavedOscCount, 0);
    EXPECT_EQ(m.Records().Top, 0);
}

// A desktop that writes decimals with a comma computes with the same numbers: the period 0,5 is 0.5.
// A case known periodic from its start leaves manual mode, keeps the maxima of its look-ahead over the periods asked
// for, and is marked so until new settings are applied; leaving manual mode forgets what was known.
TEST(GorvelModel, APeriodicCaseIsMarkedUntilNewSettingsAndLeavingManualModeForgetsIt) {
    Gorvel::Session s;
    s.InitDefaults();
    Gorvel::Model m, reference;
    m.InitDefaults(s);
    reference.InitDefaults(s);
    reference.Restart();
    s.ManualMode = true;
    Gorvel::Control control(s, m);
    control.ApplyPeriodicCase(3);
    EXPECT_FALSE(s.ManualMode);
    EXPECT_TRUE(m.PeriodicFromStart());
    const Core::LookAheadMaxima ahead = reference.LookAheadCapped(3);
    EXPECT_EQ(m.LastMaxima().Angle, ahead.Angle);
    EXPECT_EQ(m.LastMaxima().AngVelocity, ahead.AngVelocity);
    control.EndManualMode(); // not in manual mode: nothing to forget
    EXPECT_TRUE(m.PeriodicFromStart());
    s.ManualMode = true;
    control.EndManualMode();
    EXPECT_FALSE(s.ManualMode);
    EXPECT_FALSE(m.PeriodicFromStart());
    m.MarkSteady();
    control.ApplySettings();
    EXPECT_FALSE(m.SteadyReached());
}

TEST(GorvelModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameInEveryLocale([] {
        Gorvel::Session s;
        s.InitDefaults();
        Gorvel::Model m;
        m.InitDefaults(s);
        return std::vector<double>{m.Depth(),
                                   m.ExcitationPeriod(),
                                   m.StiffnessCoef(),
                                   m.DampingCoef(),
                                   m.Values().NaturalFreqMean,
                                   m.Values().BoundaryCoef,
                                   m.InitAngle(),
                                   m.InitAngVelocity(),
                                   s.Options.CustomMaxAngle,
                                   s.Options.CustomMaxAngVelocity};
    });
    const LocaleScope comma(LocaleScope::German);
    Gorvel::Session s;
    s.InitDefaults();
    Gorvel::Model m;
    m.InitDefaults(s);
    EXPECT_EQ(s.ExcitationPeriodText, " 0,5");
    EXPECT_EQ(m.ExcitationPeriod(), 0.5);
}

} // namespace
