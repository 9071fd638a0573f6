// The energy view of the oscillator with dry friction: the drawn total against the work of friction along the path,
// the energy scale under custom maxima, Erase and Restart running on, and the time scale after a change.
#include "Dry/Energy.h"
#include "Common/Core/Rounding.h"
#include "Dry/Program.h"
#include "Tests/Lab/EnergyHarness.h"

#include <QTimer>

#include <cmath>

namespace {

struct DryEnergy : LabTest::EnergyHarness<Dry::Program> {};

TEST_F(DryEnergy, TheTotalFallsByTwiceTheDeadZonePerRadianOfPathUntilTheRotorHalts) {
    OpenEnergy(); // 15 degrees of dead zone, 155 degrees at rest, no viscous friction
    ASSERT_FALSE(P.S.FrictionOn);
    const double scale = Energy->PxPerEnergy();
    const double e0 = P.M.InitAngle() * P.M.InitAngle();
    EXPECT_NEAR(e0 * scale, Energy->EnergyPlot().HalfHeight(), 1.0);
    double path = 0, last = P.M.Motion().Angle;
    int columns = 0;
    while (!P.M.Stopped() && columns < 4 * Energy->ColumnsPerPeriod()) {
        Energy->StepOnce(); // two columns
        columns += 2;
        path += std::fabs(P.M.Motion().Angle -
                          last); // the angle turns back only at the ends of a swing, a column's stretch
        last = P.M.Motion().Angle;
        const auto rows = Energy->LastRows();
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0) << columns;
        EXPECT_EQ(rows.WellTotal, rows.Total) << columns;
        if (!P.M.Stopped() && std::fabs(P.M.Motion().AngVelocity) > 0.3) { // not within a column of a turning point
            EXPECT_NEAR(rows.Total, (e0 - 2 * P.M.DeadZone() * path) * scale, 1.5) << columns;
        }
    }
    ASSERT_TRUE(P.M.Stopped());
    // At rest the total is the spring's energy at the angle where the rotor halted, and stays so.
    Energy->StepOnce();
    EXPECT_NEAR(Energy->LastRows().Total, std::round(P.M.Motion().Angle * P.M.Motion().Angle * scale), 1.0);
    EXPECT_LE(std::fabs(P.M.Motion().Angle), P.M.DeadZone());
}

TEST_F(DryEnergy, CustomScalesTakeTheEnergyScaleFromAFreshLookAheadAndNeverDivideByZero) {
    OpenEnergy();
    Click("Command_Skip"); // four periods on: the rotor rests in the dead zone
    FinishGlide();
    ASSERT_TRUE(P.M.Stopped() || std::fabs(P.M.Motion().SavedAngle) <= P.M.DeadZone());
    const double rest = P.M.Motion().SavedAngle * P.M.Motion().SavedAngle +
                        P.M.Motion().SavedAngVelocity * P.M.Motion().SavedAngVelocity;
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = float(20 * Core::RadPerDeg);
    P.S.Options.CustomMaxAngVelocity = 1;
    Click("Command_Erase");
    PauseEnergy();
    // The energy of the period to come reaches the top, not the energy of the swing before the skip.
    EXPECT_NEAR(Energy->PxPerEnergy() * std::max(rest, std::pow(0.1 * Core::RadPerDeg, 2)),
                Energy->EnergyPlot().HalfHeight(), 1.0);
    EXPECT_EQ(Text("Label_Max_Ang"), "20");
    P.S.Options.CustomMaxAngle = 0;
    P.S.Options.CustomMaxAngVelocity = 0;
    Click("Command_Erase");
    PauseEnergy();
    EXPECT_DOUBLE_EQ(Energy->PxPerRad(), Energy->TimePlot().HalfHeight() / 0.001);
    EXPECT_DOUBLE_EQ(Energy->PxPerVel(), Energy->TimePlot().HalfHeight() / 0.001);
    EXPECT_TRUE(std::isfinite(Energy->PxPerEnergy()));
}

TEST_F(DryEnergy, EraseAndRestartRunOnUnlessTheAfterFullModeIsPause) {
    for (Core::AfterFull mode : {Core::AfterFull::DrawOver, Core::AfterFull::EraseAndGoOn, Core::AfterFull::Pause}) {
        P.S.Options.AfterFullMode = mode;
        OpenEnergy();
        for (const char* command : {"Command_Erase", "Command_Restart"}) {
            PauseEnergy();
            Click(command);
            FinishGlide();
            EXPECT_EQ(Energy->SystRunning(), mode != Core::AfterFull::Pause) << command << int(mode);
        }
        PauseEnergy();
        Click("Command_Exit");
        Settle();
    }
}

TEST_F(DryEnergy, ANewModelGetsItsTimeScaleFromTheDeadZoneAndQuality) {
    struct Case {
        const char* DeadZone;
        const char* Quality;
        bool Friction;
        int Periods;
    };
    for (const Case& c : {Case{" 15", " 18.12", false, 4}, Case{" 1", " 18.12", true, 8},
                          Case{" 0", " 18.12", false, 7}, Case{" 5", " 0.5", true, 2}}) {
        P.S.DeadZoneText = c.DeadZone;
        P.S.QualityText = c.Quality;
        P.S.FrictionOn = c.Friction;
        Lab::ApplySession(P.S, P.M);
        EXPECT_EQ(Dry::Energy::TimeScaleFor(P.S, P.M), c.Periods) << c.DeadZone << c.Quality;
    }
}

TEST_F(DryEnergy, TheNamesOfThePropertiesOpenTheSettingsAsTheirValuesDo) {
    OpenEnergy();
    for (const char* name : {"Label_Dead", "Label_Dead_Name", "Label_Q_Name", "Quality_Value", "Label_Ang_Name",
                             "Angle_Value", "Label_Vel_Name", "Velocity_Value"}) {
        bool opened = false;
        QWidget* settings = P.Windows.Get(Lab::Win::Settings);
        QTimer::singleShot(0, settings, [&] {
            opened = settings->isVisible();
            settings->findChild<QPushButton*>("Command_Cancel")->click();
        });
        QTest::mouseClick(Syst->Find(name), Qt::LeftButton);
        Settle();
        EXPECT_TRUE(opened) << name;
    }
}

// The energy view's rotor is a little larger than the other views': R = 2c / 2.7, hub R / 13, arcs 0.65 of a ring.
TEST_F(DryEnergy, TheRotorHasTheEnergyViewsProportions) {
    OpenEnergy();
    Lab::Device& device = Syst->Picture();
    const int c = Core::RoundToInt(device.Picture().sizeHint().height() / 2.0);
    const Lab::DeviceRadii& r = device.Radii();
    EXPECT_EQ(r.Rotor, Core::RoundToInt(2 * c / 2.7));
    EXPECT_EQ(r.Hub, Core::RoundToInt(r.Rotor / 13.0));
    EXPECT_EQ(r.Arc, Core::RoundToInt(0.65 * r.Ring));
}

TEST_F(DryEnergy, TheWindowFitsASmallScreen) {
    ExpectFitsSmallScreen();
}

} // namespace
