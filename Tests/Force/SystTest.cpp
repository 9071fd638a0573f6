// The physical-system view of the driven oscillator, driven as a user would: the motion against the closed form of
// the driven damped oscillator, the count of half oscillations, the steady start, the break, Step and coming back.
#include "Force/HLP_FRC.h"
#include "Force/Program.h"
#include "Tests/Force/DrivenOscillator.h"
#include "Tests/Lab/ViewHarness.h"
#include "Tests/LocaleScope.h"

#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include <cmath>

namespace {

using SystTest = LabTest::ViewHarness<Force::Program>;

using DrivenFromRest = ForceTest::DrivenOscillator;

// The reversals of the velocity up to `end`, and the last turning angle to either side in degrees.
struct Reversed {
    int Count = 0;
    double LastPositive = 0, LastNegative = 0;
};
Reversed Reversals(const DrivenFromRest& exact, double end) {
    Reversed r;
    const int samples = 200000;
    const double dt = end / samples;
    for (int i = 1; i <= samples; ++i) {
        const double t = dt * i;
        if ((exact.Velocity(t - dt) > 0) == (exact.Velocity(t) > 0)) continue;
        ++r.Count;
        const double deg = exact.Angle(t) * Core::DegPerRad;
        (deg > 0 ? r.LastPositive : r.LastNegative) = deg;
    }
    return r;
}

double Number(const std::string& text) {
    return PointNumber(text);
}

QAction* ContextItem(Lab::SystView* view, const char* caption) {
    for (QAction* a : view->ContextMenu()->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

TEST_F(SystTest, TheMotionFollowsTheDrivenOscillatorAndCountsItsHalfOscillations) {
    OpenSyst();
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, 90); // 40 (1 + 1/0.8)
    EXPECT_EQ(Text("Label_Steady"), "68.7");
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "3"; }, 200000));
    const DrivenFromRest exact(0.8, 25 * Core::RadPerDeg, 15);
    const double end = 3 * Core::TwoPi;
    EXPECT_NEAR(P.M.Motion().SavedAngle, exact.Angle(end), 1e-7);
    EXPECT_NEAR(P.M.Motion().SavedAngVelocity, exact.Velocity(end), 1e-6);

    Click("Command_Go");
    EXPECT_EQ(P.M.Motion().SavedOscCount, Reversals(exact, end).Count / 2.0);

    // The view may have gone on for a frame into the next period: the labels show the motion up to now.
    const Reversed now = Reversals(exact, end + P.M.Values().ExcitationPhase);
    EXPECT_EQ(P.M.Motion().OscCount, now.Count / 2.0);
    EXPECT_EQ(Text("Label_Osc"),
              now.Count % 2 == 0 ? std::to_string(now.Count / 2) : std::to_string(now.Count / 2) + ".5");
    EXPECT_NEAR(Number(Text("Label_Pos")), now.LastPositive, 0.051);
    EXPECT_NEAR(Number(Text("Label_Neg")), now.LastNegative, 0.051);
}

// The counter is a plain number: the first half oscillation reads "0.5", with its zero.
TEST_F(SystTest, TheFirstHalfOscillationCountsAsAPointFive) {
    OpenSyst();
    EXPECT_EQ(Text("Label_Osc"), "0");
    ASSERT_TRUE(RunUntil([&] {
        if (P.M.Motion().OscCount == 0) Click("Command_Step");
        return P.M.Motion().OscCount != 0;
    }));
    EXPECT_EQ(P.M.Motion().OscCount, 0.5);
    EXPECT_EQ(Text("Label_Osc"), std::string("0") + Core::DecimalSign() + "5");
}

TEST_F(SystTest, StepAdvancesTwoFramesOnlyWhilePaused) {
    OpenSyst();
    QAction* step = ContextItem(Syst, "Step");
    ASSERT_NE(step, nullptr);
    Click("Command_Step");
    EXPECT_EQ(P.M.Motion().FrameCount, 2);
    step->trigger();
    EXPECT_EQ(P.M.Motion().FrameCount, 4);
    EXPECT_NEAR(P.M.Values().ExcitationPhase, 4 * Core::TwoPi / 90, 1e-12);
    Click("Command_Go");
    EXPECT_FALSE(Syst->Button("Command_Step")->isEnabled());
    EXPECT_FALSE(step->isEnabled());
    Click("Command_Go");
    EXPECT_TRUE(Syst->Button("Command_Step")->isEnabled());
}

TEST_F(SystTest, ComingBackResumesAtTheLastWholePeriodWithTheRodAtRest) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "2"; }, 200000));
    Clock.Advance(300);
    const double shown = P.M.Motion().Angle;
    const double periodStart = P.M.Motion().SavedAngle;
    const double osc = P.M.Motion().SavedOscCount;
    Click("Command_Exit");
    Settle();
    ASSERT_TRUE(Title->isVisible());
    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(Text("Label_Time"), "2");
    EXPECT_EQ(P.M.Motion().OscCount, osc);
    EXPECT_EQ(P.M.Motion().Angle, periodStart);
    EXPECT_EQ(P.M.Values().ExcitationPhase, 0);
    EXPECT_EQ(P.M.Values().RodAngle, 0);
    ASSERT_TRUE(Syst->Gliding());
    EXPECT_NEAR(Syst->Picture().Shown().Angle, float(shown), 0.011);
    FinishGlide();
    EXPECT_DOUBLE_EQ(Syst->Picture().Shown().Angle, periodStart);
    // The view goes on from there as if it had never been left.
    Force::Model expected = P.M;
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "3"; }, 200000));
    for (int frame = 0; frame < 90; ++frame) {
        for (int s = 0; s < 4; ++s) expected.AdvanceSubframe();
        expected.EndFrame();
    }
    EXPECT_DOUBLE_EQ(P.M.Motion().SavedAngle, expected.Motion().Angle);
}

// Frictionless resonance: the swing grows until the rotor passes 240 degrees.
void Resonance(Force::Session& s, Force::Model& m) {
    s.FrictionOn = false;
    s.ExcitationFrequencyText = " 1.0";
    s.RodAmplitudeText = " 40.0";
    m.Apply(s);
}

TEST_F(SystTest, PastTheBreakLimitTheRotorIsBackAtThePeriodStartWithGoHeldOff) {
    Resonance(P.S, P.M);
    OpenSyst();
    EXPECT_EQ(Text("Label_Steady"), " -- ");
    EXPECT_EQ(Text("Label_Quality"), "    -    ");
    EXPECT_TRUE(Syst->Find("Label_Res")->isVisible());
    EXPECT_EQ(Syst->Find("Label_Res")->text(), "Amplitude grows infinitely!");
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Boxes.Shown.empty(); }, 600000));
    EXPECT_EQ(Boxes.Shown[0].Text, Force::WarnBroken().Text);
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_EQ(P.M.Values().ExcitationPhase, 0);
    EXPECT_EQ(P.M.Values().RodAngle, 0);
    EXPECT_EQ(Text("Label_Time"), std::to_string(P.M.Motion().SavedPeriodCount));
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_FALSE(Syst->Button("Command_Step")->isEnabled());
    EXPECT_FALSE(ContextItem(Syst, "Start / Pause")->isEnabled());
    const double angle = P.M.Motion().Angle;
    ContextItem(Syst, "Step")->trigger();
    Click("Command_Skip");
    EXPECT_EQ(Boxes.Shown.size(), 2U); // Skip only warns again
    EXPECT_EQ(P.M.Motion().Angle, angle);
    Click("Command_Rest");
    EXPECT_TRUE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_EQ(Text("Label_Time"), "0");
}

TEST_F(SystTest, ASkipThatPassesTheLimitStaysAtTheLastPeriodStartWithinIt) {
    Resonance(P.S, P.M);
    OpenSyst();
    Syst->Skipping().Box()->setText(" 200");
    Syst->Skipping().Check();
    Click("Command_Skip");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, Force::WarnBroken().Text);
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
    // Within the limit, with the counters of that period start; the next period would pass it.
    EXPECT_GT(P.M.Motion().PeriodCount, 0);
    EXPECT_EQ(Text("Label_Time"), std::to_string(P.M.Motion().PeriodCount));
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_LE(std::fabs(P.M.Motion().Angle), Force::BreakAngle);
    Force::Model next = P.M;
    next.AdvanceOnePeriod();
    EXPECT_GT(std::fabs(next.Motion().Angle), Force::BreakAngle);
}

TEST_F(SystTest, SkipAdvancesWholeDrivePeriods) {
    OpenSyst();
    Click("Command_Skip");
    EXPECT_EQ(Text("Label_Time"), "10");
    EXPECT_EQ(Caption("Command_Go"), "Go");
    const DrivenFromRest exact(0.8, 25 * Core::RadPerDeg, 15);
    EXPECT_NEAR(P.M.Motion().Angle, exact.Angle(10 * Core::TwoPi), 1e-4);
    EXPECT_EQ(P.M.Values().RodAngle, 0);
}

struct ExampleCase {
    const char* Item;
    const char* Frequency;
    int FramesPerPeriod;
    bool Steady;
};

TEST_F(SystTest, EachExampleSetsItsModelAndItsFramesPerPeriod) {
    OpenSyst();
    for (const ExampleCase& c :
         {ExampleCase{"Mnu_Ex_Below", " 0.75", 93, true}, ExampleCase{"Mnu_Ex_At", " 1.0", 80, true},
          ExampleCase{"Mnu_Ex_Over", " 1.25", 72, true}, ExampleCase{"Mnu_Ex_Far", " 0.2", 240, false},
          ExampleCase{"Mnu_Ex_Near", " 0.75", 93, false}, ExampleCase{"Mnu_Ex_High", " 6.0", 47, false}}) {
        Boxes.Shown.clear();
        Syst->Action(c.Item)->trigger();
        ASSERT_EQ(Boxes.Shown.size(), 1U) << c.Item;
        EXPECT_EQ(Boxes.Shown[0].Title, "Example");
        EXPECT_EQ(P.S.ExcitationFrequencyText, c.Frequency) << c.Item;
        EXPECT_EQ(P.M.Values().StartSteady, c.Steady) << c.Item;
        EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, c.FramesPerPeriod) << c.Item;
        EXPECT_EQ(Caption("Command_Go"), "Start") << c.Item;
        EXPECT_EQ(Syst->Find("Label_Time")->isVisible(), !c.Steady) << c.Item;
        EXPECT_EQ(Syst->Find("Label_Osc")->isVisible(), !c.Steady) << c.Item;
        if (c.Steady) {
            EXPECT_DOUBLE_EQ(P.M.Motion().Angle, P.M.SteadyAngleAt(0)) << c.Item;
        }
        // The speed bar no longer changes the frames of a period.
        Syst->SpeedScroll()->SetSpeed(P.S.Options.SpeedValue == 0 ? 1 : 0);
        EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, c.FramesPerPeriod) << c.Item;
    }
}

TEST_F(SystTest, TheSteadyStateStandsStillInTimeAndIsExplainedByItsPhase) {
    OpenSyst();
    Syst->Action("Mnu_Ex_At")->trigger();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().FrameCount == 40; }, 100000));
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().FrameCount == 0; }, 100000));
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_EQ(P.M.Motion().OscCount, 0);
    EXPECT_NEAR(P.M.Motion().Angle, P.M.SteadyAngleAt(0), 1e-7); // one drive period later, the same state
    Click("Command_Go");
    Boxes.Shown.clear();
    Syst->Action("Mnu_Explanation")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Text, Force::ExplainSteadyStatePhase().Text);
}

} // namespace
