// The square-wave oscillator's phase trajectory: the rod's jumps and a whole period after Erase in mid-cycle, the
// section read-outs, and the time scale from the drive.
#include "Square/Phase.h"
#include "Common/Core/NumberPattern.h"
#include "Square/HLP.h"
#include "Square/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QMenu>

namespace {

struct SquarePhase : LabTest::ViewHarness<Square::Program> {
    Square::Phase* Phase = nullptr;

    void OpenPhase() {
        OpenView("Command_Phase", "Phase");
        Phase = dynamic_cast<Square::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
        FinishGlide();
    }
    // A Step is three ticks, one angle row.
    void Rows(int n) {
        for (int i = 0; i < n; ++i) Phase->StepOnce();
    }
};

// The Step button runs three ticks, the context menu's Step one: three of these reach where one press does.
TEST_F(SquarePhase, TheStepButtonRunsThreeTicksAndTheContextStepOne) {
    OpenPhase();
    QAction* step = nullptr;
    for (QAction* a : Syst->ContextMenu()->actions())
        if (a->text() == "Step") step = a;
    ASSERT_NE(step, nullptr);
    step->trigger();
    const double one = P.M.Angle;
    step->trigger();
    step->trigger();
    const double three = P.M.Angle;
    Click("Command_Rest");
    Click("Command_Step");
    EXPECT_EQ(P.M.Angle, three);
    EXPECT_NE(P.M.Angle, one);
}

// An animation break leaves Go disabled under its own caption.
TEST_F(SquarePhase, AnAnimationBreakLeavesGoDisabledAsPusk) {
    P.M.ExcitationPeriodText = " 1.0";
    P.M.RodAmplitudeText = " 25.0";
    P.M.FrictionOn = false;
    P.M.RecomputeModel();
    OpenPhase();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Boxes.Shown.empty(); }, 2000000));
    EXPECT_EQ(Boxes.Shown.back().Text, Square::WarnBroken().Text);
    EXPECT_EQ(Caption("Command_Go"), "\u041f\u0443\u0441\u043a");
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
}

// Erase in mid-cycle goes back to the period start with the rod at +; the next jump comes after exactly half a period.
TEST_F(SquarePhase, AfterEraseInMidCycleTheRodJumpsAndThePeriodEndsOnTime) {
    ShowTitle();
    OpenPhase();
    Boxes.Answer(Core::BoxAnswer::Ok);
    Phase->Action("Mnu_Tr_Resonance")->trigger();
    FinishGlide();
    P.M.Options.AfterFullMode = Core::AfterFull::Pause;
    P.M.Options.ShowPoincare = true;
    const int rows = Phase->RowsPerPeriod();
    ASSERT_EQ(rows % 2, 0);
    Rows(rows + 1);
    Click("Command_Go");
    RunUntil([&] { return Phase->PositionInCycle() % 3 != 0; });
    Click("Command_Go");
    ASSERT_NE(Phase->PositionInCycle() % 3, 0);
    Phase->Erase();
    if (Phase->SystRunning()) Click("Command_Go");
    FinishGlide();
    EXPECT_EQ(Phase->PositionInCycle(), 0);
    EXPECT_EQ(P.M.RodAngle, P.M.RodAmplitude);
    Rows(rows / 2 - 1);
    EXPECT_EQ(P.M.RodAngle, P.M.RodAmplitude);
    Rows(1);
    EXPECT_EQ(P.M.RodAngle, -P.M.RodAmplitude);
    Rows(rows / 2);
    EXPECT_EQ(P.M.PeriodCount, 2);
    EXPECT_EQ(P.M.FrameCount, 0);
    EXPECT_EQ(Text("Label_Poinc_Angle"), Core::Format(P.M.Angle * Core::DegPerRad, "###"));
    EXPECT_EQ(Text("Label_Poinc_Vel"), Core::Format(P.M.AngVelocity * P.M.ExcitationFrequency, "#0.0#"));
    EXPECT_FLOAT_EQ(P.M.Poincare.At(0, 2), float(P.M.Angle));
}

TEST_F(SquarePhase, TheTimeScaleFollowsTheDrive) {
    for (auto [f, n] : {std::pair{1.0, 6}, {2.0, 6}, {1 / 3.0, 3}, {0.1, 1}}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Square::Phase::TimeScaleFor(f), n);
    }
}

} // namespace
