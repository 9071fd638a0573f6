// The physical-system view of the sinusoidally modulated pendulum, driven as a user does: Step as 1/60 of a period
// against an independent integration, the counters, the Skip box's own range, the skip that breaks and coming back.
#include "Lintum/Syst.h"
#include "Lintum/Program.h"
#include "Tests/Lab/ViewChecks.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/Rounding.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

using SystTest = LabTest::ViewHarness<Lintum::Program>;

// The same motion in the plain second-order form, u^2 phi'' + 2 u u' phi' = -T^2 phi - (T/Q) phi' with
// u = 1 + m sin tau: a fine classical Runge-Kutta run of it, counting the reversals of the velocity.
struct Reference {
    double Phi, V, Tau = 0;
    double T, M, InvQ;
    int Reversals = 0;
    double Accel(double tau, double phi, double v) const {
        const double u = 1 + M * std::sin(tau), du = M * std::cos(tau);
        return (-T * T * phi - T * InvQ * v - 2 * u * du * v) / (u * u);
    }
    void Run(double span, int steps) {
        const double h = span / steps;
        for (int i = 0; i < steps; ++i) {
            const double k1 = V, l1 = Accel(Tau, Phi, V);
            const double k2 = V + h / 2 * l1, l2 = Accel(Tau + h / 2, Phi + h / 2 * k1, V + h / 2 * l1);
            const double k3 = V + h / 2 * l2, l3 = Accel(Tau + h / 2, Phi + h / 2 * k2, V + h / 2 * l2);
            const double k4 = V + h * l3, l4 = Accel(Tau + h, Phi + h * k3, V + h * l3);
            const double before = V;
            Phi += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
            V += h / 6 * (l1 + 2 * l2 + 2 * l3 + l4);
            Tau += h;
            if (V * before < 0) ++Reversals;
        }
    }
};

// Every animated view writes "Slow Down" in blue and "Speed Up" in red beside its speed bar.
TEST_F(SystTest, TheSpeedBarsLabelsAreBlueAndRedInEveryView) {
    for (Lab::WindowId name : {Lab::Win::Syst, Lab::Win::Plots, Lab::Win::Phase, Lab::Win::Energy}) {
        QWidget* view = P.Windows.Get(name);
        ASSERT_NE(view, nullptr) << name;
        for (auto [caption, colour] :
             {std::pair{"Slow Down", QColor(0, 0, 255)}, std::pair{"Speed Up", QColor(255, 0, 0)}}) {
            const QLabel* label = nullptr;
            for (const QLabel* l : view->findChildren<QLabel*>())
                if (l->text() == caption) label = l;
            ASSERT_NE(label, nullptr) << name << caption;
            EXPECT_EQ(label->palette().color(QPalette::WindowText), colour) << name << caption;
        }
    }
}

TEST_F(SystTest, SixtyStepsMakeOnePeriodOfTheModulatedMotion) {
    OpenSyst();
    EXPECT_EQ(Text("Label_Pos"), "20.0");
    EXPECT_EQ(Caption("Command_Go"), "Go");
    Reference r{.Phi = P.M.InitAngle(), .V = P.M.InitAngVelocity(), .T = 0.5, .M = 0.25, .InvQ = 1.0 / 15};
    for (int i = 0; i < 30; ++i) Click("Command_Step");
    r.Run(Core::Pi, 20000);
    EXPECT_NEAR(P.M.Motion().Angle, r.Phi, 1e-8);
    EXPECT_NEAR(Syst->Picture().Shown().WeightsPos, 0.85 / 1.25, 1e-6); // u = 1 at half a period
    for (int i = 0; i < 15; ++i) Click("Command_Step");
    EXPECT_NEAR(Syst->Picture().Shown().WeightsPos, 0.85 / 1.25 * 0.75, 1e-6); // weights farthest in
    for (int i = 0; i < 15; ++i) Click("Command_Step");
    r.Run(Core::Pi, 20000);
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_EQ(P.M.Poincare().Index, 1);
    EXPECT_NEAR(P.M.Motion().Angle, r.Phi, 1e-8);
    EXPECT_NEAR(P.M.Motion().AngVelocity, r.V, 1e-8);
    EXPECT_EQ(Text("Label_Osc"), Core::CountText(r.Reversals / 2.0));
}

TEST_F(SystTest, GoCountsTheOscillationsOfTheGrowingSwing) {
    OpenSyst();
    Reference r{.Phi = P.M.InitAngle(), .V = P.M.InitAngVelocity(), .T = 0.5, .M = 0.25, .InvQ = 1.0 / 15};
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "6"; }));
    Click("Command_Go");
    r.Run(6 * Core::TwoPi, 240000);
    // The partial period since the last checkpoint is not in the reference: compare at the checkpoint.
    EXPECT_NEAR(P.M.Motion().SavedAngle, r.Phi, 1e-7);
    EXPECT_DOUBLE_EQ(P.M.Motion().SavedOscCount, r.Reversals / 2.0);
    ASSERT_TRUE(P.M.Motion().Turning.HavePositive);
    EXPECT_GT(P.M.Motion().Turning.Positive * Core::DegPerRad, 20.0);
}

TEST_F(SystTest, TheSkipBoxTakesOneToTwoHundred) {
    OpenSyst();
    QLineEdit* box = Syst->Skipping().Box();
    struct Case {
        const char* Typed;
        const char* Shown;
        bool Reported;
    };
    for (const Case& c : {Case{"0", " 1", true}, Case{"1", " 1", false}, Case{"250", " 200", true}}) {
        Boxes.Shown.clear();
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, c.Typed);
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
        EXPECT_EQ(box->text().toStdString(), c.Shown) << c.Typed;
        ASSERT_EQ(Boxes.Shown.size(), c.Reported ? 1U : 0U) << c.Typed;
        if (c.Reported) {
            EXPECT_EQ(Boxes.Shown[0].Text, "Admissible values are from 1 to 200");
        }
    }
}

TEST_F(SystTest, ASkipThatBreaksKeepsTheLastPeriodStartWithItsOwnCounters) {
    OpenSyst();
    Lintum::Model expected = P.M;
    std::int64_t within = 0;
    while (true) {
        Lintum::Model next = expected;
        next.AdvanceOnePeriod();
        if (next.PastBreakOnFrame()) break;
        expected = next;
        ++within;
    }
    ASSERT_LT(within, 20);
    QLineEdit* box = Syst->Skipping().Box();
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "20");
    Click("Command_Skip");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown[0].Title, "WARNING !");
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_EQ(Text("Label_Time"), std::to_string(within));
    EXPECT_EQ(P.M.Motion().SavedPeriodCount, within);
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, expected.Motion().Angle);
    EXPECT_DOUBLE_EQ(P.M.Motion().OscCount, expected.Motion().OscCount);
    EXPECT_LE(std::fabs(P.M.Motion().Angle), Lintum::BreakLimit);
    Click("Command_Step"); // nothing moves while broken
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, expected.Motion().Angle);
    Click("Command_Rest");
    EXPECT_TRUE(Syst->Button("Command_Go")->isEnabled());
    EXPECT_EQ(Text("Label_Time"), "0");
    EXPECT_EQ(Text("Label_Osc"), "0"); // the default conversion writes no decimals that are not there
}

TEST_F(SystTest, ComingBackShowsTheLastPeriodStartAtOnce) {
    OpenSyst();
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return Text("Label_Time") == "1"; }));
    Clock.Advance(150);
    const double start = P.M.Motion().SavedAngle;
    ASSERT_FALSE(Text("Label_Pos").empty());
    Click("Command_Exit");
    Settle();
    EXPECT_TRUE(Title->isVisible());
    QTest::mouseClick(Title->findChild<QPushButton*>("Command_System"), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(Syst->Gliding());
    EXPECT_EQ(Text("Label_Time"), "1");
    // The turning angles of the run that was left are not those of the resumed motion.
    EXPECT_EQ(Text("Label_Pos"), "");
    EXPECT_EQ(Text("Label_Neg"), "");
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, start);
    EXPECT_DOUBLE_EQ(Syst->Picture().Shown().Angle, start);
    EXPECT_DOUBLE_EQ(P.M.ExcitationPhase(), 0);
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 10); // 6 - 2 x the default speed -2
}

// The menu bar as the view lists it, an item with an empty caption before Quit; the empty item does nothing.
TEST_F(SystTest, TheMenuBarHasAnEmptyItemBeforeQuit) {
    OpenSyst();
    QStringList captions;
    for (QAction* a : Syst->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, QStringList({"&File", "&Tutorial", "&View", "&Settings", "&Options", "&Examples",
                                     "E&xplanation", "&Help", "", "&Quit"}));
    QAction* blank = Syst->menuBar()->actions().at(captions.size() - 2);
    EXPECT_EQ(blank->menu(), nullptr);
    blank->trigger();
    Settle();
    EXPECT_TRUE(Syst->isVisible());
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Ending.Calls, 0);
}

// A skip that breaks comes back to the last period start before the break: in every view the turning labels show
// none of the angles of the motion before the skip, whether the view was fresh or came back from Settings unchanged.
TEST_F(SystTest, ASkipThatBreaksLeavesNoTurningAngleOfTheMotionBefore) {
    struct Case {
        const char* Button;
        Lab::WindowId View;
        const char* Restart;
    };
    for (auto [button, view, restart] : {Case{"Command_System", Lab::Win::Syst, "Command_Rest"},
                                         Case{"Command_Plots", Lab::Win::Plots, "Command_Rest"},
                                         Case{"Command_Phase", Lab::Win::Phase, "Command_Rest"},
                                         Case{"Command_Energy", Lab::Win::Energy, "Command_Restart"}})
        for (bool throughSettings : {false, true}) {
            SCOPED_TRACE(std::string(view.Text()) + (throughSettings ? ", after Input, OK" : ", fresh"));
            OpenView(button, view);
            if (throughSettings) {
                // The dialog is modal: OK is clicked from within its own loop.
                bool shown = false;
                QTimer::singleShot(0, [&] {
                    Toolkit::Form* settings = P.Windows.Get(Lab::Win::Settings);
                    shown = settings->isVisible();
                    QTest::mouseClick(settings->findChild<QPushButton*>("Command_OK"), Qt::LeftButton);
                });
                Click("Command_Change");
                Settle();
                ASSERT_TRUE(shown);
                ASSERT_FALSE(P.Windows.Get(Lab::Win::Settings)->isVisible());
            }
            ASSERT_EQ(Text("Label_Pos"), "20.0"); // the start at rest shows its initial angle
            Boxes.Shown.clear();
            QLineEdit* box = Syst->Skipping().Box();
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, "20");
            Click("Command_Skip");
            ASSERT_EQ(Boxes.Shown.size(), 1U);
            ASSERT_EQ(Boxes.Shown[0].Title, "WARNING !");
            EXPECT_EQ(Text("Label_Pos"), "");
            EXPECT_EQ(Text("Label_Neg"), "");
            Click(restart);
            P.Windows.SwitchTo(Syst, Lab::Win::Title);
            Settle();
        }
}

// The highlight arc on each weight: 0.7 of the weight's radius in the physical-system view, 0.65 in the energy and
// spectrum views.
TEST_F(SystTest, EachViewDrawsTheWeightsArcAtItsOwnShareOfTheirRadius) {
    ShowTitle();
    LabTest::ExpectWeightsArcShares(
        P.Windows, {{Lab::Win::Syst, 0.7}, {Lab::Win::Plots, 0.7}, {Lab::Win::Energy, 0.65}, {Lab::Win::Spectr, 0.65}});
}

// The figures around the dial, as each view shows them: all four beside the device, 0 and 180 in the plot and phase
// views, none in the energy view.
TEST_F(SystTest, EachViewShowsItsOwnFiguresAroundTheDial) {
    ShowTitle();
    LabTest::ExpectDialFigures(
        P.Windows,
        {{Lab::Win::Syst, "1111"}, {Lab::Win::Plots, "1001"}, {Lab::Win::Phase, "1001"}, {Lab::Win::Energy, "0000"}});
}

} // namespace
