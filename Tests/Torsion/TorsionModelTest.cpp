#include "Common/Core/FreeOscillator.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberLocale.h"
#include "Tests/LocaleScope.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Torsion::Model Make(const char* q, const char* angle, const char* velocity, bool friction = true) {
    Torsion::Session s;
    s.InitDefaults();
    s.QualityText = q;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    s.FrictionOn = friction;
    Torsion::Model m;
    m.Apply(s);
    return m;
}

struct Case {
    const char* Q;
    const char* Angle;
    const char* Velocity;
    bool Friction;
};

// The corners of the settings: Q from 0.1 up, angles to 360 degrees, velocities to 6.
constexpr Case Cases[] = {{" 18.12", " 155.0", " 0.0", true},
                          {" 0.1", " 360.0", " -6.0", true},
                          {" 0.5", " 0.0", " 6.0", true},
                          {" 30000", " -360.0", " 6.0", true},
                          {" 1", " 90.0", " 0.0", false}};

TEST(TorsionModel, ViewStepsFollowTheClosedFormForTenPeriods) {
    for (const auto& c : Cases) {
        Torsion::Model m = Make(c.Q, c.Angle, c.Velocity, c.Friction);
        m.Restart();
        for (int frame = 0; frame < 10 * m.Timing().FramesPerPeriod; ++frame) {
            for (int s = 0; s < m.Timing().SubframesPerFrame; ++s) m.AdvanceSubframe();
            m.EndFrame();
        }
        const Core::Matrix2 flow = Core::FreeOscillatorFlow(1, m.DampingCoef(), 10 * Core::TwoPi);
        const double peak = std::hypot(m.InitAngle(), m.InitAngVelocity());
        EXPECT_NEAR(m.Motion().Angle, flow.A11 * m.InitAngle() + flow.A12 * m.InitAngVelocity(), 1e-5 * peak) << c.Q;
        EXPECT_NEAR(m.Motion().AngVelocity, flow.A21 * m.InitAngle() + flow.A22 * m.InitAngVelocity(), 1e-5 * peak)
            << c.Q;
        EXPECT_EQ(m.Motion().PeriodCount, 10);
        EXPECT_EQ(m.Motion().SavedAngle, m.Motion().Angle);
    }
}

TEST(TorsionModel, SkipAgreesWithTheClosedForm) {
    for (const auto& c : Cases) {
        Torsion::Model m = Make(c.Q, c.Angle, c.Velocity, c.Friction);
        m.SkipPeriods(10);
        const Core::Matrix2 flow = Core::FreeOscillatorFlow(1, m.DampingCoef(), 10 * Core::TwoPi);
        const double peak = std::hypot(m.InitAngle(), m.InitAngVelocity());
        EXPECT_NEAR(m.Motion().Angle, flow.A11 * m.InitAngle() + flow.A12 * m.InitAngVelocity(), 1e-4 * peak) << c.Q;
        EXPECT_EQ(m.Motion().SavedPeriodCount, 10);
    }
}

TEST(TorsionModel, MaximaKeepTheirSign) {
    EXPECT_FLOAT_EQ(Make(" 18.12", " -155.0", " 0.0").MaxAngleDeg(), -155);
    const Torsion::Model rest = Make(" 18.12", " 0.0", " 0.0");
    EXPECT_EQ(rest.MaxAngleDeg(), 0);
    EXPECT_EQ(rest.StartMaxima().AngleDeg, 0);
    const Torsion::Model free = Make(" 18.12", " 155.0", " 0.0", false);
    EXPECT_EQ(free.InvQ(), 0);
    EXPECT_NEAR(free.MaxAngleDeg(), 155, 1e-3);
    EXPECT_TRUE(Make(" 30000", " 300.0", " 6.0").TooHard());
}

// A desktop that writes decimals with a comma shows the defaults with it and computes with the same numbers.
TEST(TorsionModel, DefaultTextsFollowTheLocaleAndGiveTheSameModel) {
    ExpectSameDefaultsInEveryLocale<Torsion::Model>([](const Torsion::Model& m) {
        return std::vector<double>{m.InvQ(),        m.DampingCoef(),
                                   m.InitAngle(),   m.InitAngVelocity(),
                                   m.MaxAngleDeg(), m.StartMaxima().AngVelocity};
    });
    const LocaleScope comma(LocaleScope::German);
    const auto s = AtDefaults<Torsion::Session>();
    EXPECT_EQ(s.QualityText, " 18,12");
    EXPECT_EQ(s.InitAngleText, " 155,0");
    EXPECT_EQ(s.InitVelocityText, " 0,0");
    EXPECT_TRUE(s.DecimalComma);
    EXPECT_EQ(AtDefaults<Torsion::Model>().InvQ(), 1 / 18.12);
}

TEST(TorsionModel, RestartShowsTheStartAtRestAsATurningAngle) {
    Torsion::Model m = Make(" 18.12", " 155.0", " 0.0");
    m.Restart();
    ASSERT_TRUE(m.Motion().Turning.HavePositive);
    EXPECT_NEAR(m.Motion().Turning.Positive * Core::DegPerRad, 155, 1e-9);
    while (!m.Motion().Turning.HaveNegative) m.AdvanceSubframe();
    EXPECT_NEAR(m.Motion().Turning.Negative * Core::DegPerRad, -142, 0.5);
}

} // namespace
