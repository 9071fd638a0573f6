// The driven oscillator's energy view: the drawn energies against the model's twist and velocity, the level total of a
// free rotor, the three wells, the custom energy scale in the drive's units, the time scale and the examples.
#include "Force/Energy.h"
#include "Force/HLP_FRC.h"
#include "Force/Program.h"
#include "Tests/Lab/EnergyHarness.h"

#include <QAction>

#include <cmath>

namespace {

struct ForceEnergy : LabTest::EnergyHarness<Force::Program> {
    void Set(const char* frequency, const char* amplitude, bool friction, const char* angle) {
        P.S.ExcitationFrequencyText = frequency;
        P.S.RodAmplitudeText = amplitude;
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.M.Apply(P.S);
    }
};

TEST_F(ForceEnergy, TheDrawnEnergiesAreTheTwistAgainstTheRodAndTheVelocityAndAddUp) {
    OpenEnergy(); // r 0.8, the rod 25 degrees, Q 15, from rest
    const double scale = Energy->PxPerEnergy(), k = P.M.Values().StiffnessCoef;
    bool rodAway = false;
    for (int step = 0; step < 3 * Energy->ColumnsPerPeriod() / 2; ++step) {
        Energy->StepOnce(); // two columns
        const auto rows = Energy->LastRows();
        const double twist = P.M.Motion().Angle - P.M.Values().RodAngle;
        EXPECT_NEAR(rows.Potential, k * twist * twist * scale, 0.51) << step;
        EXPECT_NEAR(rows.Kinetic, P.M.Motion().AngVelocity * P.M.Motion().AngVelocity * scale, 0.51) << step;
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0) << step;
        EXPECT_EQ(rows.WellTotal, rows.Total) << step;
        EXPECT_EQ(rows.WellKinetic, rows.Kinetic) << step;
        rodAway = rodAway || std::fabs(P.M.Values().RodAngle) > 0.2;
    }
    EXPECT_TRUE(rodAway); // the rod moved, so the potential was not the rotor's deflection alone
}

TEST_F(ForceEnergy, WithoutFrictionAndDriveTheTotalIsLevel) {
    Set(" 0.8", " 0.0", false, " 60.0");
    OpenEnergy();
    const double level =
        P.M.Values().StiffnessCoef * P.M.Values().InitAngle * P.M.Values().InitAngle * Energy->PxPerEnergy();
    for (int step = 0; step < Energy->ColumnsPerPeriod(); ++step) {
        Energy->StepOnce();
        EXPECT_NEAR(Energy->LastRows().Total, level, 1.0) << step;
    }
}

TEST_F(ForceEnergy, TheWellShowsTheRodAtRestInThePotentialColourAndItsEndPositionsInGrey) {
    OpenEnergy();
    Lab::PotentialWell& well = Energy->Well();
    const QColor grey(192, 192, 192), potential = Slot(&Core::Palette::PotentialColor);
    EXPECT_TRUE(WellShows(well, 0, 0, potential));
    EXPECT_TRUE(WellShows(well, P.M.Values().RodAmplitude, 0, grey));
    EXPECT_TRUE(WellShows(well, -P.M.Values().RodAmplitude, 0, grey));
}

// The custom velocity is in natural units; the energies are in the drive's: at r 0.2 a velocity of 1 is 5 there.
TEST_F(ForceEnergy, CustomScalesHoldTheKineticEnergyOfTheCustomVelocity) {
    struct Case {
        const char* Frequency;
        double Energy;
    };
    for (const Case& c : {Case{" 0.2", 25.0}, Case{" 1.0", 1.0}, Case{" 5.0", 0.04}}) {
        Set(c.Frequency, " 25.0", true, " 0.0");
        P.S.Options.AutoScale = false;
        P.S.Options.CustomMaxAngle = float(10 * Core::RadPerDeg);
        P.S.Options.CustomMaxAngVelocity = 1;
        const Lab::EnergyScales s = Force::Energy::ScalesFor(P.C, 4);
        const double angleEnergy = P.M.Values().StiffnessCoef * std::pow(10 * Core::RadPerDeg, 2);
        EXPECT_NEAR(s.Energy, std::max(c.Energy, angleEnergy), 1e-6) << c.Frequency;
        EXPECT_NEAR(s.Velocity, 1 / P.M.Values().ExcitationFrequency, 1e-6) << c.Frequency;
    }
    // Maxima of zero are kept at 0.001.
    P.S.Options.CustomMaxAngle = 0;
    P.S.Options.CustomMaxAngVelocity = 0;
    const Lab::EnergyScales s = Force::Energy::ScalesFor(P.C, 4);
    EXPECT_GT(s.Energy, 0);
    EXPECT_DOUBLE_EQ(s.Angle.Maximum, 0.001);
}

// The automatic scales take the look-ahead's maxima; only a swing under 0.01 degrees is shown on the floor's scales,
// and the floor never lowers a maximum.
TEST_F(ForceEnergy, TheFloorOfTheAutomaticScalesHoldsOnlyUnderAHundredthOfADegree) {
    const double floor = 0.01 * Core::RadPerDeg;
    struct Case {
        const char* Frequency;
        const char* AngleDeg;
        bool AngleFloored, VelocityFloored;
        bool VelocityUnderFloor; // the look-ahead's own velocity
        const char* TopLabel;
    };
    const Case cases[] = {
        {" 30.0", " 0.2", false, false, true, "0.2"},  // the velocity, 0.2 / 30 degrees, keeps its own scale
        {" 0.2", " 0.005", true, false, false, ".01"}, // the velocity, 0.005 / 0.2 degrees, stays above the floor
        {" 5.0", " 0.005", true, true, true, ".01"},
    };
    for (const Case& c : cases) {
        Set(c.Frequency, " 0.0", true, c.AngleDeg);
        const Lab::EnergyScales s = Force::Energy::ScalesFor(P.C, 4);
        const double angle = std::fabs(P.M.Ahead().Angle), velocity = std::fabs(P.M.Ahead().AngVelocity);
        EXPECT_NEAR(s.Angle.Maximum, c.AngleFloored ? floor : angle, 1e-9) << c.Frequency << c.AngleDeg;
        EXPECT_NEAR(s.Velocity, c.VelocityFloored ? floor : velocity, 1e-9) << c.Frequency << c.AngleDeg;
        EXPECT_EQ(velocity < floor, c.VelocityUnderFloor) << c.Frequency << c.AngleDeg;
        EXPECT_EQ(s.Angle.Top, c.TopLabel) << c.Frequency << c.AngleDeg;
    }
}

TEST_F(ForceEnergy, TheTimeScaleFollowsTheDriveFrequency) {
    const std::pair<double, int> cases[] = {{0.2, 1}, {0.8, 4}, {1.5, 4}, {3, 6}, {4, 8}, {4.5, 5}, {6, 6}, {30, 30}};
    for (auto [r, n] : cases) EXPECT_EQ(Force::Energy::TimeScaleFor(r), n) << r;
}

TEST_F(ForceEnergy, EveryExampleSetsItsDriveStartAndTimeScale) {
    struct Case {
        const char* Item;
        const char* Frequency;
        int Periods;
        bool Steady;
    };
    const Case cases[] = {{"Mnu_St_Below", " 0.75", 2, true}, {"Mnu_St_At", " 1.0", 3, true},
                          {"Mnu_St_Over", " 1.3", 3, true},   {"Mnu_Tr_Below", " 0.75", 3, false},
                          {"Mnu_Tr_At", " 1.0", 6, false},    {"Mnu_Tr_Over", " 1.25", 5, false}};
    OpenEnergy();
    for (const Case& c : cases) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Energy->Action(c.Item)->trigger();
        FinishGlide();
        EXPECT_EQ(P.S.ExcitationFrequencyText, c.Frequency) << c.Item;
        EXPECT_EQ(Energy->PeriodsShown(), c.Periods) << c.Item;
        EXPECT_EQ(P.M.Values().StartSteady, c.Steady) << c.Item;
        EXPECT_EQ(Energy->Find("Label_Time")->isVisible(), !c.Steady) << c.Item;
        EXPECT_FALSE(Energy->SystRunning()) << c.Item;
        // A steady start is scaled to the steady amplitude.
        if (c.Steady) {
            EXPECT_NEAR(Energy->PxPerRad() * P.M.Values().SteadyAmplitude, Energy->TimePlot().HalfHeight(), 1e-6);
        }
    }
}

TEST_F(ForceEnergy, ASkipPastTheBreakLimitStopsAtTheLastWholePeriodWithFiniteScales) {
    Set(" 1.0", " 25.0", false, " 0.0"); // at resonance without friction the swing grows by A0 pi a period
    OpenEnergy();
    Boxes.Answer(Core::BoxAnswer::Ok);
    Click("Command_Skip"); // ten periods: the swing passes the limit in the fourth
    EXPECT_TRUE(P.M.Values().Broken);
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, Force::WarnBroken().Text);
    EXPECT_FALSE(Energy->Button("Command_Go")->isEnabled());
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    for (double scale : {Energy->PxPerRad(), Energy->PxPerVel(), Energy->PxPerEnergy()})
        EXPECT_TRUE(std::isfinite(scale) && scale > 0) << scale;
    Energy->StepOnce(); // nothing runs while broken
    EXPECT_EQ(Energy->EnergyPlot().At(), 0);
    Click("Command_Restart");
    EXPECT_TRUE(Energy->Button("Command_Go")->isEnabled());
}

TEST_F(ForceEnergy, TheWindowFitsASmallScreen) {
    ExpectFitsSmallScreen();
}

} // namespace
