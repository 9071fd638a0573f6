// The dry-friction tutorial: maxima in arithmetic progression and the stop in the dead zone, Repeat, the random rest
// angle on the page of the characteristic, and the pages without dry friction or without a next page.
#include "Dry/Program.h"
#include "Tests/Lab/TutorHarness.h"
#include "Tests/LocaleScope.h"

#include <cmath>
#include <vector>

namespace {

using DryTutor = LabTest::TutorHarness<Dry::Program>;

TEST_F(DryTutor, DryFrictionTakesTheWidthOfTheDeadZoneOffEverySwingAndStopsTheRotor) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_DryDamping");
    EXPECT_EQ(Text("Label_Pos"), "165");
    Press("Command_Go");
    const double expected[] = {-145, 125, -105, 85, -65, 45, -25};
    for (double e : expected) {
        const char* label = e > 0 ? "Label_Pos" : "Label_Neg";
        const std::string before = Text(label);
        ASSERT_TRUE(RunUntil([&] { return Text(label) != before; }));
        EXPECT_NEAR(PointNumber(Text(label)), e, 0.5);
    }
    ASSERT_TRUE(RunUntil([&] { return !Tutor->TutorRunning(); }));
    EXPECT_TRUE(P.M.Stopped());
    EXPECT_EQ(Caption("Command_Go"), "Repeat");
    EXPECT_NEAR(P.M.Motion().Angle * Core::DegPerRad, 5, 0.5);
    EXPECT_NEAR(PointNumber(Text("Label_Pos")), 5, 0.5);
    // Repeat starts again from 165 degrees at once.
    QTest::mouseClick(Tutor->Button("Command_Go"), Qt::LeftButton);
    EXPECT_EQ(Caption("Command_Go"), "Pause");
    EXPECT_FALSE(P.M.Stopped());
    EXPECT_NEAR(P.M.Motion().Angle * Core::DegPerRad, 165, 1e-9);
}

TEST_F(DryTutor, GoOnTheCharacteristicPutsTheRotorAtRestAnywhereInTheDeadZone) {
    OpenTutor();
    EXPECT_TRUE(Shown("Frame_Analog"));
    Press("Command_DryFriction");
    EXPECT_TRUE(Shown("Frame_Analog"));
    EXPECT_FALSE(Shown("Frame_Prop"));
    double first = 0;
    for (int i = 0; i < 5; ++i) {
        Press("Command_Go");
        EXPECT_FALSE(Tutor->TutorRunning());
        const double a = P.M.Motion().Angle * Core::DegPerRad;
        EXPECT_GE(a, -20);
        EXPECT_LT(a, 20);
        EXPECT_NEAR(PointNumber(Text(a >= 0 ? "Label_Pos" : "Label_Neg")), a, 0.06);
        if (i == 0) first = a;
        EXPECT_EQ(Tutor->Picture().Shown().Angle, P.M.Motion().Angle);
    }
    EXPECT_NE(P.M.Motion().Angle * Core::DegPerRad, first);
}

// The rest angles come from the clock in force, so that a run on a test's clock repeats them.
TEST(DryTutorOnATestClock, TheRestAnglesRepeatWhenTheClockDoes) {
    const auto angles = [] {
        struct Run : DryTutor {
            void TestBody() override {}
        } run;
        run.OpenTutor();
        run.Press("Command_DryFriction");
        std::vector<double> seen;
        for (int i = 0; i < 3; ++i) {
            run.Press("Command_Go");
            seen.push_back(run.P.M.Motion().Angle);
        }
        return seen;
    };
    EXPECT_EQ(angles(), angles());
}

TEST_F(DryTutor, ThePagesWalkForwardAndBackAndTheFirstHasNoDryFriction) {
    P.S.Options.SpeedValue = 2;
    OpenTutor();
    Press("Command_Ph_Syst");
    EXPECT_EQ(Text("Label_Dead_Name"), " No Dry Friction");
    EXPECT_EQ(Text("Label_Dead"), "");
    Press("Command_Go");
    RunUntil([&] { return P.M.Motion().PeriodCount == 5; });
    EXPECT_TRUE(Tutor->TutorRunning()); // viscous friction alone never stops it
    for (int page = 1; page < 5; ++page) {
        Press("Command_More");
        EXPECT_EQ(P.S.TutorSection, page + 1);
        if (page == 3) {
            // Dry and viscous friction: the rotor stops dead after a finite number of cycles, in the dead zone.
            Press("Command_Go");
            ASSERT_TRUE(RunUntil([&] { return P.M.Stopped(); }));
            EXPECT_LE(std::fabs(P.M.Motion().Angle), P.M.DeadZone());
            EXPECT_EQ(Caption("Command_Go"), "Repeat");
        }
    }
    EXPECT_FALSE(Enabled("Command_More"));
    EXPECT_EQ(Text("Label_Quality"), " 0.51");
    // Q 0.51 from 0 with velocity 6: one swing out, then the creep back to the edge of the dead zone.
    Press("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Stopped(); }));
    EXPECT_NEAR(P.M.Motion().Angle * Core::DegPerRad, 5, 0.6);
    for (int page = 4; page > 0; --page) Press("Command_Back");
    EXPECT_FALSE(Enabled("Command_Back"));
    // Exit leaves the contents behind, for the next opening.
    Press("Command_Exit");
    OpenTutor();
    EXPECT_TRUE(Shown("Frame_Contents"));
    EXPECT_EQ(P.S.TutorSection, 1);
}

// The close box acts as Exit and unloads the tutorial, which comes back on its contents page with no section chosen.
TEST_F(DryTutor, TheCloseBoxUnloadsTheTutorialAndForgetsItsSection) {
    OpenTutor();
    Press("Command_Ph_Syst");
    Press("Command_More");
    ASSERT_EQ(P.S.TutorSection, 2);
    Tutor->close();
    Settle();
    EXPECT_TRUE(Title->isVisible());
    EXPECT_FALSE(P.Windows.Made(Lab::Win::Tutor));
    EXPECT_EQ(P.S.TutorSection, 0);
    OpenTutor();
    EXPECT_EQ(P.S.TutorSection, 0);
}

} // namespace
