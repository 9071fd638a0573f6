#include "Common/Core/FreeOscillator.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Core/SectionRing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct OscillatorCase {
    double Stiffness;
    double Damping;
};

// From undamped to heavily overdamped, slow and fast springs.
constexpr OscillatorCase OscillatorCases[] = {{1, 0},   {1, 1 / 18.12}, {1, 2},       {1, 10},
                                              {100, 0}, {100, 0.5},     {0.01, 0.01}, {4, 1e-4}};

TEST(RungeKuttaStep, FollowsTheDampedOscillatorForTenPeriods) {
    for (const auto& c : OscillatorCases) {
        const double period = Core::TwoPi / std::sqrt(c.Stiffness);
        const int steps = 20000;
        const auto k = Core::StepConstants::For(10 * period / steps);
        double x = 1, v = 0.5;
        for (int i = 0; i < steps; ++i)
            Core::RungeKuttaStep(x, v, k, [&](double p, double q) { return -c.Stiffness * p - c.Damping * q; });
        const Core::Matrix2 m = Core::FreeOscillatorFlow(c.Stiffness, c.Damping, 10 * period);
        const double peak = std::hypot(1.0, 0.5 / std::sqrt(c.Stiffness));
        EXPECT_NEAR(x, m.A11 + 0.5 * m.A12, 1e-5 * peak) << c.Stiffness << " " << c.Damping;
        EXPECT_NEAR(v, m.A21 + 0.5 * m.A22, 1e-5 * peak * std::sqrt(c.Stiffness)) << c.Stiffness << " " << c.Damping;
    }
}

TEST(RungeKuttaPairStep, AgreesWithTheSecondOrderForm) {
    for (const auto& c : OscillatorCases) {
        const auto k = Core::StepConstants::For(0.01);
        double x1 = 0.3, v1 = -1, x2 = 0.3, v2 = -1;
        for (int i = 0; i < 1000; ++i) {
            Core::RungeKuttaStep(x1, v1, k, [&](double p, double q) { return -c.Stiffness * p - c.Damping * q; });
            Core::RungeKuttaPairStep(x2, v2, k, [&](double p, double q) {
                return Core::Rate{q, -c.Stiffness * p - c.Damping * q};
            });
        }
        // For a linear equation both forms are the same fourth-order polynomial of the step.
        EXPECT_NEAR(x1, x2, 1e-12);
        EXPECT_NEAR(v1, v2, 1e-12);
    }
}

TEST(FreeOscillatorFlow, IsAFlowWithTheLiouvilleDeterminant) {
    for (const auto& c : OscillatorCases) {
        const Core::Matrix2 half = Core::FreeOscillatorFlow(c.Stiffness, c.Damping, 0.7);
        const Core::Matrix2 whole = Core::FreeOscillatorFlow(c.Stiffness, c.Damping, 1.4);
        const Core::Matrix2 twice = half * half;
        EXPECT_NEAR(whole.A11, twice.A11, 1e-12);
        EXPECT_NEAR(whole.A12, twice.A12, 1e-12);
        EXPECT_NEAR(whole.A21, twice.A21, 1e-10);
        EXPECT_NEAR(whole.A22, twice.A22, 1e-12);
        EXPECT_NEAR(half.A11 * half.A22 - half.A12 * half.A21, std::exp(-c.Damping * 0.7), 1e-12);
    }
}

TEST(ReversalCounter, CountsOnlyTrueSignChanges) {
    Core::MotionState s;
    s.Angle = 1;
    s.AngVelocity = 0;
    s.Reversals.Reset(s.Angle, s.AngVelocity); // from rest the motion heads for the equilibrium
    int reversals = 0;
    for (double v : {-0.5, 0.0, -0.2, 0.0, 0.3, 0.0, 0.0, 0.4, -0.1}) {
        s.AngVelocity = v;
        reversals += s.TestReversal();
    }
    EXPECT_EQ(reversals, 2);
    EXPECT_DOUBLE_EQ(s.OscCount, 1.0);
}

TEST(SectionRing, WrapsAndKeepsTheTop) {
    Core::SectionRing<4> ring;
    ring.Put(0, 7);
    for (int i = 0; i < 3; ++i) ring.Advance();
    EXPECT_EQ(ring.Top, 3);
    ring.Advance();
    EXPECT_EQ(ring.Index, 0);
    EXPECT_EQ(ring.Top, 3);
}

TEST(MotionState, CountersPassSixteenBits) {
    Core::MotionState s;
    s.PeriodCount = 40000;
    s.SavePeriodStart();
    s.PeriodCount = 3;
    s.RestorePeriodStart();
    EXPECT_EQ(s.PeriodCount, 40000);
}

} // namespace
