// The torsion pendulum's own part of the physical-system view: turning angles and time against the damped
// oscillator's closed form, the damping texts by Q, the number formats, the examples and the marks on the dial.
#include "Tests/Lab/ViewHarness.h"
#include "Torsion/Program.h"

#include "Common/Core/FreeOscillator.h"
#include "Common/Toolkit/Picture.h"
#include "Tests/LocaleScope.h"

#include <cmath>

namespace {

struct TorsionSyst : LabTest::ViewHarness<Torsion::Program> {
    // New parameters as Settings would leave them, shown by coming back to the view.
    void SetModel(const char* quality, bool friction, const char* angle, const char* velocity) {
        P.S.QualityText = quality;
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        Lab::ApplySession(P.S, P.M);
        Click("Command_Exit");
        Settle();
        QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
        Settle();
        FinishGlide();
    }
    static double Number(const std::string& text) { return PointNumber(text); }
};

TEST_F(TorsionSyst, TurningAnglesFollowTheDampedOscillatorFromRest) {
    OpenSyst();
    EXPECT_EQ(Text("Label_Pos"), "155");
    EXPECT_EQ(Text("Label_Neg"), "");
    Click("Command_Go");
    EXPECT_EQ(NextText("Label_Neg"), "-142");
    EXPECT_EQ(NextText("Label_Pos"), "130");
    // The n-th extreme of phi'' = -phi - phi'/Q from rest: phi0 (-1)^n exp(-n pi beta / omega_d).
    const double beta = 1 / (2 * 18.12), omegaD = std::sqrt(1 - beta * beta);
    double extreme = 0;
    for (int n = 3; n <= 8; ++n) {
        const char* side = n % 2 ? "Label_Neg" : "Label_Pos";
        const double expected = 155 * std::pow(-1.0, n) * std::exp(-n * Core::Pi * beta / omegaD);
        extreme = Number(NextText(side));
        EXPECT_NEAR(extreme, expected, std::fabs(expected) >= 100 ? 0.5 : 0.05) << n; // "###" or "#0.0"
    }
}

TEST_F(TorsionSyst, TimeCountsNaturalPeriodsOfTheExactMotion) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "3"; }));
    const Core::Matrix2 flow = Core::FreeOscillatorFlow(1, 1 / 18.12, 3 * Core::TwoPi);
    const double x0 = 155 * Core::RadPerDeg;
    EXPECT_NEAR(P.M.Motion().SavedAngle, flow.A11 * x0, 1e-9);
    EXPECT_NEAR(P.M.Motion().SavedAngVelocity, flow.A21 * x0, 1e-9);
}

TEST_F(TorsionSyst, TheInformationTextDependsOnTheDamping) {
    OpenSyst();
    struct Case {
        const char* Quality;
        bool Friction;
        const char* Name;
        const char* Value;
        const char* Info;
    };
    for (const Case& c : {
             Case{" 18.12", true, " Quality Factor Q:", " 18.12",
                  "At  Q  =  18.12  the amplitude of oscillations is halved during  4.0  full cycles"},
             Case{" 3.0", true, " Quality Factor Q:", " 3.0",
                  "At  Q  =  3.0  each next in turn maximal deflection equals  0.346  of the preceding one"},
             Case{" 1.0", true, " Quality Factor Q:", " 1.0",
                  "At  Q  =  1.0  each next in turn maximal deflection equals  0.027  of the preceding one"},
             Case{" 0.5", true, " Quality Factor Q:", " 0.5",
                  "At  Q  =  0.5  initially excited pendulum returns to the equilibrium position without "
                  "oscillations"},
             Case{" 18.12", false, " No friction", "",
                  "Without friction the amplitude of free oscillations remains constant"},
         }) {
        SetModel(c.Quality, c.Friction, " 155.0", " 0.0");
        EXPECT_EQ(Text("Label1"), c.Name) << c.Quality;
        EXPECT_EQ(Text("Label_Quality"), c.Value) << c.Quality;
        EXPECT_EQ(Text("Label_Info"), c.Info) << c.Quality;
    }
}

// The ratio the information text states is the one the turning angles on the same screen show: the next maximal
// deflection to the same side, one damped period later.
TEST_F(TorsionSyst, TheStatedRatioIsTheOneOfTheShownTurningAngles) {
    OpenSyst();
    for (const char* quality : {" 1.0", " 2.0", " 3.0", " 4.9"}) {
        SetModel(quality, true, " 155.0", " 0.0");
        const std::string info = Text("Label_Info");
        const std::string before = "each next in turn maximal deflection equals  ";
        const std::size_t at = info.find(before);
        ASSERT_NE(at, std::string::npos) << info;
        const double stated = Number(info.substr(at + before.size(), info.find("  of", at) - at - before.size()));
        Click("Command_Go");
        const double first = Number(Text("Label_Pos"));
        ASSERT_EQ(first, 155);
        NextText("Label_Neg");
        const double next = Number(NextText("Label_Pos"));
        Click("Command_Go");
        // The text has three decimals, the angle shown at least three significant digits.
        EXPECT_NEAR(stated, next / first, 0.0005 + 0.005 * next / first) << quality;
    }
}

TEST_F(TorsionSyst, TurningAnglesAreWrittenByMagnitude) {
    OpenSyst();
    for (auto [typed, shown] :
         {std::pair{" 10.0", "10.0"}, {" 10.5", "10.5"}, {" 100.4", "100"}, {" -3.25", "-3.25"}}) {
        SetModel(" 18.12", true, typed, " 0.0");
        EXPECT_EQ(Text(typed[1] == '-' ? "Label_Neg" : "Label_Pos"), shown) << typed;
    }
}

TEST_F(TorsionSyst, TheLargestDeflectionIsMarkedOnItsOwnSide) {
    OpenSyst();
    EXPECT_FALSE(MagentaAt(P.M.MaxAngle())); // a start at rest has no mark
    SetModel(" 18.12", true, " 0.0", " -2.0");
    ASSERT_LT(P.M.MaxAngle(), -1.5);
    EXPECT_TRUE(MagentaAt(P.M.MaxAngle()));
    EXPECT_FALSE(MagentaAt(-P.M.MaxAngle()));
}

TEST_F(TorsionSyst, TheCriticalExampleStartsFromTheCentreWithAPush) {
    OpenSyst();
    Click("Command_Go");
    Syst->Action("Mnu_Ex_Critical")->trigger(); // answered OK
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Title, "Example");
    EXPECT_EQ(Boxes.Shown[0].Buttons, Core::BoxButtons::OkCancel);
    EXPECT_TRUE(Boxes.Shown[0].Text.starts_with(" This example shows how the rotor of critically \n"));
    EXPECT_EQ(P.S.QualityText, " 0.5");
    EXPECT_EQ(Text("Label_Quality"), " 0.5");
    EXPECT_TRUE(Text("Label_Info").starts_with("At  Q  =  0.5  "));
    EXPECT_EQ(Text("Label_angle"), " 0.0");
    EXPECT_EQ(Text("Label_velocity"), " 6.0");
    EXPECT_TRUE(Text("Label_Info").ends_with("returns to the equilibrium position without oscillations"));
    EXPECT_EQ(Text("Label_Time"), "0");
    EXPECT_EQ(Text("Label_Pos"), "");
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Sy);
    EXPECT_TRUE(MagentaAt(P.M.MaxAngle()));
}

// Minimising pauses; restoring the window starts the motion again from the initial conditions.
TEST_F(TorsionSyst, RestoringTheMinimisedWindowRestartsTheMotion) {
    OpenSyst();
    const std::string start = Text("Label_Time");
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2"; }));
    Syst->showMinimized();
    Settle();
    EXPECT_FALSE(Syst->SystRunning());
    Syst->showNormal();
    Settle();
    FinishGlide();
    EXPECT_EQ(Text("Label_Time"), start);
    EXPECT_EQ(Text("Label_Pos"), "155");
    EXPECT_EQ(Caption("Command_Go"), "Go");
}

} // namespace
