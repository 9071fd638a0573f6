#include "Common/Core/FreeOscillator.h"
#include "Common/Core/ModelBasics.h"
#include "Square/Physics.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"
#include "Tests/Lab/SessionDefaults.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Defaults = LabTest::SessionAndModel<Square::Session, Square::Model>;

Defaults MakeWith(const char* c, const char* rod, const char* q, bool friction, const char* angle = " 0.0",
                  const char* velocity = " 0.0") {
    Defaults d;
    Square::Session& s = d.S;
    Square::Model& m = d.M;
    s.ExcitationPeriodText = c;
    s.RodAmplitudeText = rod;
    s.QualityText = q;
    s.FrictionOn = friction;
    s.InitAngleText = angle;
    s.InitVelocityText = velocity;
    m.Apply(s);
    const double t = m.Values().ExcitationPeriod;
    m.SetViewTiming({.FramesPerPeriod = int(2 * (Core::RoundInt(180 * (1 + t)) / 2)),
                     .SubframesPerFrame = 2,
                     .StepsPerSubframe = Core::RoundToInt(4 * (1 + 3 * t)) * 8});
    return d;
}

Square::Model Make(const char* c, const char* rod, const char* q, bool friction, const char* angle = " 0.0",
                   const char* velocity = " 0.0") {
    return MakeWith(c, rod, q, friction, angle, velocity).M;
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
        const Core::Matrix2 half = Core::FreeOscillatorFlow(m.Values().StiffnessCoef, m.Values().DampingCoef, Core::Pi);
        double x = m.Values().InitAngle, v = m.Values().InitAngVelocity, rod = m.Values().RodAmplitude;
        double peak = std::fabs(x);
        for (int h = 0; h < 20; ++h) {
            const double y = x - rod;
            x = rod + half.A11 * y + half.A12 * v;
            v = half.A21 * y + half.A22 * v;
            rod = -rod;
            peak = std::max(peak, std::fabs(x));
        }
        for (int f = 0; f < 10 * m.Values().Timing.FramesPerPeriod; ++f) {
            for (int s = 0; s < m.Values().Timing.SubframesPerFrame; ++s) m.AdvanceSubframe();
            m.EndFrame();
        }
        EXPECT_NEAR(m.Motion().Angle, x, 1e-5 * std::max(peak, m.Values().RodAmplitude)) << c.C;
        EXPECT_EQ(m.Motion().PeriodCount, 10);
    }
}

TEST(SquareModel, SteadyStartIsNegatedByHalfAPeriod) {
    for (const auto& c : Cases) {
        Square::Model m = Make(c.C, c.Rod, c.Q, c.Friction);
        const Core::Matrix2 half = Core::FreeOscillatorFlow(m.Values().StiffnessCoef, m.Values().DampingCoef, Core::Pi);
        const double y = m.Values().SteadyStartAngle - m.Values().RodAmplitude;
        EXPECT_NEAR(m.Values().RodAmplitude + half.A11 * y + half.A12 * m.Values().SteadyStartVelocity,
                    -m.Values().SteadyStartAngle, 1e-9);
        EXPECT_NEAR(half.A21 * y + half.A22 * m.Values().SteadyStartVelocity, -m.Values().SteadyStartVelocity, 1e-9);
    }
    EXPECT_NEAR(Make(" 0.4", " 25.0", " 0.5", true).Values().SteadyAmplitudeDeg, 4.46, 0.01);
    EXPECT_NEAR(Make(" 0.2", " 25.0", " 2.0", true).Values().SteadyAmplitudeDeg, 1.28, 0.01);
    const Square::Model twice = Make(" 2.0", " 25.0", " 15.0", false);
    EXPECT_NEAR(twice.Values().SteadyStartAngle, 0, 1e-9);
    EXPECT_NEAR(twice.Values().SteadyStartVelocity, 0, 1e-9);
}

TEST(SquareModel, UnboundedOrHugeSteadyStatesRefuseTheSteadyStart) {
    for (const char* c : {" 1.0", " 3.0", " 9.0"}) {
        Square::Model m = Make(c, " 25.0", " 15.0", false);
        EXPECT_TRUE(m.Values().UnboundedResonance) << c;
        m.SetStartSteady(true);
        EXPECT_FALSE(m.Values().StartSteady);
    }
    Defaults d = MakeWith(" 2.0", " 25.0", " 15.0", true);
    Square::Model& m = d.M;
    m.SetStartSteady(true);
    ASSERT_TRUE(m.Values().StartSteady);
    d.S.ExcitationPeriodText = " 1.0";
    d.S.QualityText = " 100";
    m.Apply(d.S);
    EXPECT_FALSE(m.Values().StartSteady);
    EXPECT_NEAR(m.Motion().Angle, 0, 1e-12);
}

TEST(SquareModel, BreakDataComeFromTheLookAheadItself) {
    Square::Model m = Make(" 1.0", " 2.0", " 15.0", false);
    EXPECT_FALSE(m.Values().TestCrossedBreak);
    m.LookAhead(200);
    ASSERT_TRUE(m.Values().RunCrossedBreak);
    EXPECT_GT(std::fabs(m.Values().BreakAngle), 6);
    EXPECT_GT(m.Values().BreakVelocity, 0);
    EXPECT_GT(m.Values().BreakEnergy, 0);
}

TEST(SquareModel, MaxLabelFollowsTheStartMode) {
    Square::Model m = Make(" 0.1", " 25.0", " 15.0", true);
    m.SetStartSteady(true);
    EXPECT_NEAR(m.Values().MaxAngleDeg, m.Values().SteadyAmplitudeDeg, 1e-4);
    m.SetStartSteady(false);
    EXPECT_GE(m.Values().MaxAngleDeg, m.Values().TransientMaxAngle * Core::DegPerRad - 1e-3);
}

TEST(SquareModel, SkipCountsOnlyTrueReversals) {
    Square::Model skipped = Make(" 3.0", " 25.0", " 15.0", true);
    skipped.SkipPeriods(10);
    Square::Model animated = Make(" 3.0", " 25.0", " 15.0", true);
    animated.Restart();
    animated.PrepareGo();
    for (int f = 0; f < 10 * animated.Values().Timing.FramesPerPeriod; ++f) {
        for (int s = 0; s < animated.Values().Timing.SubframesPerFrame; ++s) animated.AdvanceSubframe();
        animated.EndFrame();
    }
    EXPECT_EQ(skipped.Motion().OscCount, animated.Motion().OscCount);
    EXPECT_EQ(skipped.Motion().OscCount, 29.5);
}

// A desktop that writes decimals with a comma computes with the same numbers.
TEST(SquareModel, DefaultsAreTheSameModelInEveryLocale) {
    ExpectSameInEveryLocale([] {
        const Defaults d;
        const Square::Model& m = d.M;
        const Square::Session& s = d.S;
        return std::vector<double>{m.Values().ExcitationPeriod,   m.Values().StiffnessCoef,
                                   m.Values().RodAmplitude,       m.Values().InvQ,
                                   m.Values().DampingCoef,        m.Values().SteadyAmplitude,
                                   m.Values().SteadyStartAngle,   s.Options.CustomMaxAngle,
                                   s.Options.CustomMaxAngVelocity};
    });
    const LocaleScope comma(LocaleScope::Russian);
    const Defaults d;
    EXPECT_EQ(d.S.ExcitationPeriodText, " 3,0");
    EXPECT_EQ(d.S.RodAmplitudeText, " 25,0");
}

// Go throws the rod to + only from neutral, where a change of the model leaves it and a skip of the physical system
// too; without a drive it stays at 0.
TEST(SquareModel, GoThrowsANeutralRodWhereAChangeOfTheModelOrASkipOfThePhysicalSystemLeavesIt) {
    for (const char* rod : {" 25.0", " 0.0"}) {
        Defaults d = MakeWith(" 1.0", rod, " 15.0", true, " 30.0");
        Square::Physics p(d.S, d.M, Square::Model::Course::FromRest);
        const double amplitude = d.M.Values().RodAmplitude;
        EXPECT_EQ(d.M.Values().RodAngle, 0) << rod;
        EXPECT_TRUE(p.ThrowRodOnGo()) << rod;
        EXPECT_EQ(d.M.Values().RodAngle, amplitude) << rod;
        EXPECT_EQ(p.ThrowRodOnGo(), amplitude == 0) << rod;
        ASSERT_TRUE(p.SkipOnePeriod()) << rod;
        EXPECT_EQ(d.M.Values().RodAngle, amplitude) << rod;
        p.EndSkip();
        EXPECT_EQ(d.M.Values().RodAngle, 0) << rod;
        EXPECT_TRUE(p.ThrowRodOnGo()) << rod;
        EXPECT_EQ(d.M.Values().RodAngle, amplitude) << rod;
    }
}

// The steady companion of the decomposition runs on the courses that decompose, while the decomposition is on (the
// phase trajectory's only in a transient), and starts again from the steady start wherever they go back.
TEST(SquareModel, TheSteadyCompanionRunsOnTheDecomposingCoursesAsTheirScheduleSays) {
    using Course = Square::Model::Course;
    struct Case {
        Course On;
        bool Decompose, StartSteady, Runs;
    };
    for (const Case c :
         {Case{Course::Decomposed, true, false, true}, Case{Course::Decomposed, true, true, true},
          Case{Course::DecomposedInTransient, true, false, true},
          Case{Course::DecomposedInTransient, true, true, false}, Case{Course::Decomposed, false, false, false},
          Case{Course::Plain, true, false, false}, Case{Course::FromRest, true, false, false}}) {
        Defaults d = MakeWith(" 2.0", " 25.0", " 15.0", true, " 30.0");
        d.M.SetStartSteady(c.StartSteady);
        d.M.SetDecompose(c.Decompose);
        d.M.Restart();
        d.M.PrepareGo();
        d.M.StartSteadyCompanion();
        const double start = d.M.Values().SteadyCompanionAngle;
        ASSERT_NE(start, 0);
        d.M.AdvanceSubframe(c.On);
        EXPECT_EQ(d.M.Values().SteadyCompanionAngle != start, c.Runs) << int(c.On) << c.Decompose << c.StartSteady;
        if (c.Runs) {
            d.M.BackToPeriodStart(c.On);
            EXPECT_EQ(d.M.Values().SteadyCompanionAngle, start);
            d.M.AdvanceSubframe(c.On);
            d.M.Resume(c.On);
            EXPECT_EQ(d.M.Values().SteadyCompanionAngle, start);
        }
    }
}

// The spectrum's steady motion replayed never breaks, whatever the model's break says, and leaves that break alone;
// a return to its checkpoint is a return to the steady start with the rod on its + side.
TEST(SquareModel, TheSpectrumsReplayNeverBreaksAndGoesBackToTheSteadyStart) {
    Defaults d = MakeWith(" 2.0", " 25.0", " 15.0", true);
    d.M.SetBroken(true);
    Square::SpectrPhysics p(d.S, d.M);
    EXPECT_FALSE(p.Broken());
    EXPECT_FALSE(p.PastBreakOnFrame());
    p.SetBroken(false);
    EXPECT_TRUE(d.M.Broken());
    p.RestartMotion();
    EXPECT_EQ(d.M.Motion().Angle, d.M.Values().SteadyStartAngle);
    EXPECT_EQ(d.M.Values().RodAngle, 0);
    EXPECT_TRUE(p.ThrowRodOnGo());
    for (int i = 0; i < 5; ++i) p.AdvanceSubframe();
    ASSERT_NE(d.M.Motion().Angle, d.M.Values().SteadyStartAngle);
    const auto periods = d.M.Motion().PeriodCount;
    EXPECT_TRUE(p.SkipOnePeriod());
    EXPECT_EQ(d.M.Motion().PeriodCount, periods) << "a replay is never skipped";
    p.ResumeMotion();
    EXPECT_EQ(d.M.Motion().Angle, d.M.Values().SteadyStartAngle);
    EXPECT_EQ(d.M.Motion().AngVelocity, d.M.Values().SteadyStartVelocity);
    EXPECT_EQ(d.M.Values().RodAngle, d.M.Values().RodAmplitude);
}

// The tutorial's course stops the rotor past 240 degrees, and at the break limit of every view; its restart puts the
// rod on its + side.
TEST(SquareModel, TheTutorialBreaksPast240DegreesAndAtTheBreakLimit) {
    struct Case {
        const char* Angle;
        bool Tutorial, Views;
    };
    for (const Case c : {Case{" 239.9", false, false}, Case{" 240.1", true, false}, Case{" 350.0", true, true}}) {
        Square::Model m = Make(" 1.0", " 25.0", " 15.0", true, c.Angle);
        m.Restart(Square::Model::Course::Tutorial);
        EXPECT_EQ(m.Values().RodAngle, m.Values().RodAmplitude) << c.Angle;
        EXPECT_EQ(m.PastTutorBreakOnFrame(), c.Tutorial) << c.Angle;
        EXPECT_EQ(m.PastBreakOnFrame(Square::Model::Course::Tutorial), c.Tutorial) << c.Angle;
        EXPECT_EQ(m.PastBreakOnFrame(), c.Views) << c.Angle;
        EXPECT_EQ(m.PastBreakOnFrame(Square::Model::Course::Plain), c.Views) << c.Angle;
    }
}

} // namespace
