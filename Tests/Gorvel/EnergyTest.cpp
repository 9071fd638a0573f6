// The square-wave parametric pendulum's energy view: the drawn energies add up; at the half period's switch the
// kinetic and the total energy jump up by (1+m)/(1-m) at the column of the switch, in the time plot and in the well,
// while the potential energy goes on; without friction or modulation the total is level; the scales past the break
// limit and the custom ones; the time scale after a change of the model.
#include "Gorvel/Energy.h"
#include "Gorvel/Program.h"
#include "Tests/Lab/EnergyHarness.h"

#include "Common/Lab/Energy/ParametricEnergyScales.h"

#include <QCheckBox>
#include <QGroupBox>

#include <cmath>

namespace {

struct GorvelEnergy : LabTest::EnergyHarness<Gorvel::Program> {
    void Set(const char* period, const char* depth, bool friction, const char* angle) {
        P.S.ExcitationPeriodText = period;
        P.S.DepthText = depth;
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = " 0.0";
        P.C.ApplySettings();
    }
    double Kinetic(const Gorvel::Model& m) const {
        return m.Motion().AngVelocity * m.Motion().AngVelocity / m.InverseInertia();
    }
};

TEST_F(GorvelEnergy, AtTheHalfPeriodTheKineticAndTotalJumpUpAndThePotentialGoesOn) {
    OpenEnergy(); // T 0.5 T0, m 25 %, Q 15, 20 degrees from rest
    const int half = Energy->ColumnsPerPeriod() / 2;
    while (P.M.Motion().FrameCount + 1 < half) {
        Energy->StepOnce();
        const auto rows = Energy->LastRows();
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0);
    }
    // The state just before the switch, from a copy of the model run to the column of the switch.
    Gorvel::Model at = P.M;
    for (int i = 0; i < at.Timing().SubframesPerFrame; ++i) at.AdvanceSubframe();
    const double scale = Energy->PxPerEnergy(), m = P.M.Depth();
    const double potential = at.StiffnessCoef() * at.Motion().Angle * at.Motion().Angle * scale;
    const double before = Kinetic(at) * scale;
    Energy->StepOnce();
    ASSERT_EQ(P.M.InertiaState(), Gorvel::Inertia::Small);
    const auto rows = Energy->LastRows();
    EXPECT_NEAR(rows.Kinetic, before * (1 + m) / (1 - m), 0.51);
    EXPECT_NEAR(rows.Potential, potential, 0.51); // no jump
    EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0);
    ASSERT_GT(rows.Kinetic - before, 10); // a visible jump
    const QColor kinetic = Slot(&Core::Palette::KineticColor), total = Slot(&Core::Palette::TotalEnergyColor);
    for (double y = before + 3; y < rows.Kinetic - 3; y += 2) {
        if (y + 3 < before + potential) { // below the total's jump, which is drawn over it
            EXPECT_TRUE(Shows(Energy->EnergyPlot(), half, y, kinetic)) << y;
        }
        EXPECT_TRUE(Shows(Energy->EnergyPlot(), half, y + potential, total)) << y;
        EXPECT_TRUE(WellShows(Energy->Well(), P.M.Motion().Angle, (y + potential) / scale, total)) << y;
    }
}

TEST_F(GorvelEnergy, WithoutFrictionOrModulationTheTotalIsLevel) {
    Set(" 0.5", " 0.0", false, " 30.0");
    OpenEnergy();
    const double level = P.M.StiffnessCoef() * P.M.InitAngle() * P.M.InitAngle() * Energy->PxPerEnergy();
    for (int step = 0; step < 2 * Energy->ColumnsPerPeriod(); ++step) {
        Energy->StepOnce();
        EXPECT_NEAR(Energy->LastRows().Total, level, 1.0) << step;
    }
}

// A look-ahead past the break limit shows one full turn; custom maxima never reach zero.
TEST_F(GorvelEnergy, ScalesPastTheBreakLimitAndCustomOnes) {
    Set(" 0.5", " 60.0", false, " 60.0"); // strong parametric resonance
    const Lab::EnergyScales turn = Lab::ParametricEnergyScales(P.M, P.S.Options, 14, Gorvel::BreakLimit);
    EXPECT_DOUBLE_EQ(turn.Angle.Maximum, Core::TwoPi);
    EXPECT_EQ(turn.Angle.Top, "360");
    EXPECT_EQ(turn.Angle.Bottom, "-360");
    EXPECT_NEAR(turn.Velocity, Core::TwoPi * P.M.ExcitationPeriod(), 1e-9);
    EXPECT_NEAR(turn.Energy, Core::TwoPi * Core::TwoPi * P.M.StiffnessCoef(), 1e-9);
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = 0;
    P.S.Options.CustomMaxAngVelocity = 0;
    const Lab::EnergyScales custom = Lab::ParametricEnergyScales(P.M, P.S.Options, 6, Gorvel::BreakLimit);
    EXPECT_DOUBLE_EQ(custom.Angle.Maximum, 0.001);
    EXPECT_GT(custom.Velocity, 0);
    EXPECT_GT(custom.Energy, 0);
}

// A custom angle is labelled as typed, as the time plots label it, not rounded to whole degrees.
TEST_F(GorvelEnergy, ACustomAngleIsLabelledAsItIs) {
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngVelocity = 1;
    struct Case {
        double Degrees;
        const char *Top, *Bottom;
    };
    for (const Case& c : {Case{1.4, "1.4", "-1.4"}, {0.57, "0.6", "-0.6"}, {25, "25", "-25"}}) {
        P.S.Options.CustomMaxAngle = float(c.Degrees * Core::RadPerDeg);
        const Lab::EnergyScales custom = Lab::ParametricEnergyScales(P.M, P.S.Options, 6, Gorvel::BreakLimit);
        EXPECT_EQ(custom.Angle.Top, c.Top) << c.Degrees;
        EXPECT_EQ(custom.Angle.Bottom, c.Bottom) << c.Degrees;
    }
    P.S.Options.CustomMaxAngle = float(1.4 * Core::RadPerDeg);
    OpenEnergy();
    EXPECT_EQ(Text("Label_Max_Ang"), "1.4");
    EXPECT_EQ(Text("Label_Min_Ang"), "-1.4");
}

// The window of the design: the device in its frame at the left, the counters and the manual switch beside it, the
// properties and initial conditions in one frame with Go, Restart and Input under them, and at the right the
// Animation frame over the time scale and the legend, with Erase, Options and Exit under those.
TEST_F(GorvelEnergy, TheWindowIsLaidOutAsDesigned) {
    OpenEnergy();
    Lab::SettleLayout(Energy);
    for (const char* gone : {"Command_Rest", "Check_Manl", "Command_Manl", "Command_Exit_Ph", "Frame_Prop"})
        EXPECT_EQ(Energy->findChild<QWidget*>(gone), nullptr) << gone;
    auto frame = [&](const char* name) {
        auto* f = Energy->findChild<QGroupBox*>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    };
    ASSERT_NE(frame("Frame3D1"), nullptr);
    EXPECT_EQ(frame("Frame3D1")->title().toStdString(), "Torsion Pendulum");
    EXPECT_TRUE(frame("Frame3D1")->isAncestorOf(Energy->findChild<QWidget*>("Pic_Osc1")));
    ASSERT_NE(frame("Frame3D5"), nullptr);
    EXPECT_EQ(frame("Frame3D5")->title().toStdString(), "Properties and Initial Conditions");
    for (const char* value : {"Label_Frequency", "Label_Amplitude", "Quality_Value", "Angle_Value", "Velocity_Value"})
        EXPECT_TRUE(frame("Frame3D5")->isAncestorOf(Energy->findChild<QWidget*>(value))) << value;
    auto at = [&](const char* name) {
        QWidget* w = Energy->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w ? QRect(w->mapTo(Energy, QPoint(0, 0)), w->size()) : QRect();
    };
    // Left to right along the top.
    EXPECT_LT(at("Frame3D1").right(), at("Label_Time").left());
    EXPECT_LT(at("Label_Time").right(), at("Frame3D5").left());
    EXPECT_LT(at("Frame3D5").right(), at("Frame3D6").left());
    // The counters, each name over its value, and the manual switch under them.
    EXPECT_LT(at("Label_T").bottom(), at("Label_Time").top());
    EXPECT_LT(at("Label_Time").bottom(), at("Label_O").top());
    EXPECT_LT(at("Label_Osc").bottom(), at("Check_Manual").top());
    EXPECT_LT(at("Check_Manual").bottom(), at("Command_Manual").top());
    EXPECT_EQ(Caption("Command_Manual"), "-->  <--");
    // Go, Restart and Input under the properties, in a row.
    for (const char* b : {"Command_Go", "Command_Restart", "Command_Change"}) {
        EXPECT_GT(at(b).top(), at("Velocity_Value").bottom()) << b;
        EXPECT_GE(at(b).left(), at("Frame3D5").left() - 2) << b;
        EXPECT_LE(at(b).right(), at("Frame3D5").right() + 2) << b;
        EXPECT_EQ(at(b).top(), at("Command_Go").top()) << b;
    }
    EXPECT_LT(at("Command_Go").right(), at("Command_Restart").left());
    EXPECT_LT(at("Command_Restart").right(), at("Command_Change").left());
    // The right column.
    EXPECT_LT(at("Frame3D6").bottom(), at("Frame3D7").top());
    EXPECT_LT(at("Frame3D7").right(), at("Frame3D8").left());
    for (const char* b : {"Command_Erase", "Command_Options", "Command_Exit"}) {
        EXPECT_GT(at(b).top(), at("Frame3D7").bottom()) << b;
        EXPECT_GT(at(b).left(), at("Frame3D5").right()) << b;
        EXPECT_EQ(at(b).top(), at("Command_Erase").top()) << b;
    }
    EXPECT_LT(at("Command_Erase").right(), at("Command_Options").left());
    EXPECT_LT(at("Command_Options").right(), at("Command_Exit").left());
    // The four pictures under all of it.
    EXPECT_GT(at("P").top(), at("Frame3D1").bottom());
    EXPECT_GT(at("Frame3D3").top(), at("Command_Exit").bottom());
    // The controls work under their names.
    Click("Command_Restart");
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    Energy->findChild<QCheckBox*>("Check_Manual")->click();
    EXPECT_TRUE(P.S.ManualMode);
    EXPECT_TRUE(Energy->Button("Command_Manual")->isEnabled());
    Click("Command_Exit");
    EXPECT_FALSE(Energy->isVisible());
}

// A slow modulation would round to no period at all; one period is the least.
TEST_F(GorvelEnergy, TimeScaleAfterAChange) {
    for (auto [period, periods] : {std::pair{" 0.5", 6}, {" 0.6", 6}, {" 1.0", 4}, {" 2.0", 2}, {" 10.0", 1}}) {
        Set(period, " 25.0", true, " 20.0");
        EXPECT_EQ(Gorvel::Energy::TimeScaleFor(P.M), periods) << period;
    }
    OpenEnergy();
    Set(" 10.0", " 25.0", true, " 20.0");
    Click("Command_Exit");
    ComeBackChangedTo(Lab::Win::Energy);
    EXPECT_EQ(Energy->PeriodsShown(), 1);
    EXPECT_GT(Energy->ColumnsPerPeriod(), 0);
}

TEST_F(GorvelEnergy, TheWindowFitsASmallScreen) {
    ExpectFitsSmallScreen();
}

} // namespace
