// The plots view of the square-wave parametric pendulum, driven as a user does: the curves read back from the charts
// against the closed-form motion of each half period, the modulation and the velocity's jumps, manual switching,
// the scales and their floor, the time scale, the three after-full modes, Erase, Skip and the break.
#include "Gorvel/Plots.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/Program.h"
#include "Tests/Gorvel/ExactMotion.h"
#include "Tests/Lab/PlotsHarness.h"
#include "Tests/LocaleScope.h"

#include "Common/Toolkit/Look.h"

#include <QLineEdit>

#include <cmath>

namespace {

struct PlotsTest : LabTest::PlotsHarness<Gorvel::Program> {
    Gorvel::Plots* View = nullptr;

    void Open() {
        OpenPlots();
        View = dynamic_cast<Gorvel::Plots*>(Plots);
        ASSERT_NE(View, nullptr);
    }
    // The time scale typed and applied, as leaving the box does it.
    void EnterTimeScale(const char* text) {
        View->TimeScale().Box()->setText(text);
        View->TimeScale().Apply();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Click("Command_Step");
    }
};

TEST_F(PlotsTest, TheCurvesFollowTheExactMotionAndTheVelocityJumpsWhenTheWeightsMoveIn) {
    Open();
    const Gorvel::Model& m = P.M;
    ASSERT_EQ(View->PeriodsShown(), 16);
    EXPECT_EQ(View->ColumnsPerPeriod(), 46); // 737 pixels over 16 periods, rounded down to even
    EXPECT_EQ(View->PlotWidth(), 736);
    const double depth = 0.25, T = 0.5, Q = 15, column = 2 * Core::Pi / 46;
    const int half = View->AngleChart().HalfHeight();
    const QColor blue(0, 0, 255);
    GorvelTest::Exact e{.Phi = m.InitAngle(), .V = m.InitAngVelocity()};
    for (int x = 1; x <= 23; ++x) {
        Steps(1);
        e.Run(T * T / (1 + depth), T / Q / (1 + depth), column);
        EXPECT_TRUE(Shows(View->AngleChart(), x, e.Phi * View->PxPerRad(), Slot(&Core::Palette::AngleColor), 0)) << x;
        EXPECT_TRUE(Shows(View->AngleChart(), x, depth * half, blue, 0)) << x;
    }
    // The jump at column 23: the angular momentum is kept, so the velocity grows by (1 + m) / (1 - m).
    const double before = e.V * View->PxPerVel(), after = before * (1 + depth) / (1 - depth);
    EXPECT_NEAR(m.Motion().AngVelocity * View->PxPerVel(), after, 0.5);
    EXPECT_TRUE(Shows(View->VelocityChart(), 23, (before + after) / 2, Slot(&Core::Palette::VelocityColor), 0));
    Steps(1);
    EXPECT_TRUE(Shows(View->AngleChart(), 24, -depth * half, blue, 0));
    EXPECT_TRUE(Shows(View->VelocityChart(), 24, -depth * half, blue, 0));
    EXPECT_TRUE(Shows(View->VelocityChart(), 24, 0, Slot(&Core::Palette::CursorColor), 0));
}

TEST_F(PlotsTest, ManualSwitchingDrawsTheJumpWhereTheSweepStandsAndLeavesNoRecords) {
    Open();
    Gorvel::Session& s = P.S;
    Gorvel::Model& m = P.M;
    Steps(3);
    s.ManualMode = true;
    Steps(30); // past the half period: no timed switch
    EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Large);
    const double before = m.Motion().AngVelocity * View->PxPerVel();
    View->SwitchByHand();
    EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Small);
    EXPECT_EQ(Caption("Command_Manl"), "<--  -->");
    const double after = m.Motion().AngVelocity * View->PxPerVel();
    EXPECT_NEAR(after, before * 1.25 / 0.75, 1e-9);
    EXPECT_TRUE(Shows(View->VelocityChart(), 33, (before + after) / 2, Slot(&Core::Palette::VelocityColor), 0));
    Steps(13);
    EXPECT_EQ(Text("Label_Time"), "1"); // the period is still counted
    EXPECT_EQ(m.Records().Index, 0);
}

TEST_F(PlotsTest, ScalesHaveTheirFloorAndCustomScalesShowTheValueAsItIs) {
    Open();
    Gorvel::Session& s = P.S;
    Gorvel::Model& m = P.M;
    EXPECT_EQ(Text("Label_Ang"), Core::Format(m.LastMaxima().AngleDeg, "###"));
    // The motion has died away: both labels of the angle show the floor, and nothing divides by zero.
    m.LookAheadFrom(0, 0, 1); // the checkpoint at rest
    Click("Command_Erase");
    const double floor = 0.1 * Core::Pi / 180, half = View->AngleChart().HalfHeight();
    EXPECT_EQ(Text("Label_Ang"), "0.1");
    EXPECT_EQ(Text("Label_AngN"), "-0.1");
    EXPECT_EQ(Text("Label_Vel"), "0.003"); // 0.1 degree in natural units at T = 0.5, with a significant digit
    EXPECT_DOUBLE_EQ(View->PxPerRad(), half / floor);
    EXPECT_DOUBLE_EQ(View->PxPerVel(), half / floor);
    Click("Command_Go"); // Erase went on; the curve runs along the zero line
    Click("Command_Go");
    EXPECT_TRUE(Shows(View->AngleChart(), View->AngleChart().At(), 0, Slot(&Core::Palette::AngleColor), 0));

    s.Options.AutoScale = false;
    s.Options.CustomMaxAngle = float(1.4 * Core::Pi / 180);
    s.Options.CustomMaxAngVelocity = 12;
    Click("Command_Erase");
    EXPECT_EQ(Text("Label_Ang"), "1.4");
    EXPECT_EQ(Text("Label_AngN"), "-1.4");
    EXPECT_EQ(Text("Label_Vel"), "12"); // 12 natural units are 24 of the integrator at T = 0.5
    EXPECT_DOUBLE_EQ(View->PxPerVel(), half * 2 / 12);
}

TEST_F(PlotsTest, TheTimeScaleIsChosenFromThePeriodAndTypedWithinItsRange) {
    struct Row {
        double Period;
        int Periods;
    };
    Gorvel::Session& s = P.S;
    Gorvel::Model& m = P.M;
    for (const Row& r : {Row{0.5, 16}, Row{0.59, 16}, Row{0.6, 20}, Row{1, 12}, Row{1.5, 8}, Row{3, 4}}) {
        Gorvel::Session at = s;
        at.ExcitationPeriodText = " " + PointText(r.Period);
        Gorvel::Model model;
        model.InitDefaults(at);
        EXPECT_EQ(Gorvel::Plots::TimeScaleFor(model), r.Periods) << r.Period;
    }
    Open();
    s.ExcitationPeriodText = " 1";
    Lab::ParametricControl(s, m).ApplySettings();
    ComeBackChanged();
    EXPECT_EQ(View->PeriodsShown(), 12);
    EXPECT_EQ(Caption("Command_Go"), "Start");
    EnterTimeScale("0");
    EXPECT_EQ(View->PeriodsShown(), 1);
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Title, "TIME SCALE");
    EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values are from 1 to 30");
    EnterTimeScale("45");
    EXPECT_EQ(View->PeriodsShown(), 30);
    EXPECT_EQ(View->TimeScale().Box()->text().toStdString(), " 30");
    EnterTimeScale("11");
    EXPECT_EQ(View->ColumnsPerPeriod(), 66); // 737 \ 11 = 67, even: 66
    EXPECT_EQ(m.Timing().FramesPerPeriod, 66);
    EXPECT_EQ(m.Timing().StepsPerSubframe, 11 * 3 * (9 + 40)); // speed -10
}

// A sweep of two periods in each after-full mode: pause, erase and go on, draw over.
TEST_F(PlotsTest, AFullSweepPausesErasesOrDrawsOverAsTheModeSays) {
    Open();
    Gorvel::Session& s = P.S;
    EnterTimeScale("2");
    const int columns = View->ColumnsPerPeriod(), width = View->PlotWidth();
    auto sweep = [&] {
        if (!View->SystRunning()) Click("Command_Go");
        EXPECT_TRUE(RunUntil([&] { return View->AngleChart().At() > 0; }));
        EXPECT_TRUE(RunUntil([&] { return View->AngleChart().At() == 0; }));
    };
    // The white angle curve, brighter than the grey lines of the frame, somewhere in the column.
    auto drawnAt = [&](int x) {
        for (int y = -View->AngleChart().HalfHeight(); y <= View->AngleChart().HalfHeight(); ++y) {
            const QColor c = View->AngleChart().ColorAt(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) return true;
        }
        return false;
    };
    s.Options.AfterFullMode = Core::AfterFull::Pause;
    sweep();
    EXPECT_FALSE(View->SystRunning());
    EXPECT_EQ(Text("Label_Time"), "2");
    EXPECT_TRUE(drawnAt(width - 1));

    s.Options.AfterFullMode = Core::AfterFull::EraseAndGoOn;
    sweep();
    EXPECT_TRUE(RunUntil([&] { return View->AngleChart().At() == columns; }));
    EXPECT_TRUE(View->SystRunning());
    EXPECT_FALSE(drawnAt(width - 1)); // erased: only the first period of the new sweep is on the charts
    EXPECT_EQ(Text("Label_Time"), "5");

    s.Options.AfterFullMode = Core::AfterFull::DrawOver;
    EXPECT_TRUE(RunUntil([&] { return View->AngleChart().At() == 1; }));
    EXPECT_TRUE(View->SystRunning());
    EXPECT_TRUE(drawnAt(width - 1)); // the old sweep stays under the new one
    Click("Command_Go");
}

TEST_F(PlotsTest, SkipGoesOnFromTheLeftEdgeAndABreakStopsAtThePeriodStart) {
    Open();
    Gorvel::Session& s = P.S;
    Gorvel::Model& m = P.M;
    Steps(5);
    Click("Command_Skip");
    EXPECT_EQ(Text("Label_Time"), "10");
    EXPECT_EQ(View->AngleChart().At(), 0);
    EXPECT_EQ(m.Motion().SavedPeriodCount, 10);
    EXPECT_EQ(Text("Label_Pos"), "");

    // Growing without friction until the angle passes 6 rad.
    s.FrictionOn = false;
    s.InitAngleText = " 150";
    Lab::ParametricControl(s, m).ApplySettings();
    Click("Command_Rest");
    Click("Command_Go");
    EXPECT_TRUE(RunUntil([&] { return !View->SystRunning(); }, 600000));
    EXPECT_TRUE(m.Broken());
    EXPECT_FALSE(View->Button("Command_Go")->isEnabled());
    EXPECT_EQ(m.Motion().Angle, m.Motion().SavedAngle);
    EXPECT_LE(std::fabs(m.Motion().Angle), Gorvel::BreakLimit);
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Text, Gorvel::WarnBroken().Text);
}

} // namespace
