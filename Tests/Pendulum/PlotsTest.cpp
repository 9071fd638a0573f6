// The rigid pendulum's own part of the time plots: the separatrix drawn where its closed form puts it, the angle
// curve coming back at the opposite edge after the top, the time scale from Q, counted steps, Erase running on, the
// time shown while paused, the scales' floors and labels, and the four examples.
#include "Common/Core/NumberPattern.h"
#include "Pendulum/Program.h"
#include "Tests/Lab/PlotsHarness.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <cstdlib>

namespace {

struct PendulumPlots : LabTest::PlotsHarness<Pendulum::Program> {
    void Start(bool friction, const char* angle, const char* velocity) {
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.M.Apply(P.S);
        OpenPlots();
    }
    void Example(const char* item) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Plots->Action(item)->trigger();
        Settle();
        FinishGlide();
    }
    // Whether any pixel of column x between the rows `from` and `to` shows the colour, off the zero line and the
    // dotted lines at half the height (whose grey a white curve would match).
    static bool AnyIn(Lab::StripChart& chart, int x, int from, int to, QColor color) {
        const int dotted = chart.HalfHeight() / 2;
        for (int y = from; y <= to; ++y)
            if (y != 0 && std::abs(std::abs(y) - dotted) > 1 && Shows(chart, x, y, color, 0)) return true;
        return false;
    }
};

TEST_F(PendulumPlots, TheLimitingMotionFollowsTheSeparatrix) {
    OpenPlots();
    Example("Mnu_Ex_Limiting");
    ASSERT_EQ(Plots->PeriodsShown(), 12);
    // On the separatrix the scales are fixed: the whole circle, and twice the speed of small oscillations.
    EXPECT_EQ(Text("Label_Ang"), "180");
    EXPECT_EQ(Text("Label_AngN"), "-180");
    EXPECT_EQ(Text("Label_Vel"), "2.0");
    EXPECT_EQ(Text("Label_Vel_Neg"), "-2.0");
    RunPeriods(1);
    Pause();
    // phi = 4 atan(e^t) - pi and phi' = 2 / cosh t, t = 2 pi per period of small oscillations.
    const int columns = Plots->ColumnsPerPeriod();
    for (int k = 1; k < columns; ++k) {
        const double t = Core::TwoPi * k / columns;
        EXPECT_TRUE(Shows(Plots->AngleChart(), k, (4 * std::atan(std::exp(t)) - Core::Pi) * Plots->PxPerRad(),
                          Slot(&Core::Palette::AngleColor)))
            << k;
        EXPECT_TRUE(
            Shows(Plots->VelocityChart(), k, 2 / std::cosh(t) * Plots->PxPerVel(), Slot(&Core::Palette::VelocityColor)))
            << k;
    }
    EXPECT_EQ(P.M.Motion().RevolutionCount, 0);
}

// Near the separatrix the scales stay at half a turn while the label shows how far the pendulum really swings (the
// phase and energy views write it with the same routine).
TEST_F(PendulumPlots, NearTheSeparatrixTheScaleIsFixedButTheMaximalDeflectionIsTheTrials) {
    P.S.QualityText = " 40.0";
    Start(true, " 0.0", " 2.0");
    EXPECT_EQ(Text("Label_Ang"), "180");
    EXPECT_NEAR(std::stod(Text("Label_MaxAngle")), 155, 2);
}

TEST_F(PendulumPlots, OverTheTopTheAngleComesBackAtTheOppositeEdge) {
    Start(false, " 0.0", " 2.5"); // e = 6.25: the pendulum revolves at 1.5 over the top
    Click("Command_Go");
    RunUntil([&] { return P.M.Motion().RevolutionCount == 1; }, 600000);
    Pause();
    EXPECT_EQ(Text("Label_RevL"), "1");
    Lab::StripChart& chart = Plots->AngleChart();
    const int x = chart.At(), half = chart.HalfHeight();
    const QColor angle = Slot(&Core::Palette::AngleColor);
    // The column leaves at the top and re-enters at the bottom, with nothing drawn across the chart between.
    EXPECT_TRUE(AnyIn(chart, x, half - 4, half, angle));
    EXPECT_TRUE(AnyIn(chart, x, -half, -half + 4, angle));
    EXPECT_FALSE(AnyIn(chart, x, -half + 8, half - 8, angle));
    EXPECT_TRUE(Shows(chart, x, P.M.Motion().Angle * Plots->PxPerRad(), angle));
    // The velocity runs on unbroken: v^2 = 6.25 - 2 (1 - cos phi) near the top.
    EXPECT_NEAR(P.M.Motion().AngVelocity, std::sqrt(6.25 - 2 * (1 - std::cos(P.M.Motion().Angle))), 1e-6);
    EXPECT_TRUE(Shows(Plots->VelocityChart(), x, P.M.Motion().AngVelocity * Plots->PxPerVel(),
                      Slot(&Core::Palette::VelocityColor)));
}

TEST_F(PendulumPlots, SkipCountsTheRevolutionsAndFitsTheScalesToTheSwingLeft) {
    OpenPlots(); // Q 18.12, from the bottom at 2.5: two revolutions, then damped swings
    EXPECT_EQ(Text("Label_Ang"), "180");
    Click("Command_Skip");
    FinishGlide();
    EXPECT_EQ(Text("Label_Time"), "10");
    EXPECT_EQ(P.M.Motion().RevolutionCount, 2);
    EXPECT_EQ(Text("Label_RevL"), "2");
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    EXPECT_GT(Plots->PxPerRad() * Core::Pi, Plots->AngleChart().HalfHeight()); // swings within 180 degrees
    EXPECT_EQ(Text("Label_Ang"), Core::Format(P.M.Scales().AxisAngleDeg, "###"));
    EXPECT_FALSE(Plots->SystRunning());
}

// The progress bar stands in its place only while a skip runs.
TEST_F(PendulumPlots, TheSkipsProgressBarShowsOnlyWhileItSkips) {
    OpenPlots();
    QWidget& bar = Plots->Progress();
    EXPECT_FALSE(bar.isVisible());
    struct ShowCounter : QObject {
        int Shown = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++Shown;
            return false;
        }
    } counter;
    bar.installEventFilter(&counter);
    Click("Command_Skip");
    FinishGlide();
    EXPECT_EQ(counter.Shown, 1);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(Plots->Button("Command_Skip")->text(), " Skip over");
}

// The time plots and the phase trajectory caption their Animation frame and Skip with a leading blank; the energy
// view does not.
TEST_F(PendulumPlots, EachViewCaptionsItsAnimationFrameAndSkipAsItsOwn) {
    struct Case {
        Lab::WindowId Window;
        const char* Frame;
        const char* Skip;
    };
    for (const Case& c :
         {Case{Lab::Win::Plots, " Animation", " Skip over"}, Case{Lab::Win::Phase, " Animation", " Skip over"},
          Case{Lab::Win::Energy, "Animation", "Skip over"}}) {
        auto* view = dynamic_cast<Lab::SystView*>(P.Windows.Get(c.Window));
        ASSERT_NE(view, nullptr) << c.Window;
        EXPECT_EQ(view->AnimationFrame()->title(), c.Frame) << c.Window;
        EXPECT_EQ(view->Button("Command_Skip")->text(), c.Skip) << c.Window;
    }
}

TEST_F(PendulumPlots, ACurveFarOutsideACustomScaleIsClippedToTheChart) {
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = float(1.4 * Core::RadPerDeg);
    P.S.Options.CustomMaxAngVelocity = 0.05F;
    OpenPlots();
    RunPeriods(1);
    Pause();
    // The revolving pendulum is a hundred times beyond the scale: a quarter period on, both curves are off the
    // charts, and nothing is drawn across them.
    EXPECT_EQ(P.M.Motion().PeriodCount, 1);
    const int x = Plots->ColumnsPerPeriod() / 4, half = Plots->AngleChart().HalfHeight();
    EXPECT_FALSE(AnyIn(Plots->AngleChart(), x, -half, half, Slot(&Core::Palette::AngleColor)));
    EXPECT_FALSE(AnyIn(Plots->VelocityChart(), x, -half, half, Slot(&Core::Palette::VelocityColor)));
    // Leaving the zero line at the start, the curve rises steeply out of the chart.
    EXPECT_TRUE(AnyIn(Plots->AngleChart(), 0, 1, half, Slot(&Core::Palette::AngleColor)));
}

TEST_F(PendulumPlots, ANewModelGetsItsTimeScaleFromTheQualityFactor) {
    OpenPlots();
    EXPECT_EQ(Plots->PeriodsShown(), 10);
    struct Case {
        const char* Quality;
        bool Friction;
        int Periods;
    };
    // near(0.6 Q + 2), at least 3; above 24 it shrinks to 70 %, and at most 24.
    for (const Case& c : {Case{" 0.5", true, 3}, Case{" 18.12", true, 13}, Case{" 40.0", true, 18},
                          Case{" 100.0", true, 24}, Case{" 18.12", false, 12}}) {
        P.S.QualityText = c.Quality;
        P.S.FrictionOn = c.Friction;
        P.M.Apply(P.S);
        ComeBackChanged();
        EXPECT_EQ(Plots->PeriodsShown(), c.Periods) << c.Quality;
        EXPECT_EQ(Caption("Command_Go"), "Start");
    }
}

TEST_F(PendulumPlots, StepDrawsTwoColumnsAndCountsThem) {
    OpenPlots();
    Click("Command_Step");
    EXPECT_EQ(Plots->AngleChart().At(), 2);
    EXPECT_EQ(P.M.Motion().FrameCount, 2);
    // Paused between whole periods, the time is shown to the hundredth.
    EXPECT_EQ(Text("Label_Time"), Core::Format(2.0 / Plots->ColumnsPerPeriod(), "##0.00"));
}

TEST_F(PendulumPlots, TheLegendsWordsStandWholeBesideTheirLines) {
    OpenPlots();
    QLabel* words = Plots->Find("Label18");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text(), "Angle  Velocity");
    // Broken into two lines, one beside each line of the legend, and tall enough for both.
    const int line = QFontMetrics(words->font()).lineSpacing();
    EXPECT_GE(words->height(), words->heightForWidth(words->width()));
    EXPECT_GE(words->height(), 2 * line);
    EXPECT_LE(words->height(), words->parentWidget()->height());
}

TEST_F(PendulumPlots, TheTimeShowsWholePeriodsWhileRunningAndTheHundredthWhenPaused) {
    OpenPlots();
    RunPeriods(1);
    RunUntil([&] { return P.M.Motion().FrameCount == 20; });
    EXPECT_EQ(Text("Label_Time"), "1");
    Pause();
    EXPECT_EQ(Text("Label_Time"), Core::Format(P.M.ElapsedTime(), "##0.00"));
    EXPECT_NE(Text("Label_Time"), "1");
}

TEST_F(PendulumPlots, EraseRunsOnUnlessTheFullSweepPauses) {
    struct Case {
        Core::AfterFull Mode;
        bool Runs;
    };
    OpenPlots();
    for (const Case& c : {Case{Core::AfterFull::DrawOver, true}, Case{Core::AfterFull::EraseAndGoOn, true},
                          Case{Core::AfterFull::Pause, false}}) {
        P.S.Options.AfterFullMode = c.Mode;
        RunPeriods(1);
        Pause();
        Click("Command_Erase");
        EXPECT_EQ(Plots->SystRunning(), c.Runs) << int(c.Mode);
        EXPECT_EQ(Text("Label_Time"), std::to_string(P.M.Motion().PeriodCount));
        Pause();
    }
}

TEST_F(PendulumPlots, TheTimeScaleBoxDropsOtherKeysWithoutAWord) {
    OpenPlots();
    Boxes.Shown.clear();
    TypeTimeScale("x7");
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Plots->PeriodsShown(), 7);
    // Tab leaves the box, which applies it.
    QLineEdit* box = Plots->TimeScale().Box();
    box->setFocus(Qt::MouseFocusReason);
    box->clear();
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(Plots->PeriodsShown(), 5);
    EXPECT_TRUE(Boxes.Shown.empty());
    TypeTimeScale("40");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values are from 1 to 32");
    EXPECT_EQ(Plots->PeriodsShown(), 32);
}

TEST_F(PendulumPlots, ScalesHaveFloorsAndLabelTheirUnroundedEdges) {
    Start(true, " 0.0", " 0.0"); // at rest
    EXPECT_EQ(Text("Label_Ang"), ".01");
    EXPECT_EQ(Text("Label_AngN"), "-.01");
    EXPECT_TRUE(std::isfinite(Plots->PxPerVel()));
    EXPECT_NE(Text("Label_Vel").find_first_of("123456789"), std::string::npos) << Text("Label_Vel");
    // A custom scale of 1.4 degrees is named as it is, not as a whole degree.
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = float(1.4 * Core::RadPerDeg);
    P.S.Options.CustomMaxAngVelocity = 0.05F;
    Click("Command_Erase");
    EXPECT_EQ(Text("Label_Ang"), "1.4");
    EXPECT_EQ(Text("Label_AngN"), "-1.4");
    EXPECT_EQ(Text("Label_Vel"), ".05");
}

TEST_F(PendulumPlots, ExamplesSetTheirModelAndStartAgainFromIt) {
    OpenPlots();
    struct Case {
        const char* Item;
        const char* Quality;
        bool Friction;
        const char* Angle;
        const char* Velocity;
        int Periods;
    };
    for (const Case& c : {Case{"Mnu_Ex_Free", " 18.12", false, " 165.0", " 0.0", 12},
                          Case{"Mnu_Ex_Limiting", " 25.0", false, " 0.0", " 2.0", 12},
                          Case{"Mnu_Ex_Damping", " 18.12", true, " 35.0", " 0.0", 13},
                          Case{"Mnu_Ex_Rotations", " 18.1", true, " 0.0", " 2.7", 13}}) {
        RunPeriods(1);
        Example(c.Item);
        EXPECT_EQ(Boxes.Shown.back().Title, "Example");
        EXPECT_EQ(P.S.QualityText, c.Quality) << c.Item;
        EXPECT_EQ(P.S.FrictionOn, c.Friction) << c.Item;
        EXPECT_EQ(P.S.InitAngleText, c.Angle) << c.Item;
        EXPECT_EQ(P.S.InitVelocityText, c.Velocity) << c.Item;
        EXPECT_EQ(Plots->PeriodsShown(), c.Periods) << c.Item;
        EXPECT_EQ(Caption("Command_Go"), "Start");
        EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Pl);
        EXPECT_EQ(P.M.Motion().PeriodCount, 0);
        EXPECT_EQ(P.M.Motion().Angle, P.M.Values().InitAngle);
    }
    EXPECT_EQ(Text("Label_Q_Name"), " Quality Factor:");
    EXPECT_EQ(Text("Label_Velocity"), " 2.7");
    EXPECT_EQ(Text("Label_Pos"), "");
    // Released from rest, the pendulum starts at a turning angle.
    Example("Mnu_Ex_Free");
    EXPECT_EQ(Text("Label_Pos"), "165");
    EXPECT_EQ(Text("Label_Q_Name"), " No friction");
    EXPECT_EQ(Text("Label_Quality"), "");
}

TEST_F(PendulumPlots, ComingBackFromAnotherViewStartsAgainAtTimeZero) {
    OpenPlots();
    RunPeriods(2);
    Plots->Action("Mnu_System")->trigger();
    Settle();
    ASSERT_FALSE(Plots->isVisible());
    P.Windows.Get(Lab::Win::Syst)->findChild<QAction*>("Mnu_Plots")->trigger();
    Settle();
    ASSERT_TRUE(Plots->isVisible());
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_EQ(Text("Label_Time"), "0");
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    EXPECT_EQ(Caption("Command_Go"), "Go");
}

} // namespace
