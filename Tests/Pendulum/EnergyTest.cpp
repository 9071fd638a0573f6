// The rigid pendulum's energy view: the drawn energies against each other and against the motion, the level total
// without friction and its fall with it, the curves after the pendulum goes over the top, the separatrix, the scales
// at rest and with custom maxima, the time scale from Q and the four examples.
#include "Pendulum/Energy.h"
#include "Pendulum/Program.h"
#include "Tests/Lab/EnergyHarness.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

#include <cmath>

namespace {

struct PendulumEnergy : LabTest::EnergyHarness<Pendulum::Program> {
    void Start(bool friction, const char* angle, const char* velocity) {
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.M.Apply(P.S);
        OpenEnergy();
    }
    void Example(const char* item) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Energy->Action(item)->trigger();
        Settle();
        FinishGlide();
    }
    static double U(double angle) { return 2 * (1 - std::cos(angle)); }
};

TEST_F(PendulumEnergy, KineticAndPotentialAddUpToTheLevelTotalOfAFrictionlessSwing) {
    Start(false, " 120.0", " 0.5");
    const double e0 = U(P.M.Values().InitAngle) + 0.25;
    const double scale = Energy->PxPerEnergy();
    // The largest energy of the motion reaches the top of the energy plot.
    EXPECT_NEAR(e0 * scale, Energy->EnergyPlot().HalfHeight(), 1.5);
    const QColor total = Slot(&Core::Palette::TotalEnergyColor), kinetic = Slot(&Core::Palette::KineticColor),
                 potential = Slot(&Core::Palette::PotentialColor);
    for (int i = 0; i < 2 * Energy->ColumnsPerPeriod(); ++i) {
        Energy->StepOnce();
        const int x = Energy->EnergyPlot().At();
        const auto rows = Energy->LastRows();
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0) << x;
        EXPECT_NEAR(rows.Total, std::round(e0 * scale), 1.0) << x; // level
        EXPECT_EQ(rows.WellTotal, rows.Total) << x;
        EXPECT_EQ(rows.WellKinetic, rows.Kinetic) << x;
        // The curves where the model's state puts them (the total is drawn last and covers what lies under it).
        const double u = U(P.M.Motion().Angle), k = P.M.Motion().AngVelocity * P.M.Motion().AngVelocity;
        if (std::fabs(u - e0) * scale > 2) {
            EXPECT_TRUE(Shows(Energy->EnergyPlot(), x, u * scale, potential)) << x;
        }
        if (std::fabs(k - e0) * scale > 2) {
            EXPECT_TRUE(Shows(Energy->EnergyPlot(), x, k * scale, kinetic)) << x;
            EXPECT_TRUE(WellShows(Energy->Well(), P.M.Motion().Angle, k, kinetic)) << x;
        }
        EXPECT_TRUE(WellShows(Energy->Well(), P.M.Motion().Angle, e0, total)) << x;
    }
    // The well's curve is 2 (1 - cos phi).
    for (double a : {-1.8, -0.7, 0.0, 0.9, 1.9}) EXPECT_TRUE(WellShows(Energy->Well(), a, U(a), potential)) << a;
}

TEST_F(PendulumEnergy, WithFrictionTheTotalFallsAndStaysTheModelsOwn) {
    Start(true, " 90.0", " 0.0");
    double last = Energy->LastRows().Total;
    for (int i = 0; i < 2 * Energy->ColumnsPerPeriod(); ++i) {
        Energy->StepOnce();
        const auto rows = Energy->LastRows();
        EXPECT_LE(rows.Total, last + 0.5) << i; // a pixel's rounding aside, never up
        EXPECT_NEAR(rows.Potential + rows.Kinetic, rows.Total, 1.0) << i;
        last = rows.Total;
    }
    EXPECT_NEAR(
        last, std::round(P.M.EnergyMeasure(P.M.Motion().Angle, P.M.Motion().AngVelocity) * Energy->PxPerEnergy()), 1.0);
    EXPECT_LT(last, 0.8 * Energy->EnergyPlot().HalfHeight());
}

TEST_F(PendulumEnergy, OverTheTopTheCurvesComeBackAtTheOppositeEdgeAndARevolutionIsCounted) {
    Start(true, " 0.0", " 2.7");
    const QColor angle = Slot(&Core::Palette::AngleColor);
    const int h = Energy->TimePlot().HalfHeight();
    int wraps = 0;
    for (int i = 0; i < 2 * Energy->ColumnsPerPeriod() && wraps == 0; ++i) {
        const double before = P.M.Motion().Angle;
        Energy->StepOnce();
        if (std::fabs(P.M.Motion().Angle - before) < Core::Pi) continue;
        ++wraps;
        const int x = Energy->TimePlot().At();
        // The angle curve leaves at one edge and comes in at the other: nothing of it across the middle.
        for (int y = -h / 3; y <= h / 3; ++y)
            EXPECT_FALSE(Like(Energy->TimePlot().ColorAt(x, y), angle, Energy->TimePlot().Picture().BackColor())) << y;
        EXPECT_TRUE(Shows(Energy->TimePlot(), x, P.M.Motion().Angle * Energy->PxPerRad(), angle));
        // The phase trajectory goes on from the angle as it is now.
        EXPECT_EQ(Energy->Plane().Last(), Energy->Plane().PixelOf(P.M.Motion().Angle, P.M.Motion().AngVelocity));
        EXPECT_EQ(Text("Label_RevL"), "1");
    }
    EXPECT_EQ(wraps, 1);
    // The total of a revolving pendulum lies above the separatrix 4 and the well's top.
    EXPECT_GT(Energy->LastRows().Total, std::round(4 * Energy->PxPerEnergy()));
}

TEST_F(PendulumEnergy, TheLimitingMotionHasTheSeparatrixScalesAndItsTotalAtTheTop) {
    OpenEnergy();
    Example("Mnu_Ex_Limiting");
    EXPECT_EQ(Energy->PeriodsShown(), 6);
    EXPECT_EQ(Text("Label_Max_Ang"), "180");
    EXPECT_DOUBLE_EQ(Energy->PxPerEnergy(), Energy->EnergyPlot().HalfHeight() / 4.0);
    EXPECT_DOUBLE_EQ(Energy->PxPerVel(), Energy->TimePlot().HalfHeight() / 2.0);
    // Red points on v = ±2 cos(phi/2).
    const QColor red(255, 0, 0);
    for (double a : {-2.0, -1.0, 0.5, 1.5}) {
        const QPointF p = Energy->Plane().PixelOf(a, 2 * std::cos(a / 2));
        const QPointF q = Energy->Plane().PixelOf(a, -2 * std::cos(a / 2));
        EXPECT_EQ(Energy->Plane().ColorAt(int(p.x()), int(p.y())), red) << a;
        EXPECT_EQ(Energy->Plane().ColorAt(int(q.x()), int(q.y())), red) << a;
    }
    for (int i = 0; i < Energy->ColumnsPerPeriod(); ++i) Energy->StepOnce();
    EXPECT_NEAR(Energy->LastRows().Total, Energy->EnergyPlot().HalfHeight(), 1.0);
}

TEST_F(PendulumEnergy, EveryExampleStartsPausedAtTimeZeroWithItsTimeScale) {
    OpenEnergy();
    struct Case {
        const char* Item;
        int Periods;
        const char* Quality;
        const char* Angle;
        const char* Velocity;
        bool Friction;
    };
    for (const Case& c : {Case{"Mnu_Ex_Free", 3, " 18.1", " 165.0", " 0.0", false},
                          Case{"Mnu_Ex_Limiting", 6, "25.0", "0.0", "2.0", false},
                          Case{"Mnu_Ex_Damping", 7, " 18.1", " 35.0", " 0.0", true},
                          Case{"Mnu_Ex_Rotations", 7, "18.1", "0.0", "2.7", true}}) {
        Click("Command_Go");
        Clock.Advance(30);
        Example(c.Item);
        EXPECT_FALSE(Energy->SystRunning()) << c.Item;
        EXPECT_EQ(Energy->PeriodsShown(), c.Periods) << c.Item;
        EXPECT_EQ(Caption("Command_Go"), "Start") << c.Item;
        EXPECT_EQ(Text("Label_Time"), "0") << c.Item;
        EXPECT_EQ(Energy->EnergyPlot().At(), 0) << c.Item;
        EXPECT_EQ(P.S.QualityText, c.Quality) << c.Item;
        EXPECT_EQ(P.S.InitAngleText, c.Angle) << c.Item;
        EXPECT_EQ(P.S.InitVelocityText, c.Velocity) << c.Item;
        EXPECT_EQ(P.S.FrictionOn, c.Friction) << c.Item;
    }
    // The time scale of a changed model, from Q: 2 to 8.
    for (auto [quality, periods] :
         {std::pair{" 1.0", 2}, std::pair{" 22", 8}, std::pair{" 24", 6}, std::pair{" 300", 8}}) {
        P.S.QualityText = quality;
        P.M.Apply(P.S);
        EXPECT_EQ(Pendulum::Energy::TimeScaleFor(P.M.Values()), periods) << quality;
    }
}

TEST_F(PendulumEnergy, AtRestAndWithZeroCustomMaximaTheScalesStayFinite) {
    Start(true, " 0.0", " 0.0");
    EXPECT_EQ(Text("Label_Max_Ang"), ".01");
    const double floor = 0.01 * Core::RadPerDeg;
    EXPECT_NEAR(Energy->PxPerEnergy() * floor * floor, Energy->EnergyPlot().HalfHeight(), 1e-3);
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = 0;
    P.S.Options.CustomMaxAngVelocity = 0;
    Click("Command_Erase");
    PauseEnergy();
    const int h = Energy->TimePlot().HalfHeight(), H = Energy->EnergyPlot().HalfHeight();
    // (the model keeps its maxima in single precision)
    EXPECT_NEAR(Energy->PxPerRad(), h / 0.001, 1e-5 * h / 0.001);
    EXPECT_NEAR(Energy->PxPerVel(), h / 0.001, 1e-5 * h / 0.001);
    EXPECT_NEAR(Energy->PxPerEnergy(), H / 1e-6, 1e-3 * H / 1e-6);
    EXPECT_EQ(Text("Label_Max_Ang"), ".06");
}

TEST_F(PendulumEnergy, AFullSweepDrawsOverErasesOrPausesAsTheOptionSays) {
    for (Core::AfterFull mode : {Core::AfterFull::DrawOver, Core::AfterFull::EraseAndGoOn, Core::AfterFull::Pause}) {
        P.S.Options.AfterFullMode = mode;
        Start(false, " 30.0", " 0.0");
        TypeTimeScale("1");
        EXPECT_EQ(Energy->PeriodsShown(), 1);
        RunEnergyPeriods(1);
        EXPECT_EQ(Energy->SystRunning(), mode != Core::AfterFull::Pause) << int(mode);
        EXPECT_EQ(Caption("Command_Go"), mode == Core::AfterFull::Pause ? "Go" : "Pause") << int(mode);
        EXPECT_EQ(Text("Label_Time"), "1") << int(mode);
        PauseEnergy();
        Click("Command_Exit");
        Settle();
    }
}

// One frame holds the quality and both initial values; Restart and Input carry their access keys.
TEST_F(PendulumEnergy, PropertiesAndInitialConditionsShareOneFrame) {
    OpenEnergy();
    auto* frame = Energy->findChild<QGroupBox*>("Frame3D5");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title().toStdString(), "Properties and Initial Conditions");
    for (const char* value : {"Quality_Value", "Angle_Value", "Velocity_Value"})
        EXPECT_EQ(Energy->Find(value)->parentWidget(), frame) << value;
    EXPECT_EQ(Energy->Button("Command_Restart")->text().toStdString(), "&Restart");
    EXPECT_EQ(Energy->Button("Command_Change")->text().toStdString(), "&Input");
}

TEST_F(PendulumEnergy, TheWindowFitsASmallScreen) {
    ExpectFitsSmallScreen();
}

} // namespace
