// The dry-friction oscillator's own part of the time plots: the time scale from the dead zone, even columns, two
// columns a tick with counted steps, the swing centres dotted on the angle chart, and flat curves after the stop.
#include "Dry/Program.h"
#include "Tests/Lab/PlotsHarness.h"
#include "Tests/Lab/ViewChecks.h"

#include "Common/Toolkit/Picture.h"

#include <QMenu>

#include <cmath>

namespace {

struct DryPlots : LabTest::PlotsHarness<Dry::Program> {
    static int Distance(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
};

TEST_F(DryPlots, ANewModelGetsItsTimeScaleFromTheDeadZoneAndQuality) {
    OpenPlots();
    EXPECT_EQ(Plots->PeriodsShown(), 6);
    EXPECT_EQ(Plots->ColumnsPerPeriod(), 122); // 740 / 6 = 123, made even
    ComeBackChanged();
    EXPECT_EQ(Plots->PeriodsShown(), 4); // round(155 / 15 / 4 + 1)
    EXPECT_EQ(Plots->ColumnsPerPeriod(), 184);
    P.S.DeadZoneText = " 0.0";
    Lab::ApplySession(P.S, P.M);
    ComeBackChanged();
    EXPECT_EQ(Plots->PeriodsShown(), 16);
}

TEST_F(DryPlots, StepDrawsFourColumnsAndCountsThem) {
    OpenPlots();
    Click("Command_Step");
    EXPECT_EQ(Plots->AngleChart().At(), 4);
    EXPECT_EQ(P.M.Motion().FrameCount, 4);
}

TEST_F(DryPlots, TheSwingCentreIsDottedUntilTheRotorRestsAndTheCurvesRunOnFlat) {
    OpenPlots();
    const double deadZone = 15 * Core::RadPerDeg;
    const QColor hub = Slot(&Core::Palette::HubColor);
    RunPeriods(1);
    // The first half swing goes down from 155 degrees about +15, the second about -15 (away from the curve,
    // which crosses them a quarter period on).
    const int c = Plots->ColumnsPerPeriod();
    EXPECT_TRUE(Shows(Plots->AngleChart(), c / 8, deadZone * Plots->PxPerRad(), hub, 0));
    EXPECT_TRUE(Shows(Plots->AngleChart(), 5 * c / 8, -deadZone * Plots->PxPerRad(), hub, 0));
    // Each half swing loses twice the dead zone: 155, 125, 95, 65, 35, 5; the rotor stops within three periods.
    RunPeriods(3);
    EXPECT_TRUE(P.M.Stopped());
    EXPECT_NEAR(P.M.Motion().Angle, -5 * Core::RadPerDeg, 0.2 * Core::RadPerDeg);
    EXPECT_EQ(Text("Label_Neg"), "-5.0");
    const int x = Plots->AngleChart().At() - 2;
    EXPECT_TRUE(Shows(Plots->VelocityChart(), x, 0, Slot(&Core::Palette::VelocityColor), 0));
    EXPECT_TRUE(
        Shows(Plots->AngleChart(), x, P.M.Motion().Angle * Plots->PxPerRad(), Slot(&Core::Palette::AngleColor)));
    EXPECT_FALSE(Shows(Plots->AngleChart(), x, -deadZone * Plots->PxPerRad(), hub, 0));
}

TEST_F(DryPlots, ARotorAtRestGetsTheHundredthOfADegreeFloor) {
    P.S.InitAngleText = " 0.0";
    Lab::ApplySession(P.S, P.M);
    OpenPlots();
    EXPECT_EQ(Text("Label_Ang"), ".01");
    EXPECT_EQ(Text("Label_AngN"), "-.01");
    // The velocity scale keeps its own floor, which the angle's smaller one does not lower.
    EXPECT_EQ(Text("Label_Vel"), "0.001");
    EXPECT_TRUE(std::isfinite(Plots->PxPerVel()));
}

// The close box unloads the view, so its next opening starts from the default time scale again.
TEST_F(DryPlots, TheCloseBoxUnloadsTheViewAndItsTimeScale) {
    OpenPlots();
    TypeTimeScale("10");
    ASSERT_EQ(Plots->TimeScale().Box()->text().toStdString(), " 10");
    Plots->close();
    Settle();
    EXPECT_TRUE(Title->isVisible());
    EXPECT_FALSE(P.Windows.Made(Lab::Win::Plots));
    OpenPlots();
    EXPECT_EQ(Plots->TimeScale().Box()->text().toStdString(), " 6");
}

// The time plots, the phase trajectory and the energy view have no hint line; the physical-system view has one.
TEST_F(DryPlots, OnlyThePhysicalSystemViewHasAHintLine) {
    for (const auto& [button, name] :
         {std::pair{"Command_Plots", Lab::Win::Plots}, std::pair{"Command_Phase", Lab::Win::Phase},
          std::pair{"Command_Energy", Lab::Win::Energy}, std::pair{"Command_System", Lab::Win::Syst}}) {
        OpenView(button, name);
        EXPECT_EQ(Syst->Find("Label_Hot")->isVisible(), name == Lab::Win::Syst) << name;
        Click(name == Lab::Win::Plots || name == Lab::Win::Phase ? "Command_Exit_Ph" : "Command_Exit");
        Settle();
    }
}

// A dead zone's border lies on its tick at 30 degrees; the border is drawn over the tick, in the rotor's colour.
TEST_F(DryPlots, TheDeadZonesBordersLieOverTheTicks) {
    P.S.DeadZoneText = " 30.0";
    Lab::ApplySession(P.S, P.M);
    OpenPlots();
    Lab::Device& device = Plots->Picture();
    const Lab::DeviceRadii& r = device.Radii();
    Toolkit::Picture& pic = device.Picture();
    const double radius = (r.DialInner + r.DialOuter) / 2.0, zone = 30 * Core::RadPerDeg;
    const qreal ratio = pic.devicePixelRatioF();
    for (const double side : {1.0, -1.0}) {
        const QPointF at = pic.Image().ToPixel(radius * std::sin(side * zone), radius * std::cos(side * zone));
        const QColor c = pic.PixelAt(int(at.x() / ratio), int(at.y() / ratio));
        EXPECT_LT(Distance(c, Slot(&Core::Palette::RotorColor)), Distance(c, Slot(&Core::Palette::MajorTickColor)))
            << side;
    }
}

// Opening the Examples menu leaves the running plots and their caption alone.
TEST_F(DryPlots, OpeningTheExamplesMenuLeavesTheRunningCaptionAlone) {
    OpenPlots();
    Click("Command_Go");
    auto* menu = Plots->findChild<QMenu*>("Mnu_Examples");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_EQ(Caption("Command_Go"), "Pause");
    const int at = Plots->AngleChart().At();
    ASSERT_TRUE(RunUntil([&] { return Plots->AngleChart().At() > at + 2; }, 2000)) << "the timer runs on";
    emit menu->aboutToHide();
    EXPECT_TRUE(Plots->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Pause");
}

// An example item pauses the running view before its box asks, so Cancel leaves it paused and unchanged.
TEST_F(DryPlots, AnExampleItemPausesAndCancelLeavesTheViewPaused) {
    OpenPlots();
    Click("Command_Go");
    ASSERT_TRUE(Plots->SystRunning());
    const std::string dead = P.S.DeadZoneText;
    Boxes.Answer(Core::BoxAnswer::Cancel);
    Plots->Action("Mnu_Ex_Viscous")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 1U);
    EXPECT_EQ(Boxes.Shown.back().Title, "Example");
    EXPECT_FALSE(Plots->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(P.S.DeadZoneText, dead);
}

TEST_F(DryPlots, TheSkipBoxesOfThePlotViewsTakeThreeDigits) {
    LabTest::ExpectPlotViewsSkipBoxesTakeThreeDigits(*this);
}

} // namespace
