// The torsion pendulum's own part of the time plots: the time scale chosen from Q after a change of the model, and
// the examples with their time scales.
#include "Torsion/Plots.h"
#include "Tests/Lab/PlotsHarness.h"
#include "Tests/Lab/ViewChecks.h"
#include "Torsion/Program.h"

#include <QAction>

namespace {

struct TorsionPlots : LabTest::PlotsHarness<Torsion::Program> {};

TEST_F(TorsionPlots, ANewModelGetsItsTimeScaleFromTheQualityFactor) {
    OpenPlots();
    EXPECT_EQ(Plots->PeriodsShown(), 10);
    struct Case {
        const char* Quality;
        bool Friction;
        int Periods;
    };
    for (const Case& c : {Case{" 0.5", true, 3}, Case{" 18.12", true, 20}, Case{" 30.0", true, 22},
                          Case{" 300.0", true, 24}, Case{" 18.12", false, 12}}) {
        P.S.QualityText = c.Quality;
        P.S.FrictionOn = c.Friction;
        Lab::ApplySession(P.S, P.M);
        ComeBackChanged();
        EXPECT_EQ(Plots->PeriodsShown(), c.Periods) << c.Quality;
        EXPECT_EQ(Caption("Command_Go"), "Start");
        EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Pl);
    }
}

// After a push the time plots mark on their dial the largest deflection their scales show (custom: the chosen
// maximum), while the physical system marks the model's own of the first period.
TEST_F(TorsionPlots, TheDialMarksTheLargestDeflectionOfTheScalesAndTheSystemTheMotions) {
    OpenPlots();
    P.S.InitAngleText = " 0.0";
    P.S.InitVelocityText = " 2.0";
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = float(60 * Core::RadPerDeg);
    Lab::ApplySession(P.S, P.M);
    ComeBackChanged();
    const double own = P.M.MaxAngle();
    ASSERT_GT(own, 100 * Core::RadPerDeg);
    EXPECT_TRUE(MagentaAt(60 * Core::RadPerDeg));
    EXPECT_FALSE(MagentaAt(own));
    Syst->Action("Mnu_System")->trigger();
    Settle();
    Syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Syst));
    ASSERT_TRUE(Syst->isVisible());
    FinishGlide();
    EXPECT_TRUE(MagentaAt(own));
    EXPECT_FALSE(MagentaAt(60 * Core::RadPerDeg));
}

TEST_F(TorsionPlots, ExamplesSetTheirModelTimeScaleAndPauseWhenFull) {
    OpenPlots();
    P.S.Options.AfterFullMode = Core::AfterFull::DrawOver;
    struct Case {
        const char* Item;
        int Periods;
        const char* Velocity;
    };
    for (const Case& c :
         {Case{"Mnu_Ex_Free", 10, " 0.0"}, Case{"Mnu_Ex_Damping", 12, " 0.0"}, Case{"Mnu_Ex_Critical", 4, " 6.0"}}) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Plots->Action(c.Item)->trigger();
        EXPECT_EQ(Plots->PeriodsShown(), c.Periods) << c.Item;
        EXPECT_EQ(P.S.Options.AfterFullMode, Core::AfterFull::Pause);
        EXPECT_EQ(P.S.InitVelocityText, c.Velocity);
        EXPECT_EQ(Boxes.Shown.back().Title, "Example");
    }
    EXPECT_EQ(Text("Label_Q_Name"), " Quality Factor:");
    EXPECT_EQ(Text("Label_Quality"), " 0.5");
    // At Q 0.5 the rotor creeps back without a swing.
    EXPECT_EQ(Text("Label_Info"),
              "At  Q  =  0.5  initially excited pendulum returns to the equilibrium position without oscillations");
}

// The time plots, the phase trajectory and the energy view have no hint line; the physical-system view has one.
TEST_F(TorsionPlots, OnlyThePhysicalSystemViewHasAHintLine) {
    for (const auto& [button, name] :
         {std::pair{"Command_Plots", Lab::Win::Plots}, std::pair{"Command_Phase", Lab::Win::Phase},
          std::pair{"Command_Energy", Lab::Win::Energy}, std::pair{"Command_System", Lab::Win::Syst}}) {
        OpenView(button, name);
        EXPECT_EQ(Syst->Find("Label_Hot")->isVisible(), name == Lab::Win::Syst) << name;
        Click(name == Lab::Win::Plots || name == Lab::Win::Phase ? "Command_Exit_Ph" : "Command_Exit");
        Settle();
    }
}

// The automatic velocity scale is the look-ahead's largest velocity; only an angle scale floored at one degree
// raises the velocity scale to at least that degree's radians.
TEST_F(TorsionPlots, TheVelocityScaleHasNoFloorOfItsOwn) {
    OpenPlots();
    struct Case {
        const char* Quality;
        const char* Angle;
        double Least, Most;
    };
    // An overdamped creep from 2 degrees never reaches a degree per unit of time; a rest gives the floor.
    for (const Case& c : {Case{" 0.1", " 2.0", 0.003, 0.004}, Case{" 0.1", " 0.0", Core::RadPerDeg, Core::RadPerDeg}}) {
        P.S.QualityText = c.Quality;
        P.S.FrictionOn = true;
        P.S.InitAngleText = c.Angle;
        P.S.InitVelocityText = " 0.0";
        Lab::ApplySession(P.S, P.M);
        ComeBackChanged();
        EXPECT_GE(P.S.Scales.AngVelocity, float(c.Least) * 0.999F) << c.Angle;
        EXPECT_LE(P.S.Scales.AngVelocity, float(c.Most) * 1.001F) << c.Angle;
    }
}

// A floor only raises a maximum: an overdamped push whose swing stays under a view's angle floor (1 degree on the
// time plots, 0.01 on the phase plane, 0.1 in the energy view) keeps its own velocity and energy scales.
TEST_F(TorsionPlots, AnAngleUnderItsFloorLeavesTheVelocityAndEnergyScalesTheirOwn) {
    struct Case {
        const char* Button;
        Lab::WindowId View;
        const char* Velocity;
    };
    for (const Case& c :
         {Case{"Command_Plots", Lab::Win::Plots, " 0.15"}, Case{"Command_Phase", Lab::Win::Phase, " 0.0015"},
          Case{"Command_Energy", Lab::Win::Energy, " 0.015"}}) {
        P.S.QualityText = " 0.1";
        P.S.FrictionOn = true;
        P.S.InitAngleText = " 0.0";
        P.S.InitVelocityText = c.Velocity;
        Lab::ApplySession(P.S, P.M);
        OpenView(c.Button, c.View);
        const double v = Core::TextValue(c.Velocity);
        EXPECT_NEAR(P.S.Scales.AngVelocity, v, 1e-3 * v) << c.View;
        if (c.View == Lab::Win::Plots) {
            EXPECT_EQ(Text("Label_Vel"), ".15");
        }
        if (c.View == Lab::Win::Energy) {
            EXPECT_GE(P.S.Scales.Energy, 0.999 * v * v);
        }
        Click(c.View == Lab::Win::Energy ? "Command_Exit" : "Command_Exit_Ph");
        Settle();
    }
}

// The time plots go on running while minimised; restoring them leaves the motion where it is.
TEST_F(TorsionPlots, AMinimisedViewGoesOnRunning) {
    OpenPlots();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "1"; }));
    Plots->showMinimized();
    Settle();
    EXPECT_TRUE(Plots->SystRunning());
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2"; }));
    Plots->showNormal();
    Settle();
    EXPECT_TRUE(Plots->SystRunning());
    EXPECT_EQ(Text("Label_Time"), "2");
}

TEST_F(TorsionPlots, TheSkipBoxesOfThePlotViewsTakeThreeDigits) {
    LabTest::ExpectPlotViewsSkipBoxesTakeThreeDigits(*this);
}

} // namespace
