// The physical-system view of the square-wave parametric pendulum, driven as a user does: the weights' jumps, the
// counters and turning angles against the closed-form motion of each half period, manual switching, Skip, the break
// and coming back.
#include "Gorvel/Syst.h"
#include "Gorvel/Program.h"
#include "Tests/Gorvel/ExactMotion.h"
#include "Tests/Lab/ViewChecks.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/Rounding.h"

#include "Common/Lab/Help/SharedTexts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

using SystTest = LabTest::ViewHarness<Gorvel::Program>;

using GorvelTest::Exact;

int Steps(SystTest& t, int n) {
    for (int i = 0; i < n; ++i) t.Click("Command_Step");
    return n;
}

TEST_F(SystTest, StepsFollowTheExactMotionWithTheWeightsJumpingInAtHalfAPeriod) {
    OpenSyst();
    EXPECT_EQ(Text("Label_Pos"), "20.0"); // a start from rest shows the initial angle as a turning angle
    EXPECT_EQ(Text("Label_Frequency"), "   0.5");
    const Gorvel::Model& m = P.M;
    const double depth = 0.25, T = 0.5, Q = 15;
    const float in = 0.8F * std::sqrt(float((1 - depth) / (1 + depth)));
    Exact e{.Phi = m.InitAngle(), .V = m.InitAngVelocity()};
    Steps(*this, 14);
    EXPECT_FLOAT_EQ(Syst->Picture().Shown().WeightsPos, 0.8F);
    Steps(*this, 1);
    EXPECT_FLOAT_EQ(Syst->Picture().Shown().WeightsPos, in);
    e.Run(T * T / (1 + depth), T / Q / (1 + depth), Core::Pi);
    EXPECT_NEAR(m.Motion().Angle, e.Phi, 1e-7);
    EXPECT_NEAR(m.Motion().AngVelocity, e.V * (1 + depth) / (1 - depth), 1e-7);
    e.V *= (1 + depth) / (1 - depth);
    Steps(*this, 15);
    e.Run(T * T / (1 - depth), T / Q / (1 - depth), Core::Pi);
    e.V *= (1 - depth) / (1 + depth);
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_FLOAT_EQ(Syst->Picture().Shown().WeightsPos, 0.8F);
    EXPECT_NEAR(m.Motion().Angle, e.Phi, 1e-7);
    EXPECT_NEAR(m.Motion().AngVelocity, e.V, 1e-7);
    EXPECT_EQ(Text("Label_Osc"), Core::Format(e.Reversals / 2.0, "##0.0"));
    EXPECT_EQ(m.Records().Index, 1);
}

TEST_F(SystTest, GoCountsOscillationsAndShowsTurningAnglesOfTheGrowingSwing) {
    OpenSyst();
    Click("Command_Go");
    EXPECT_FALSE(Syst->Button("Command_Step")->isEnabled());
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "4"; }));
    Click("Command_Go");
    EXPECT_TRUE(Syst->Button("Command_Step")->isEnabled());
    // Four periods of 0.5 natural periods with the weights jumping: reversals at about every half natural period.
    const double osc = P.M.Motion().OscCount;
    EXPECT_EQ(Text("Label_Osc"), Core::Format(osc, "##0.0"));
    EXPECT_GE(osc, 1.5);
    EXPECT_LE(osc, 2.5);
    ASSERT_TRUE(P.M.Motion().Turning.HaveNegative);
    const double negative = P.M.Motion().Turning.Negative * Core::DegPerRad;
    EXPECT_LT(negative, -20.0); // the swing grows by parametric resonance
    EXPECT_EQ(Text("Label_Neg"), Core::Format(float(negative), std::fabs(negative) < 100 ? "#0.0" : "####"));
}

TEST_F(SystTest, ManualModeSwitchesOnlyByHandAndKeepsCountingPeriods) {
    OpenSyst();
    auto* check = Syst->findChild<QCheckBox*>("Check_Manl");
    QPushButton* manual = Syst->Button("Command_Manl");
    EXPECT_FALSE(manual->isEnabled());
    check->setChecked(true);
    EXPECT_TRUE(P.S.ManualMode);
    EXPECT_TRUE(manual->isEnabled());
    EXPECT_EQ(manual->text().toStdString(), "-->  <--");
    Steps(*this, 30);
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_EQ(P.M.InertiaState(), Gorvel::Inertia::Large);
    EXPECT_EQ(P.M.Records().Index, 0); // no timed switch was recorded
    const double v = P.M.Motion().AngVelocity;
    manual->setFocus();
    QTest::keyClick(manual, Qt::Key_Space);
    EXPECT_EQ(manual->text().toStdString(), "<--  -->");
    EXPECT_EQ(P.M.InertiaState(), Gorvel::Inertia::Small);
    EXPECT_NEAR(P.M.Motion().AngVelocity, v * 1.25 / 0.75, 1e-12);
    QTest::mousePress(manual, Qt::LeftButton);
    QTest::mouseRelease(manual, Qt::LeftButton);
    EXPECT_EQ(P.M.InertiaState(), Gorvel::Inertia::Large);
    EXPECT_NEAR(P.M.Motion().AngVelocity, v, 1e-12);
    // Go hands the focus to the button, so that any key switches the weights.
    Click("Command_Go");
    EXPECT_TRUE(manual->hasFocus());
}

TEST_F(SystTest, ASkipThatBreaksStaysAtTheLastPeriodStartWithinTheLimit) {
    OpenSyst();
    Gorvel::Model expected = P.M;
    std::int64_t within = 0;
    while (true) {
        Gorvel::Model next = expected;
        next.AdvanceOnePeriod();
        if (next.PastBreakOnFrame()) break;
        expected = next;
        ++within;
    }
    ASSERT_LT(within, 200);
    QLineEdit* box = Syst->Skipping().Box();
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "200");
    Click("Command_Skip");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, Lab::SwingingBreakText);
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_EQ(Text("Label_Time"), std::to_string(within));
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, expected.Motion().Angle);
    EXPECT_DOUBLE_EQ(P.M.Motion().OscCount, expected.Motion().OscCount);
    EXPECT_EQ(P.M.Motion().SavedPeriodCount, within);
    Click("Command_Skip"); // only the warning again
    EXPECT_EQ(Boxes.Shown.size(), 2U);
    EXPECT_EQ(Text("Label_Time"), std::to_string(within));
    Click("Command_Rest");
    EXPECT_TRUE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_EQ(Text("Label_Time"), "0");
    EXPECT_EQ(Text("Label_Osc"), "0.0");
}

TEST_F(SystTest, RunningPastTheLimitStopsWithTheWarning) {
    OpenSyst();
    Syst->SpeedScroll()->SetSpeed(2);
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Boxes.Shown.empty(); }, 600000));
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_EQ(Text("Label_Time"), std::to_string(P.M.Motion().SavedPeriodCount));
}

TEST_F(SystTest, ComingBackResumesAtTheLastPeriodStartWithItsCounters) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2"; }));
    Clock.Advance(100);
    const double start = P.M.Motion().SavedAngle;
    const double osc = P.M.Motion().SavedOscCount;
    ASSERT_FALSE(Text("Label_Pos").empty());
    Click("Command_Exit");
    Settle();
    EXPECT_TRUE(Title->isVisible());
    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(Text("Label_Time"), "2");
    EXPECT_EQ(Text("Label_Osc"), Core::Format(osc, "##0.0"));
    // The turning angles of the run that was left are not those of the resumed motion.
    EXPECT_EQ(Text("Label_Pos"), "");
    EXPECT_EQ(Text("Label_Neg"), "");
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, start);
    EXPECT_EQ(P.M.InertiaState(), Gorvel::Inertia::Large);
    EXPECT_TRUE(Syst->Gliding());
    FinishGlide();
    EXPECT_DOUBLE_EQ(Syst->Picture().Shown().Angle, start);
}

// The highlight arc on each weight: 0.7 of the weight's radius in the physical-system view, 0.65 in every other view.
TEST_F(SystTest, EachViewDrawsTheWeightsArcAtItsOwnShareOfTheirRadius) {
    ShowTitle();
    LabTest::ExpectWeightsArcShares(P.Windows, {{Lab::Win::Syst, 0.7},
                                                {Lab::Win::Plots, 0.65},
                                                {Lab::Win::Phase, 0.65},
                                                {Lab::Win::Energy, 0.65},
                                                {Lab::Win::Spectr, 0.65}});
}

// The figures around the dial, as each view shows them: all four beside the device and its plots, only 180 in the
// energy view.
TEST_F(SystTest, EachViewShowsItsOwnFiguresAroundTheDial) {
    ShowTitle();
    LabTest::ExpectDialFigures(P.Windows,
                               {{Lab::Win::Syst, "1111"}, {Lab::Win::Plots, "1111"}, {Lab::Win::Energy, "0001"}});
}

} // namespace
