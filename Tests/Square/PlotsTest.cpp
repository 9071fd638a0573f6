// The square-wave simulator's own part of the time plots: its time scale from the model's drive period, even columns,
// the curve and the rod's square wave against the closed form, the steady companion of the decomposition, the custom
// and automatic scales, the break, the guarded spectrum and the examples.
#include "Square/Plots.h"
#include "Common/Core/NumberLocale.h"
#include "Square/Program.h"
#include "Tests/Lab/PlotsHarness.h"

#include <QAction>

#include <cmath>

namespace {

// A window that stands for the spectrum view.
struct SpectrumStandIn : Toolkit::Form {
    SpectrumStandIn()
        : Form("Spectr") {}
    void CloseBox() override {}
};

struct SquarePlots : LabTest::PlotsHarness<Square::Program> {
    // Parameters as Settings would leave them before the view is opened.
    void Start(const char* period, const char* rod, const char* quality, const char* angle = " 0.0") {
        P.S.ExcitationPeriodText = period;
        P.S.RodAmplitudeText = rod;
        P.S.FrictionOn = quality != nullptr;
        if (quality) P.S.QualityText = quality;
        P.S.InitAngleText = angle;
        P.M.Apply(P.S);
        OpenPlots();
    }
};

TEST_F(SquarePlots, TheTimeScaleComesFromTheModelsPeriodEvenOnACommaLocale) {
    struct Case {
        double Frequency;
        int Periods;
    };
    for (const Case& c : {Case{4, 12}, Case{1, 12}, Case{0.5, 7}, Case{1.0 / 3, 5}, Case{0.1, 2}, Case{0.01, 1}})
        EXPECT_EQ(Square::Plots::TimeScaleFor(c.Frequency), c.Periods) << c.Frequency;
    // "2,5" read by a point-only conversion would be 2 (7 periods), "0,25" would be 0.
    Core::SetDecimalSign(',');
    P.S.ExcitationPeriodText = " 2,5";
    P.M.Apply(P.S);
    OpenPlots();
    Core::SetDecimalSign('.');
    EXPECT_EQ(Plots->PeriodsShown(), 5); // round(12 / 2.5 + 0.6)
    EXPECT_EQ(Plots->ColumnsPerPeriod(), 148);
    TypeTimeScale("7");
    EXPECT_EQ(Plots->ColumnsPerPeriod(), 104); // 740 / 7 = 105, made even
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, 104);
    TypeTimeScale("31");
    EXPECT_EQ(Plots->PeriodsShown(), 30);
    EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values are from 1 to 30");
}

TEST_F(SquarePlots, TheCurveAndTheRodsSquareWaveAreWhereTheClosedFormPutsThem) {
    Start(" 2.5", " 20.0", nullptr);
    RunPeriods(1);
    Pause();
    // From rest with the rod at +phi_s for half a period: phi = phi_s (1 - cos c tau); then the rod jumps to -phi_s.
    const double c = 2.5, s = 20 * Core::RadPerDeg;
    const int columns = Plots->ColumnsPerPeriod(), half = columns / 2;
    const QColor hub = Slot(&Core::Palette::HubColor);
    for (int k = 2; k < half; k += 3) {
        const double tau = Core::TwoPi * k / columns;
        const double phi = s * (1 - std::cos(c * tau)) * Plots->PxPerRad();
        const double v = s * c * std::sin(c * tau) * Plots->PxPerVel();
        const double rod = s * Plots->PxPerRad();
        if (std::fabs(phi - rod) > 3) {
            EXPECT_TRUE(Shows(Plots->AngleChart(), k, phi, Slot(&Core::Palette::AngleColor))) << k;
            EXPECT_TRUE(Shows(Plots->AngleChart(), k, rod, hub, 0)) << k;
        }
        EXPECT_TRUE(Shows(Plots->VelocityChart(), k, v, Slot(&Core::Palette::VelocityColor))) << k;
        EXPECT_TRUE(Shows(Plots->AngleChart(), half + k, -rod, hub, 0)) << k;
    }
    // The jump in mid-period, a vertical line at the end of the half period's last column.
    for (double y : {0.5, 0.0, -0.5}) EXPECT_TRUE(Shows(Plots->AngleChart(), half, y * s * Plots->PxPerRad(), hub, 0));
}

TEST_F(SquarePlots, TheSteadyCompanionRepeatsEveryPeriodAndTheNaturalPartIsTheRest) {
    Start(" 3.0", " 25.0", " 15.0", " 125.0");
    P.M.SetDecompose(true);
    ComeBackChanged();
    EXPECT_TRUE(Plots->findChild<QWidget*>("Frame_Legend")->isVisibleTo(Plots));
    const int columns = Plots->ColumnsPerPeriod();
    while (P.M.Motion().FrameCount < columns / 2) Plots->StepOnce();
    // Half a period turns the steady start into its negative, a whole period brings it back.
    EXPECT_NEAR(P.M.Values().SteadyCompanionAngle, -P.M.Values().SteadyStartAngle, 1e-6);
    EXPECT_NEAR(P.M.Values().SteadyCompanionVelocity, -P.M.Values().SteadyStartVelocity, 1e-6);
    RunPeriods(1);
    Pause();
    EXPECT_NEAR(P.M.Values().SteadyCompanionAngle, P.M.Values().SteadyStartAngle, 1e-6);
    const double steady = P.M.Values().SteadyCompanionAngle * Plots->PxPerRad();
    const double natural = (P.M.Motion().Angle - P.M.Values().SteadyCompanionAngle) * Plots->PxPerRad();
    const int x = Plots->AngleChart().At();
    EXPECT_TRUE(Shows(Plots->AngleChart(), x, steady, Slot(&Core::Palette::SteadyColor)));
    EXPECT_TRUE(Shows(Plots->AngleChart(), x, natural, Slot(&Core::Palette::NaturalColor)));
}

TEST_F(SquarePlots, CustomScalesAreLabelledAsGivenAndAutomaticOnesHaveAFloor) {
    P.S.Options.AutoScale = false;
    struct Case {
        double AngleRad;
        double Velocity;
        const char* Period;
        const char* Top;
        const char* Vel;
    };
    for (const Case& c : {Case{0.5, 1.0, " 3.0", "29", "1.0"}, Case{1.4 * Core::RadPerDeg, 1.0, " 3.0", "1.4", "1.0"},
                          Case{0.5, 5.0, " 0.25", "29", "5"}, Case{0.5 * Core::RadPerDeg, 0.2, " 3.0", "0.5", "0.2"}}) {
        P.S.Options.CustomMaxAngle = float(c.AngleRad);
        P.S.Options.CustomMaxAngVelocity = float(c.Velocity);
        P.S.ExcitationPeriodText = c.Period;
        P.M.Apply(P.S);
        if (Plots == nullptr) OpenPlots();
        ComeBackChanged();
        EXPECT_EQ(Text("Label_Ang"), c.Top) << c.Top;
        EXPECT_EQ(Text("Label_AngN"), std::string("-") + c.Top);
        EXPECT_EQ(Text("Label_Vel"), c.Vel) << c.Top;
        EXPECT_NEAR(Plots->PxPerVel() * c.Velocity / P.M.Values().ExcitationFrequency,
                    Plots->VelocityChart().HalfHeight(), 1e-3);
    }
    // No drive and at rest: the 0.1-degree floor, on both charts.
    P.S.Options.AutoScale = true;
    P.S.RodAmplitudeText = " 0.0";
    P.M.Apply(P.S);
    ComeBackChanged();
    EXPECT_EQ(Text("Label_Ang"), "0.1");
    EXPECT_EQ(Text("Label_AngN"), "-0.1");
    EXPECT_EQ(Text("Label_Vel"), "0.001");
    RunPeriods(1);
    EXPECT_TRUE(Shows(Plots->VelocityChart(), 30, 0, Slot(&Core::Palette::VelocityColor), 0));
    // A swing under the floor still fills the angle chart.
    Pause();
    P.S.InitAngleText = " 0.05";
    P.M.Apply(P.S);
    ComeBackChanged();
    EXPECT_EQ(Text("Label_Ang"), "0.05");
    EXPECT_NEAR(Plots->PxPerRad() * 0.05 * Core::RadPerDeg, Plots->AngleChart().HalfHeight(), 1e-3);
}

TEST_F(SquarePlots, ASweepEndsAfterItsPeriodsFromEitherStart) {
    for (const bool steady : {true, false}) {
        SCOPED_TRACE(steady);
        P.S.Options.AfterFullMode = Core::AfterFull::Pause;
        P.M.SetStartSteady(steady);
        P.M.Apply(P.S);
        OpenPlots();
        Click("Command_Go");
        EXPECT_TRUE(RunUntil([&] { return !Plots->SystRunning(); }));
        EXPECT_EQ(Plots->AngleChart().At(), 0);
        EXPECT_EQ(Plots->PeriodsDrawn(), 0);
        Click("Command_Exit_Ph");
        Settle();
    }
}

TEST_F(SquarePlots, StepDrawsOneCountedColumnAndTheBreakStopsAtTheLastWholePeriod) {
    Start(" 3.0", " 25.0", nullptr); // the third harmonic at resonance, no friction
    EXPECT_EQ(Text("Label_Steady"), " -- ");
    // The look-ahead passes 6 rad: the charts are scaled by its crossing.
    EXPECT_EQ(Text("Label_Ang"), Lab::ScaleLabels(P.M.Values().BreakAngleDeg, {}, "###").first);
    Click("Command_Step");
    EXPECT_EQ(Plots->AngleChart().At(), 1);
    EXPECT_EQ(P.M.Motion().FrameCount, 1);
    RunPeriods(40);
    EXPECT_FALSE(Plots->SystRunning());
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Title, "WARNING !");
    EXPECT_EQ(Boxes.Shown.back().Text, "That's too much for poor oscillator!\nIt will be broken if you go on this "
                                       "way.\nYou can observe only the initial stage\nof this transient process.");
    EXPECT_FALSE(Plots->Button("Command_Go")->isEnabled());
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_LE(std::fabs(P.M.Motion().Angle), Square::BreakLimit);
    // The spectrum is refused while broken, and so it is without a steady state.
    P.Windows.Register(Lab::Win::Spectr, [] { return std::make_unique<SpectrumStandIn>(); });
    Boxes.Shown.clear();
    Plots->Leave(Lab::Win::Spectr);
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_TRUE(Plots->isVisible());
    Click("Command_Rest");
    EXPECT_TRUE(Plots->Button("Command_Go")->isEnabled());
    Boxes.Shown.clear();
    Plots->Leave(Lab::Win::Spectr);
    EXPECT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_TRUE(Plots->isVisible());
}

TEST_F(SquarePlots, ExamplesStartSteadyOrFromTheInitialConditionsWithTheirTimeScale) {
    OpenPlots();
    struct Case {
        const char* Item;
        int Periods;
        bool Steady;
        bool Decompose;
        Core::AfterFull Mode;
    };
    for (const Case& c : {Case{"Mnu_St_Frequent", 8, true, false, Core::AfterFull::Pause},
                          Case{"Mnu_St_Friction", 5, true, false, Core::AfterFull::Pause},
                          Case{"Mnu_Tr_Resonance", 4, false, false, Core::AfterFull::DrawOver},
                          Case{"Mnu_Tr_Decomp", 4, false, true, Core::AfterFull::Pause},
                          Case{"Mnu_Tr_Seldom_Decomp", 3, false, true, Core::AfterFull::Pause}}) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Plots->Action(c.Item)->trigger();
        Settle();
        EXPECT_EQ(Plots->PeriodsShown(), c.Periods) << c.Item;
        EXPECT_EQ(P.M.Values().StartSteady, c.Steady) << c.Item;
        EXPECT_EQ(P.M.Values().Decompose, c.Decompose) << c.Item;
        EXPECT_EQ(P.S.Options.AfterFullMode, c.Mode) << c.Item;
        EXPECT_EQ(Plots->Find("Label_Time")->isVisible(), !c.Steady) << c.Item;
        EXPECT_EQ(Plots->findChild<QWidget*>("Frame_Legend")->isVisibleTo(Plots), c.Decompose) << c.Item;
    }
    // A steady sweep ends after its periods, though none is counted, back at the steady start.
    Boxes.Answer(Core::BoxAnswer::Ok);
    Plots->Action("Mnu_St_Frequent")->trigger();
    RunPeriods(8);
    RunUntil([&] { return !Plots->SystRunning(); });
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_NEAR(P.M.Motion().Angle, P.M.Values().SteadyStartAngle, 1e-6);
}

} // namespace
