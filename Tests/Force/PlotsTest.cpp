// The driven oscillator's own part of the time plots: its time scales, the curve and the rod against the closed form,
// the decomposition, the scales at the break limit and at rest, Erase that runs on, the break, and the examples.
#include "Force/Plots.h"
#include "Common/Toolkit/Sizes.h"
#include "Force/Program.h"
#include "Tests/Lab/PlotsHarness.h"

#include <QAction>
#include <QGroupBox>

#include <cmath>

namespace {

struct ForcePlots : LabTest::PlotsHarness<Force::Program> {
    // Parameters as Settings would leave them before the view is opened.
    void Start(const char* frequency, const char* rod, const char* quality, const char* angle = " 0.0") {
        P.S.ExcitationFrequencyText = frequency;
        P.S.RodAmplitudeText = rod;
        P.S.FrictionOn = quality != nullptr;
        if (quality) P.S.QualityText = quality;
        P.S.InitAngleText = angle;
        P.M.Apply(P.S);
        OpenPlots();
    }
    void Example(const char* item) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Plots->Action(item)->trigger();
        Settle();
    }
};

TEST_F(ForcePlots, TheTimeScaleFollowsTheDriveFrequency) {
    struct Case {
        double Frequency;
        int AtLoad, AfterSettings;
    };
    for (const Case& c :
         {Case{0.8, 6, 12}, Case{0.2, 1, 2}, Case{0.4, 3, 3}, Case{2.5, 20, 20}, Case{6, 18, 18}, Case{30, 24, 24}}) {
        EXPECT_EQ(Force::Plots::TimeScaleAtLoad(c.Frequency), c.AtLoad) << c.Frequency;
        EXPECT_EQ(Force::Plots::TimeScaleFor(c.Frequency), c.AfterSettings) << c.Frequency;
    }
    OpenPlots();
    EXPECT_EQ(Plots->PeriodsShown(), 6);
    ComeBackChanged();
    EXPECT_EQ(Plots->PeriodsShown(), 12);
    EXPECT_EQ(Plots->ColumnsPerPeriod(), 61); // 740 / 12, not made even
}

TEST_F(ForcePlots, WithoutFrictionTheCurveAndTheRodAreWhereTheClosedFormPutsThem) {
    Start(" 0.6", " 10.0", nullptr);
    RunPeriods(1);
    Pause();
    // From rest: phi = A (sin tau - r sin(tau / r)), A = A0 / (1 - r^2); the rod A0 sin tau on both charts.
    const double r = 0.6, a0 = 10 * Core::RadPerDeg, a = a0 / (1 - r * r);
    const int columns = Plots->ColumnsPerPeriod();
    const QColor hub = Slot(&Core::Palette::HubColor);
    // Where a curve crosses the rod, the two blend.
    auto apart = [](double y1, double y2) { return std::fabs(y1 - y2) > 3; };
    for (int k = 1; k < columns; k += 3) {
        const double tau = Core::TwoPi * k / columns;
        const double phi = a * (std::sin(tau) - r * std::sin(tau / r)) * Plots->PxPerRad();
        const double v = a * (std::cos(tau) - std::cos(tau / r)) * Plots->PxPerVel();
        const double rod = a0 * std::sin(tau) * Plots->PxPerRad();
        if (apart(phi, rod)) {
            EXPECT_TRUE(Shows(Plots->AngleChart(), k, rod, hub)) << k;
            EXPECT_TRUE(Shows(Plots->AngleChart(), k, phi, Slot(&Core::Palette::AngleColor))) << k;
        }
        if (apart(v, rod)) {
            EXPECT_TRUE(Shows(Plots->VelocityChart(), k, rod, hub)) << k;
            EXPECT_TRUE(Shows(Plots->VelocityChart(), k, v, Slot(&Core::Palette::VelocityColor))) << k;
        }
    }
    EXPECT_EQ(Text("Label_Time"), "1");
    EXPECT_GE(P.M.Motion().OscCount, 1.0);
}

TEST_F(ForcePlots, TheDecompositionDrawsTheSteadyAndTheNaturalPartsWithTheLegend) {
    Start(" 0.6", " 10.0", nullptr);
    EXPECT_FALSE(Plots->findChild<QWidget*>("Frame_Legend")->isVisibleTo(Plots));
    P.M.SetDecompose(true);
    ComeBackChanged();
    EXPECT_TRUE(Plots->findChild<QWidget*>("Frame_Legend")->isVisibleTo(Plots));
    EXPECT_EQ(Plots->findChild<QGroupBox*>("Frame_Plots")->title().toStdString(),
              "    Angle and Velocity at Transient as the Sum of Steady-state and Natural Oscillations");
    RunPeriods(1);
    Pause();
    const double r = 0.6, a = 10 * Core::RadPerDeg / (1 - r * r);
    const int columns = Plots->ColumnsPerPeriod();
    for (int k = 2; k < columns; k += 5) {
        const double tau = Core::TwoPi * k / columns;
        EXPECT_TRUE(
            Shows(Plots->AngleChart(), k, a * std::sin(tau) * Plots->PxPerRad(), Slot(&Core::Palette::SteadyColor)))
            << k;
        EXPECT_TRUE(Shows(Plots->AngleChart(), k, -a * r * std::sin(tau / r) * Plots->PxPerRad(),
                          Slot(&Core::Palette::NaturalColor)))
            << k;
        EXPECT_TRUE(Shows(Plots->VelocityChart(), k, -a * std::cos(tau / r) * Plots->PxPerVel(),
                          Slot(&Core::Palette::NaturalColor)))
            << k;
    }
}

TEST_F(ForcePlots, ScalesReachTheBreakLimitShowSmallSteadyAmplitudesAndHaveAFloorAtRest) {
    // Resonance without friction: the look-ahead passes 240 degrees, the charts end there.
    Start(" 1.0", " 15.0", nullptr);
    EXPECT_EQ(Text("Label_Ang"), "240");
    EXPECT_EQ(Text("Label_AngN"), "-240");
    EXPECT_EQ(Text("Label_Vel"), "4.2");
    EXPECT_EQ(Text("Label_Vel_Neg"), "-4.2");
    Click("Command_Exit_Ph");
    // A fast drive from the steady state: 0.25 degrees, shown with its digits.
    P.S.ExcitationFrequencyText = " 10.0";
    P.S.RodAmplitudeText = " 25.0";
    P.S.FrictionOn = true;
    P.M.Apply(P.S);
    P.M.SetStartSteady(true);
    P.Windows.Tell(Core::FormCode::St);
    P.Windows.Show(Lab::Win::Plots);
    Settle();
    EXPECT_EQ(Text("Label_Ang"), "0.25");
    EXPECT_EQ(Text("Label_AngN"), "-0.25");
    EXPECT_FALSE(Plots->Find("Label_Time")->isVisible());
    // No drive and at rest: the floor of 0.01 degree.
    P.S.RodAmplitudeText = " 0.0";
    P.M.Apply(P.S);
    ComeBackChanged();
    EXPECT_EQ(Text("Label_Ang"), ".01");
    EXPECT_EQ(Text("Label_AngN"), "-.01");
    EXPECT_EQ(Text("Label_Vel"), "0.002"); // 0.01 degree per drive phase, at r = 10
    EXPECT_TRUE(std::isfinite(Plots->PxPerRad()) && std::isfinite(Plots->PxPerVel()));
    RunPeriods(1);
    // The rotor and the rod rest on the zero line.
    EXPECT_TRUE(Shows(Plots->AngleChart(), 20, 0, Slot(&Core::Palette::HubColor), 0));
    EXPECT_FALSE(Shows(Plots->AngleChart(), 20, 5, Slot(&Core::Palette::AngleColor), 3));
}

TEST_F(ForcePlots, ErasingRunsOnUnlessTheSweepPausesWhenFull) {
    for (Core::AfterFull mode : {Core::AfterFull::DrawOver, Core::AfterFull::EraseAndGoOn, Core::AfterFull::Pause}) {
        P.S.Options.AfterFullMode = mode;
        Start(" 0.8", " 25.0", " 15.0");
        RunPeriods(1);
        Click("Command_Erase");
        EXPECT_EQ(Plots->AngleChart().At(), 0);
        EXPECT_EQ(Text("Label_Time"), "1");
        EXPECT_EQ(Plots->SystRunning(), mode != Core::AfterFull::Pause) << int(mode);
        Pause();
        Click("Command_Exit_Ph");
        Settle();
    }
}

TEST_F(ForcePlots, ASteadySweepEndsAfterItsPeriodsThoughNoneIsCounted) {
    P.S.Options.AfterFullMode = Core::AfterFull::Pause;
    P.M.SetStartSteady(true);
    P.M.Apply(P.S);
    OpenPlots();
    Click("Command_Go");
    EXPECT_TRUE(RunUntil([&] { return !Plots->SystRunning(); }));
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    EXPECT_NEAR(P.M.Motion().Angle, P.M.SteadyAngleAt(0), 1e-6);
    EXPECT_NEAR(P.M.Motion().AngVelocity, P.M.SteadyVelocityAt(0), 1e-6);
}

// Dragging the window wider pauses the view and lays the charts out across it from the last whole period; the
// window never gets smaller than its design size, and Zoom goes back to it.
TEST_F(ForcePlots, ResizingLaysTheChartsOutAcrossTheNewWidth) {
    OpenPlots();
    const QSize least = Plots->minimumSize();
    const int designWidth = Plots->PlotWidth();
    EXPECT_GE(least.width(), Toolkit::Px(12300));
    EXPECT_GE(least.height(), Toolkit::Px(9600));
    EXPECT_EQ(Plots->size(), least);
    RunPeriods(3);
    Click("Command_Go");
    Click("Command_Go");
    RunUntil([&] { return Plots->AngleChart().At() > Plots->ColumnsPerPeriod() / 2; });
    ASSERT_TRUE(Plots->SystRunning());

    Plots->resize(least.width() + 300, least.height());
    Settle();
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_EQ(Plots->PeriodsShown() * Plots->ColumnsPerPeriod(), Plots->PlotWidth());
    EXPECT_GT(Plots->PlotWidth(), designWidth + 250);
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, Plots->ColumnsPerPeriod());
    EXPECT_EQ(Plots->AngleChart().At(), 0);
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_LE(Plots->sizeHint().width(), Plots->width()) << "the charts fit the window";

    // A taller window keeps the charts; a smaller one is held at the design size.
    const int wide = Plots->PlotWidth();
    Plots->resize(Plots->width(), least.height() + 100);
    Settle();
    EXPECT_EQ(Plots->PlotWidth(), wide);
    Plots->resize(least.width() - 200, least.height() - 200);
    Settle();
    EXPECT_EQ(Plots->size(), least);
    EXPECT_EQ(Plots->PlotWidth(), designWidth);
}

TEST_F(ForcePlots, StepCountsTwoColumnsAndTheBreakStopsAtTheLastWholePeriod) {
    Start(" 1.0", " 25.0", nullptr);
    Click("Command_Step");
    EXPECT_EQ(Plots->AngleChart().At(), 2);
    EXPECT_EQ(P.M.Motion().FrameCount, 2);
    Boxes.Answer(Core::BoxAnswer::Ok);
    RunPeriods(20);
    EXPECT_FALSE(Plots->SystRunning());
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Title, "WARNING !");
    EXPECT_TRUE(P.M.Values().Broken);
    EXPECT_FALSE(Plots->Button("Command_Go")->isEnabled());
    // Back at the last drive period's start, within the limit; the amplitude grows by A0 pi a period
    // and passes 240 degrees in the fourth.
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_EQ(Text("Label_Time"), "3");
    Boxes.Shown.clear();
    Click("Command_Skip");
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Text("Label_Time"), "3");
    Click("Command_Rest");
    EXPECT_TRUE(Plots->Button("Command_Go")->isEnabled());
    EXPECT_EQ(Text("Label_Time"), "0");
}

TEST_F(ForcePlots, ExamplesSetTheirTimeScaleDecompositionAndAfterFullMode) {
    OpenPlots();
    struct Case {
        const char* Item;
        int Periods;
        bool Decompose;
        Core::AfterFull Mode;
        bool Friction;
    };
    for (const Case& c : {Case{"Mnu_Res_Rest", 12, false, Core::AfterFull::DrawOver, true},
                          Case{"Mnu_Res_Conser", 15, false, Core::AfterFull::Pause, false},
                          Case{"Mnu_Near_Decomp", 6, true, Core::AfterFull::Pause, true},
                          Case{"Mnu_Low_Decomp", 2, true, Core::AfterFull::Pause, true},
                          Case{"Mnu_High_Freq", 18, false, Core::AfterFull::DrawOver, true}}) {
        Example(c.Item);
        EXPECT_EQ(Plots->PeriodsShown(), c.Periods) << c.Item;
        EXPECT_EQ(P.M.Values().Decompose, c.Decompose) << c.Item;
        EXPECT_EQ(P.S.Options.AfterFullMode, c.Mode) << c.Item;
        EXPECT_EQ(P.S.FrictionOn, c.Friction) << c.Item;
        EXPECT_EQ(Plots->findChild<QWidget*>("Frame_Legend")->isVisibleTo(Plots), c.Decompose) << c.Item;
        EXPECT_EQ(Boxes.Shown.back().Title, "Example");
        EXPECT_EQ(Caption("Command_Go"), "Go");
    }
    EXPECT_EQ(Text("Label_Frequency"), " 6.0");
    EXPECT_EQ(Text("Label_Amplitude"), " 75.0");
}

} // namespace
