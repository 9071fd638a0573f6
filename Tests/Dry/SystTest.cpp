// The dry-friction oscillator's own part of the physical-system view: turning angles down to the rest angle, frames
// per period by the speed, Step, the information text, the examples and the skip.
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/NumberReader.h"
#include "Dry/Program.h"
#include "Tests/LocaleScope.h"

#include <QScrollBar>

namespace {

struct DrySyst : LabTest::ViewHarness<Dry::Program> {
    void SetModel(const char* dead, const char* quality, bool friction) {
        P.S.DeadZoneText = dead;
        P.S.QualityText = quality;
        P.S.FrictionOn = friction;
        Lab::ApplySession(P.S, P.M);
        Click("Command_Exit");
        Settle();
        QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
        Settle();
        FinishGlide();
    }
};

TEST_F(DrySyst, EachSwingLosesTwiceTheDeadZoneUntilTheRotorRests) {
    OpenSyst();
    EXPECT_EQ(Text("Label_Pos"), ""); // an activation starts with empty turning labels
    Click("Command_Rest");
    EXPECT_EQ(Text("Label_Pos"), "155");
    Click("Command_Go");
    // Coulomb friction takes 2 x 15 degrees from every half swing: 155, -125, 95, -65, 35, then rest at -5.
    EXPECT_EQ(NextText("Label_Neg"), "-125");
    EXPECT_EQ(NextText("Label_Pos"), "95.0");
    EXPECT_EQ(NextText("Label_Neg"), "-65.0");
    EXPECT_EQ(NextText("Label_Pos"), "35.0");
    const std::string rest = NextText("Label_Neg");
    EXPECT_NEAR(PointNumber(rest), -5, 0.1) << rest;
    ASSERT_TRUE(RunUntil([&] { return P.M.Stopped(); }));
    const std::string time = Text("Label_Time");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") != time; }, 20000)); // the time runs on
    EXPECT_EQ(Text("Label_Neg"), rest);
    EXPECT_EQ(Text("Label_Pos"), "35.0");
}

TEST_F(DrySyst, TheSpeedSetsTheFramesPerPeriodAndStepAdvancesOneFrame) {
    OpenSyst();
    for (int frame = 1; frame < 180; ++frame) Click("Command_Step");
    EXPECT_EQ(Text("Label_Time"), "0");
    Click("Command_Step");
    EXPECT_EQ(Text("Label_Time"), "1");
    Syst->SpeedScroll()->SetSpeed(2);
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 1);
    for (int frame = 0; frame < 10; ++frame) Click("Command_Step");
    EXPECT_EQ(Text("Label_Time"), "2");

    Click("Command_Go");
    EXPECT_FALSE(Syst->Button("Command_Step")->isEnabled());
    Click("Command_Go");
    EXPECT_TRUE(Syst->Button("Command_Step")->isEnabled());
}

TEST_F(DrySyst, ASpeedChangeInMidPeriodKeepsThePeriodsShare) {
    OpenSyst();
    for (int frame = 0; frame < 90; ++frame) Click("Command_Step"); // half of the 180 frames at speed -15
    Syst->SpeedScroll()->SetSpeed(2);                               // 10 frames per period
    EXPECT_EQ(P.M.Motion().FrameCount, 5);
    for (int frame = 0; frame < 4; ++frame) Click("Command_Step");
    EXPECT_EQ(Text("Label_Time"), "0");
    Click("Command_Step");
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_NEAR(P.M.Motion().SavedAngle, P.M.Motion().Angle, 0);
}

TEST_F(DrySyst, TheQualityTextShowsOnlyWithoutADeadZone) {
    OpenSyst();
    const std::string dry = "Static dry friction can counterbalance the spring torque anywhere within the dead zone";
    EXPECT_EQ(Text("Label_Info"), dry);
    EXPECT_EQ(Text("Label_Q_Name"), " No viscous friction");
    SetModel(" 0.0", " 3.0", true);
    EXPECT_EQ(Text("Label_Info"),
              "At  Q  =  3.0  each next in turn maximal deflection equals  0.346  of the preceding one");
    EXPECT_EQ(Text("Label_Q_Name"), " Quality Factor:");
    SetModel(" 5.0", " 3.0", true);
    EXPECT_EQ(Text("Label_Info"), dry);
}

TEST_F(DrySyst, AnExampleStartsItselfAndExplanationShowsTwoBoxes) {
    OpenSyst();
    Syst->Action("Mnu_Ex_Dry")->trigger();
    EXPECT_EQ(Text("Label_Dead"), " 10.0");
    EXPECT_EQ(Text("Label_angle"), " 145.0");
    EXPECT_EQ(Text("Label_Pos"), "145");
    EXPECT_TRUE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Pause");
    Boxes.Shown.clear();
    Syst->Action("Mnu_Explanation")->trigger();
    EXPECT_EQ(Boxes.Shown.size(), 2U);
}

TEST_F(DrySyst, APausedSkipShowsTheRotorAtTheNewPeriodStartAtOnce) {
    OpenSyst();
    Click("Command_Skip");
    EXPECT_EQ(Text("Label_Time"), "4");
    EXPECT_FALSE(Syst->Gliding());
    EXPECT_DOUBLE_EQ(Syst->Picture().Shown().Angle, P.M.Motion().Angle);
    EXPECT_NEAR(P.M.Motion().Angle * Core::DegPerRad, -5, 0.5);
    EXPECT_EQ(Caption("Command_Go"), "Go");
}

// A skip that ends at rest shows the rest angle as the last turning angle, at once and while the time runs on. From
// 55 degrees a dead zone of 40 stops the rotor near 2 x 40 - 55 = 25 degrees (a little above, with Q 18.12).
TEST_F(DrySyst, ASkipThatEndsAtRestShowsTheRestAngle) {
    OpenSyst();
    P.S.InitAngleText = " 55.0";
    SetModel(" 40.0", " 18.12", true);
    Click("Command_Rest");
    EXPECT_EQ(Text("Label_Pos"), "55.0");
    Click("Command_Skip");
    ASSERT_TRUE(P.M.Stopped());
    const double rest = P.M.Motion().Angle * Core::DegPerRad;
    EXPECT_NEAR(rest, 26, 1.5);
    EXPECT_NEAR(Core::ReadNumber(Text("Label_Pos")).value_or(0), rest, 0.05);
    EXPECT_EQ(Text("Label_Neg"), "");
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "5"; }));
    EXPECT_NEAR(Core::ReadNumber(Text("Label_Pos")).value_or(0), rest, 0.05);
    EXPECT_EQ(Text("Label_Neg"), "");
}

TEST_F(DrySyst, TheCloseBoxGoesBackToTheStartWindowAndUnloadsTheView) {
    OpenSyst();
    Syst->close();
    Settle();
    EXPECT_TRUE(Title->isVisible());
    EXPECT_FALSE(P.Windows.Made(Lab::Win::Syst));
    EXPECT_EQ(Ending.Calls, 0);
    OpenSyst(); // loaded anew
}

// Minimising pauses; restoring the window changes nothing: Go resumes where the motion stopped.
TEST_F(DrySyst, RestoringTheMinimisedWindowKeepsTheMotion) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2"; }));
    Syst->showMinimized();
    Settle();
    EXPECT_FALSE(Syst->SystRunning());
    Syst->showNormal();
    Settle();
    EXPECT_EQ(Text("Label_Time"), "2");
}

} // namespace
