// The square-wave oscillator's energy view: the drawn energies add up, and at every jump of the rod the potential and
// the total energy jump straight up or down at the column of the jump, in the time plot and in the well, while the
// kinetic energy goes on; the custom energy scale in the drive's units, the time scale and the examples.
#include "Square/Energy.h"
#include "Square/Program.h"
#include "Tests/Lab/EnergyHarness.h"

#include <QAction>

#include <cmath>

namespace {

struct SquareEnergy : LabTest::EnergyHarness<Square::Program> {};

TEST_F(SquareEnergy, AtTheRodsJumpThePotentialAndTotalJumpAtOneColumnAndTheKineticGoesOn) {
    OpenEnergy(); // T 3 T0, the rod 25 degrees, Q 15, from rest
    const int half = Energy->ColumnsPerPeriod() / 2;
    while (P.M.Motion().FrameCount + 2 < half) {
        Energy->StepOnce();
        const auto rows = Energy->LastRows();
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0);
    }
    // The state at the jump, from a copy of the model run to the column of the jump.
    Square::Model at = P.M;
    while (at.Motion().FrameCount < half) {
        for (int i = 0; i < at.Values().Timing.SubframesPerFrame; ++i) at.AdvanceSubframe();
        at.EndFrame(); // the rod jumps after the frame's steps, which leaves the angle at the jump
    }
    const double scale = Energy->PxPerEnergy(), k = P.M.Values().StiffnessCoef;
    const double before = k * std::pow(at.Motion().Angle - P.M.Values().RodAmplitude, 2) * scale;
    const double after = k * std::pow(at.Motion().Angle + P.M.Values().RodAmplitude, 2) * scale;
    const double kinetic = at.Motion().AngVelocity * at.Motion().AngVelocity * scale;
    ASSERT_GT(std::fabs(after - before), 10); // a visible jump
    Energy->StepOnce();
    ASSERT_LT(P.M.Values().RodAngle, 0);
    const QColor total = Slot(&Core::Palette::TotalEnergyColor);
    const double lo = std::min(before, after), hi = std::max(before, after);
    for (double y = lo + 3; y < hi - 3; y += 2) {
        EXPECT_TRUE(Shows(Energy->EnergyPlot(), half, y + kinetic, total)) << y; // over the potential's jump
        EXPECT_TRUE(WellShows(Energy->Well(), at.Motion().Angle, (y + kinetic) / scale, total)) << y;
    }
    // The curves go on from the values under the new rod position.
    const auto rows = Energy->LastRows();
    const double twist = P.M.Motion().Angle - P.M.Values().RodAngle;
    EXPECT_NEAR(rows.Potential, k * twist * twist * scale, 0.51);
    EXPECT_NEAR(rows.Kinetic, P.M.Motion().AngVelocity * P.M.Motion().AngVelocity * scale, 0.51);
    EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0);
}

TEST_F(SquareEnergy, WithoutFrictionAndDriveTheTotalIsLevel) {
    P.S.RodAmplitudeText = " 0.0";
    P.S.FrictionOn = false;
    P.S.InitAngleText = " 60.0";
    P.M.Apply(P.S);
    OpenEnergy();
    const double level =
        P.M.Values().StiffnessCoef * P.M.Values().InitAngle * P.M.Values().InitAngle * Energy->PxPerEnergy();
    for (int step = 0; step < Energy->ColumnsPerPeriod(); ++step) {
        Energy->StepOnce();
        EXPECT_NEAR(Energy->LastRows().Total, level, 1.0) << step;
    }
}

// The custom velocity is in natural units; the energies are in the drive's: at T 3 T0 a velocity of 1 is 3 there.
TEST_F(SquareEnergy, CustomScalesHoldTheKineticEnergyOfTheCustomVelocity) {
    for (auto [period, energy] : {std::pair{" 3.0", 9.0}, std::pair{" 0.5", 0.25}}) {
        P.S.ExcitationPeriodText = period;
        P.M.Apply(P.S);
        P.S.Options.AutoScale = false;
        P.S.Options.CustomMaxAngle = float(10 * Core::RadPerDeg);
        P.S.Options.CustomMaxAngVelocity = 1;
        const Lab::EnergyScales s = Square::Energy::ScalesFor(P.C, 2);
        EXPECT_NEAR(s.Energy, std::max(energy, P.M.Values().StiffnessCoef * std::pow(10 * Core::RadPerDeg, 2)), 1e-6);
        EXPECT_NEAR(s.Velocity, P.M.Values().ExcitationPeriod, 1e-6);
    }
    P.S.Options.CustomMaxAngle = 0;
    P.S.Options.CustomMaxAngVelocity = 0;
    const Lab::EnergyScales s = Square::Energy::ScalesFor(P.C, 2);
    EXPECT_GT(s.Energy, 0);
    EXPECT_DOUBLE_EQ(s.Angle.Maximum, 0.001);
}

// The automatic scales take the look-ahead's maxima, however small; only a rotor at rest is shown on the floor's.
TEST_F(SquareEnergy, OnlyARotorAtRestIsScaledByTheFloor) {
    const double floor = 0.1 * Core::RadPerDeg;
    for (const char* angle : {" 0.03", " 0.0"}) {
        P.S.RodAmplitudeText = " 0.0";
        P.S.InitAngleText = angle;
        P.M.Apply(P.S);
        P.S.Options.AutoScale = true;
        const Lab::EnergyScales s = Square::Energy::ScalesFor(P.C, 2);
        const bool rest = P.M.Ahead().Angle == 0;
        EXPECT_EQ(rest, std::string(angle) == " 0.0");
        EXPECT_NEAR(s.Angle.Maximum, rest ? floor : 0.03 * Core::RadPerDeg, 1e-9) << angle;
        EXPECT_NEAR(s.Velocity, rest ? floor : double(P.M.Ahead().AngVelocity), 1e-9) << angle;
        EXPECT_EQ(s.Angle.Top, rest ? "0.1" : "0.03") << angle;
        EXPECT_GT(s.Energy, 0) << angle;
    }
}

TEST_F(SquareEnergy, TheTimeScaleFollowsTheDrivePeriod) {
    const std::pair<double, int> cases[] = {{4, 3}, {1, 3}, {1.0 / 3, 2}, {1.0 / 7, 1}, {0.1, 1}};
    for (auto [f, n] : cases) EXPECT_EQ(Square::Energy::TimeScaleFor(f), n) << f;
}

TEST_F(SquareEnergy, EveryExampleSetsItsDriveStartAndTimeScale) {
    struct Case {
        const char* Item;
        const char* Period;
        int Periods;
        bool Steady;
    };
    const Case cases[] = {{"Mnu_St_Frequent", " 0.25", 3, true},  {"Mnu_St_Resonance", " 3.0", 2, true},
                          {"Mnu_St_Even", " 4.0", 1, true},       {"Mnu_St_Seldom", " 7.0", 1, true},
                          {"Mnu_Tr_Resonance", " 3.0", 3, false}, {"Mnu_Tr_Seldom", " 7.0", 2, false}};
    OpenEnergy();
    for (const Case& c : cases) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Energy->Action(c.Item)->trigger();
        FinishGlide();
        EXPECT_EQ(P.S.ExcitationPeriodText, c.Period) << c.Item;
        EXPECT_EQ(Energy->PeriodsShown(), c.Periods) << c.Item;
        EXPECT_EQ(P.M.Values().StartSteady, c.Steady) << c.Item;
        EXPECT_EQ(Energy->Find("Label_Time")->isVisible(), !c.Steady) << c.Item;
        EXPECT_EQ(Energy->ColumnsPerPeriod() % 2, 0) << c.Item;
    }
}

TEST_F(SquareEnergy, TheWindowFitsASmallScreen) {
    ExpectFitsSmallScreen();
}

} // namespace
