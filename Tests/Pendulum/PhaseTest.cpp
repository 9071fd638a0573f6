// The rigid pendulum's phase trajectory: the drawn curve against the conserved energy, the separatrix where its
// closed form puts it, the way back in after the top, whole periods after Restart, Erase and Skip in mid-cycle, the
// time scale from Q and the three examples.
#include "Pendulum/Phase.h"
#include "Common/Toolkit/Look.h"
#include "Pendulum/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

struct PendulumPhase : LabTest::ViewHarness<Pendulum::Program> {
    Pendulum::Phase* Phase = nullptr;

    void Start(bool friction, const char* angle, const char* velocity) {
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.M.Apply(P.S);
        OpenView("Command_Phase", Lab::Win::Phase);
        Phase = dynamic_cast<Pendulum::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
    }
    void Example(const char* item) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Phase->Action(item)->trigger();
        Settle();
        FinishGlide();
    }
    void RunPeriods(int periods) {
        const std::int64_t until = P.M.Motion().PeriodCount + periods;
        if (!Phase->SystRunning()) Click("Command_Go");
        RunUntil([&] { return P.M.Motion().PeriodCount >= until || !Phase->SystRunning(); }, 600000);
        if (Phase->SystRunning()) Click("Command_Go");
    }
    // Runs until the drawing cycle stands between two rows.
    void RunOutOfStep() {
        Click("Command_Go");
        RunUntil([&] { return Phase->PositionInCycle() % 3 != 0; });
        Click("Command_Go");
    }
    QColor Slot(Core::Color Core::Palette::*slot) const { return Toolkit::Bgr(P.S.Colors.*slot); }
    static bool Near(QColor c, QColor color) {
        return std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                   std::abs(c.blue() - color.blue()) <
               120;
    }
    // Whether the plane shows a colour near the colour given within `tolerance` pixels of the state.
    bool PlaneShows(double angle, double velocity, QColor color, int tolerance = 1) {
        const QPointF p = Phase->Plane().PixelOf(angle, velocity);
        for (int dx = -tolerance; dx <= tolerance; ++dx)
            for (int dy = -tolerance; dy <= tolerance; ++dy)
                if (Near(Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()) + dy), color)) return true;
        return false;
    }
};

// One natural period 2 pi of phi'' = -sin phi - D phi' from a state, by fine fourth-order steps of our own.
void OnePeriod(double& x, double& v, double d) {
    const int n = 20000;
    const double h = Core::TwoPi / n;
    auto a = [d](double x_, double v_) { return -std::sin(x_) - d * v_; };
    for (int i = 0; i < n; ++i) {
        const double k1x = v, k1v = a(x, v);
        const double k2x = v + h / 2 * k1v, k2v = a(x + h / 2 * k1x, v + h / 2 * k1v);
        const double k3x = v + h / 2 * k2v, k3v = a(x + h / 2 * k2x, v + h / 2 * k2v);
        const double k4x = v + h * k3v, k4v = a(x + h * k3x, v + h * k3v);
        x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    }
}

TEST_F(PendulumPhase, TheTrajectoryOfLargeOscillationsKeepsItsEnergy) {
    Start(true, " 0.0", " 2.5");
    Example("Mnu_Ex_Free");
    // This example keeps the view's time scale and greets with Go.
    EXPECT_EQ(Phase->PeriodsShown(), 10);
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(P.S.QualityText, " 18.1");
    EXPECT_FALSE(P.S.FrictionOn);
    RunPeriods(3); // longer than one swing of 165 degrees, about 2.2 periods of small oscillations
    const double a0 = 165 * Core::RadPerDeg;
    const QColor cyan = Slot(&Core::Palette::PhaseColor);
    for (double phi : {-2.8, -2.0, -1.0, 0.0, 0.7, 1.5, 2.5}) {
        const double v = std::sqrt(2 * (std::cos(phi) - std::cos(a0)));
        EXPECT_TRUE(PlaneShows(phi, v, cyan)) << phi;
        EXPECT_TRUE(PlaneShows(phi, -v, cyan)) << phi;
        if (std::fabs(phi) < 2.5) {
            EXPECT_FALSE(PlaneShows(phi, v / 2, cyan, 0)) << phi;
        }
    }
    EXPECT_NEAR(P.M.EnergyMeasure(P.M.Motion().Angle, P.M.Motion().AngVelocity), 2 * (1 - std::cos(a0)), 1e-6);
}

TEST_F(PendulumPhase, TheLimitingMotionRunsAlongTheRedSeparatrix) {
    Start(true, " 0.0", " 2.5");
    Example("Mnu_Ex_Critical");
    EXPECT_EQ(Phase->PeriodsShown(), 6);
    EXPECT_EQ(Caption("Command_Go"), "Start");
    // Fixed scales: the whole circle and twice the speed of small oscillations; the separatrix meets the angle
    // axis at the edges and reaches the top and bottom at angle 0.
    EXPECT_EQ(Text("Label_Ang"), "180");
    EXPECT_EQ(Text("Label_Vel"), "2.0");
    const Lab::PhasePlane& plane = Phase->Plane();
    const QColor red(255, 0, 0);
    EXPECT_EQ(plane.ColorAt(0, plane.HalfHeight()), red);
    EXPECT_EQ(plane.ColorAt(0, -plane.HalfHeight()), red);
    for (double phi : {-2.5, -1.2, 0.6, 2.0}) {
        EXPECT_TRUE(PlaneShows(phi, 2 * std::cos(phi / 2), red)) << phi;
        EXPECT_TRUE(PlaneShows(phi, -2 * std::cos(phi / 2), red)) << phi;
    }
    // phi = 4 atan(e^t) - pi from the top: the trajectory covers the upper branch, the lower one stays red.
    RunPeriods(1);
    const QColor cyan = Slot(&Core::Palette::PhaseColor);
    for (double phi : {0.5, 1.5, 2.3}) {
        EXPECT_TRUE(PlaneShows(phi, 2 * std::cos(phi / 2), cyan)) << phi;
        EXPECT_FALSE(PlaneShows(phi, -2 * std::cos(phi / 2), cyan)) << phi;
    }
}

TEST_F(PendulumPhase, SmallOscillationsShowNoSeparatrix) {
    Start(true, " 10.0", " 0.0");
    const QColor red(255, 0, 0);
    const Lab::PhasePlane& plane = Phase->Plane();
    for (int x = -plane.HalfWidth(); x <= plane.HalfWidth(); ++x)
        for (int y = -plane.HalfHeight(); y <= plane.HalfHeight(); y += 3) ASSERT_NE(plane.ColorAt(x, y), red);
}

TEST_F(PendulumPhase, ARevolvingPendulumComesBackAtTheLeftEdge) {
    Start(false, " 0.0", " 2.5");
    // v^2 = 6.25 - 2 (1 - cos phi): 2.5 at the bottom, 1.5 at the top.
    const QColor cyan = Slot(&Core::Palette::PhaseColor);
    ASSERT_TRUE(RunUntil([&] {
        if (!Phase->SystRunning()) Click("Command_Go");
        return P.M.Motion().RevolutionCount == 1 && P.M.Motion().Angle > -2.5;
    }));
    Click("Command_Go");
    EXPECT_EQ(Text("Label_RevL"), "1");
    const Lab::PhasePlane& plane = Phase->Plane();
    const double scale = plane.HalfWidth() / plane.PxPerRad();
    EXPECT_TRUE(PlaneShows(-scale + 0.02, std::sqrt(6.25 - 2 * (1 - std::cos(scale))), cyan));
    EXPECT_TRUE(PlaneShows(-2.6, std::sqrt(6.25 - 2 * (1 - std::cos(2.6))), cyan));
    // No line across the plane where the angle wrapped: at angle 0 only the bottom speed is drawn.
    EXPECT_FALSE(PlaneShows(0.3, 1.5, cyan));
    EXPECT_FALSE(PlaneShows(-0.3, 1.5, cyan));
    // The angle strip comes back from its left edge in the same row.
    Lab::StripChart& strip = Phase->AngleStrip();
    const QColor white = Slot(&Core::Palette::AngleColor);
    bool back = false;
    for (int row = 1; row <= strip.At() && !back; ++row)
        for (int x = -strip.HalfHeight(); x < -strip.HalfHeight() + 3 && !back; ++x)
            back = Near(strip.ColorAt(row, x), white);
    EXPECT_TRUE(back);
}

// The angle strip's lines between periods are the pendulum's own colour, not the axes': grey on the dark
// background, the desktop's colour on the white one.
struct PendulumPeriodLines : PendulumPhase, testing::WithParamInterface<std::pair<bool, QColor>> {};

TEST_P(PendulumPeriodLines, HaveTheirOwnColour) {
    const auto [dark, expected] = GetParam();
    P.S.Options.DarkBackground = dark;
    P.S.SetColorScheme();
    Start(true, " 40.0", " 1.0");
    Lab::StripChart& strip = Phase->AngleStrip();
    const int across = strip.HalfHeight() * 3 / 4; // clear of the zero line and the dotted half lines
    ASSERT_GT(Phase->PeriodsShown(), 1);
    EXPECT_EQ(strip.ColorAt(Phase->RowsPerPeriod(), across), expected);
    EXPECT_EQ(strip.ColorAt(Phase->RowsPerPeriod(), -across), expected);
    EXPECT_NE(strip.ColorAt(Phase->RowsPerPeriod() / 2, across), expected);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, PendulumPeriodLines,
                         testing::Values(std::pair{true, QColor(120, 120, 120)},
                                         std::pair{false, QColor(0, 128, 128)}));

TEST_F(PendulumPhase, APeriodIsOnePeriodAfterRestartEraseSkipOrANewTimeScaleInMidCycle) {
    P.S.Options.SkipText = " 2";
    P.S.Options.SkipPeriods = 2;
    Start(true, " 40.0", " 1.0");
    auto timeScale = [&] {
        QLineEdit* box = Phase->TimeScale().Box();
        box->setFocus(Qt::MouseFocusReason);
        box->clear();
        QTest::keyClicks(box, "8");
        Syst->Button("Command_Rest")->setFocus(Qt::TabFocusReason);
        Settle();
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Erase", [&] { Click("Command_Erase"); }},
        {"Restart", [&] { Click("Command_Rest"); }},
        {"Skip", [&] { Click("Command_Skip"); }},
        {"time scale", timeScale},
    };
    for (const auto& [name, command] : cases) {
        RunOutOfStep();
        ASSERT_NE(Phase->PositionInCycle() % 3, 0);
        command();
        Settle();
        FinishGlide();
        if (Phase->SystRunning()) Click("Command_Go");
        EXPECT_EQ(Phase->PositionInCycle(), 0) << name;
        const int rows = Phase->RowsPerPeriod();
        const std::int64_t start = P.M.Motion().PeriodCount;
        double x = P.M.Motion().Angle, v = P.M.Motion().AngVelocity;
        for (int i = 0; i < rows - 1; ++i) Phase->StepOnce();
        EXPECT_EQ(P.M.Motion().PeriodCount, start) << name;
        Phase->StepOnce();
        EXPECT_EQ(P.M.Motion().PeriodCount, start + 1) << name;
        EXPECT_EQ(P.M.ElapsedTime(), double(start + 1)) << name;
        OnePeriod(x, v, P.M.Values().InvQ);
        EXPECT_NEAR(P.M.Motion().Angle, x, 1e-7) << name;
        EXPECT_NEAR(P.M.Motion().AngVelocity, v, 1e-7) << name;
        EXPECT_EQ(P.M.Motion().SavedAngle, P.M.Motion().Angle) << name;
    }
    EXPECT_EQ(Phase->PeriodsShown(), 8);
}

TEST_F(PendulumPhase, AStepIsOneRowAndHalfTheColumnsOfACycle) {
    Start(true, " 30.0", " 0.0");
    Phase->StepOnce();
    EXPECT_EQ(Phase->AngleStrip().At(), 1);
    EXPECT_EQ(Phase->VelocityStrip().At(), 1);
    Phase->StepOnce();
    EXPECT_EQ(Phase->AngleStrip().At(), 2);
    EXPECT_EQ(Phase->VelocityStrip().At(), 3);
    // 64 steps a column of the velocity strip, 96 a row: three columns per two rows.
    EXPECT_EQ(Phase->ColumnsPerPeriod() * 2, Phase->RowsPerPeriod() * 3);
    EXPECT_EQ(P.M.Timing().SubframesPerFrame * P.M.Timing().StepsPerSubframe, 96);
}

TEST_F(PendulumPhase, ANewModelGetsItsTimeScaleFromTheQualityFactor) {
    Start(true, " 0.0", " 2.5");
    struct Case {
        const char* Quality;
        bool Friction;
        int Periods;
    };
    for (const Case& c : {Case{" 18.12", true, 10}, Case{" 23", true, 12}, Case{" 30", true, 11}, Case{" 0.5", true, 2},
                          Case{" 300", true, 12}, Case{" 18.12", false, 6}}) {
        P.S.QualityText = c.Quality;
        P.S.FrictionOn = c.Friction;
        P.M.Apply(P.S);
        EXPECT_EQ(Pendulum::Phase::TimeScaleFor(P.M.Values()), c.Periods) << c.Quality;
    }
}

TEST_F(PendulumPhase, TheDampingExampleRevolvesThenOscillates) {
    Start(false, " 30.0", " 0.0");
    Example("Mnu_Ex_Damping");
    EXPECT_EQ(Phase->PeriodsShown(), 10);
    EXPECT_EQ(Caption("Command_Go"), "Start");
    EXPECT_EQ(P.S.InitVelocityText, " 2.655");
    EXPECT_TRUE(P.S.FrictionOn);
    RunPeriods(10);
    EXPECT_GE(P.M.Motion().RevolutionCount, 1);
    EXPECT_LT(P.M.EnergyMeasure(P.M.Motion().Angle, P.M.Motion().AngVelocity), 4);
}

TEST_F(PendulumPhase, TheViewMenuLeadsToTheSpectrum) {
    Start(true, " 0.0", " 2.5");
    ASSERT_NE(Phase->Action("Mnu_Spectrum"), nullptr);
    EXPECT_TRUE(Phase->Action("Mnu_Spectrum")->isEnabled());
    Phase->Action("Mnu_Spectrum")->trigger();
    Settle();
    EXPECT_FALSE(Phase->isVisible());
    EXPECT_TRUE(P.Windows.Get(Lab::Win::Spectr)->isVisible());
}

// Opening the Examples menu alone, with no example chosen, brings back automatic scales here; the time plots keep
// the custom ones.
TEST_F(PendulumPhase, OpeningTheExamplesMenuTurnsCustomScalesToAutomatic) {
    auto openExamples = [&] {
        P.S.Options.AutoScale = false;
        Click("Command_Go");
        auto* menu = Syst->findChild<QMenu*>("Mnu_Examples");
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        emit menu->aboutToHide();
        EXPECT_FALSE(Syst->SystRunning());
    };
    Start(false, " 30.0", " 0.0");
    openExamples();
    EXPECT_TRUE(P.S.Options.AutoScale);
    Click("Command_Exit_Ph");
    Settle();
    OpenView("Command_Plots", Lab::Win::Plots);
    openExamples();
    EXPECT_FALSE(P.S.Options.AutoScale);
}

} // namespace
