// The sliding-weights pendulum's energy view: the drawn energies add up over the angle-dependent well; without
// friction or modulation the total is level; the weights' velocity in the time plot; a circled stroboscopic point at
// every period, with the sections shown or not; the time scale after a change of the model.
#include "Lintum/Energy.h"
#include "Lintum/Program.h"
#include "Tests/Lab/EnergyHarness.h"

#include <cmath>

namespace {

// The motion as the views' physics reaches it.
struct Reach : Lab::ParametricPhysics<Lintum::Model> {
    using ParametricPhysics::ParametricPhysics;
    using Lab::ParametricRotor<Lintum::Model>::OwnMotion;
};
Core::MotionState& MotionOf(Lintum::Program& p) {
    return Reach(p.S, p.M).OwnMotion(); // the model's own, which outlives the adapter
}

struct LintumEnergy : LabTest::EnergyHarness<Lintum::Program> {
    void Set(const char* period, const char* depth, bool friction, const char* angle) {
        P.S.ExcitationPeriodText = period;
        P.S.DepthText = depth;
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = " 0.0";
        P.C.ApplySettings();
    }
};

TEST_F(LintumEnergy, TheDrawnEnergiesAddUpAndComeFromTheState) {
    OpenEnergy(); // T 0.5 T0, m 25 %, Q 15, 20 degrees from rest
    const double scale = Energy->PxPerEnergy();
    for (int step = 0; step < Energy->ColumnsPerPeriod() + 3; ++step) {
        Energy->StepOnce();
        const auto rows = Energy->LastRows();
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0) << step;
        EXPECT_NEAR(rows.Kinetic, P.M.Motion().AngVelocity * P.M.AngMomentum() * scale, 0.51) << step;
        EXPECT_NEAR(rows.Potential, P.M.StiffnessCoef() * P.M.Motion().Angle * P.M.Motion().Angle * scale, 0.51)
            << step;
        EXPECT_NEAR(rows.WellTotal, rows.Total, 0.51) << step; // the well's level is the same total
    }
}

// Going back to the period start restores it as a whole: the angle and the velocity, and with them the weights at
// u = 1, the modulation's phase at 0 and the angular momentum that the integration carries. Erase and a break in
// the middle of a period both go back.
TEST_F(LintumEnergy, BackAtThePeriodStartTheWeightsAndTheirPhaseAreThereToo) {
    for (const bool breaks : {false, true}) {
        OpenEnergy();
        for (int step = 0; step < Energy->ColumnsPerPeriod() / 2; ++step) Energy->StepOnce();
        ASSERT_GT(P.M.ExcitationPhase(), 1.0);
        const double angle = P.M.Motion().SavedAngle, velocity = P.M.Motion().SavedAngVelocity;
        if (breaks) {
            MotionOf(P).Angle = 7; // past the break limit at the end of the next column
            Energy->StepOnce();
            ASSERT_TRUE(P.M.Broken());
        } else {
            Energy->Erase();
        }
        EXPECT_DOUBLE_EQ(P.M.Motion().Angle, angle) << breaks;
        EXPECT_DOUBLE_EQ(P.M.Motion().AngVelocity, velocity) << breaks;
        EXPECT_DOUBLE_EQ(P.M.AngMomentum(), velocity) << breaks;
        EXPECT_EQ(P.M.ExcitationPhase(), 0) << breaks;
        EXPECT_EQ(P.M.WeightsDistance(), 1) << breaks;
        Energy->close();
        Settle();
    }
}

TEST_F(LintumEnergy, WithoutFrictionOrModulationTheTotalIsLevel) {
    Set(" 0.5", " 0.0", false, " 30.0");
    OpenEnergy();
    const double level = P.M.StiffnessCoef() * P.M.InitAngle() * P.M.InitAngle() * Energy->PxPerEnergy();
    for (int step = 0; step < 2 * Energy->ColumnsPerPeriod(); ++step) {
        Energy->StepOnce();
        EXPECT_NEAR(Energy->LastRows().Total, level, 1.0) << step;
    }
}

// The weights' velocity m cos tau fills m of the half height, in the hub's colour; every period's end is circled on
// the phase plane, with the sections on or off.
TEST_F(LintumEnergy, WeightsVelocityAndStroboscopicPoints) {
    for (bool sections : {false, true}) {
        P.S.Options.ShowPoincare = sections;
        OpenEnergy();
        const int columns = Energy->ColumnsPerPeriod();
        const auto periods = P.M.Motion().PeriodCount;
        for (int step = 0; step < columns; ++step) Energy->StepOnce();
        const double half = Energy->TimePlot().HalfHeight();
        const QColor hub = Slot(&Core::Palette::HubColor);
        for (int x : {2, columns / 4 + 3, columns / 2})
            EXPECT_TRUE(Shows(Energy->TimePlot(), x, P.M.Depth() * std::cos(Core::TwoPi * x / columns) * half, hub, 2))
                << x;
        ASSERT_EQ(P.M.Motion().PeriodCount, periods + 1);
        const QPointF p = Energy->Plane().PixelOf(P.M.Motion().Angle, P.M.Motion().AngVelocity);
        const QColor ring = Slot(&Core::Palette::PoincareColor);
        EXPECT_EQ(Energy->Plane().ColorAt(int(p.x()), int(p.y())), ring) << sections;
        const QColor back = Energy->Plane().Picture().BackColor();
        EXPECT_TRUE(Like(Energy->Plane().ColorAt(int(p.x()) + 3, int(p.y())), ring, back)) << sections;
        Click("Command_Exit");
    }
}

TEST_F(LintumEnergy, TimeScaleAfterAChange) {
    for (auto [period, periods] : {std::pair{" 0.5", 6}, {" 0.6", 8}, {" 0.8", 6}, {" 1.5", 4}, {" 10.0", 2}}) {
        Set(period, " 25.0", true, " 20.0");
        EXPECT_EQ(Lintum::Energy::TimeScaleFor(P.M), periods) << period;
    }
}

TEST_F(LintumEnergy, TheWindowFitsASmallScreen) {
    ExpectFitsSmallScreen();
}

} // namespace
