// The rigid pendulum's tutorial: every page walked forward and back with its presets, and what each page says of
// its motion (decaying small swings, the elliptic period of large ones, the slow start of the limiting motion,
// revolutions that turn into oscillations) against closed forms and an independent integration; the potential well
// that the first Go brings in, the period of sixty timer events, and what the views find after the tutorial.
#include "Pendulum/Tutor.h"
#include "Pendulum/Program.h"
#include "Tests/Lab/TutorHarness.h"
#include "Tests/Pendulum/Elliptic.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Tests/LocaleScope.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>

#include <cmath>

namespace {

using PendulumTest::EllipticK;

struct PendulumTutor : LabTest::TutorHarness<Pendulum::Program> {
    Pendulum::Tutor* Window() const { return dynamic_cast<Pendulum::Tutor*>(Tutor); }
    std::int64_t Frames() const { return P.M.Motion().PeriodCount * 60 + P.M.Motion().FrameCount; }
    // Runs one timer event of the running page; false when none came.
    bool NextFrame() {
        const std::int64_t before = Frames();
        const bool ran = RunUntil([&] { return Frames() != before; }, 1000);
        EXPECT_TRUE(ran);
        return ran;
    }
    void Open(const char* button) {
        if (Tutor->Page() >= 0) Press("Command_Contents");
        Press(button);
    }
    // Time in natural periods until the next turning point on the side of `sign`, and its angle in degrees.
    std::pair<double, double> NextTurning(int sign) {
        const double start = P.M.ElapsedTime();
        const Core::TurningAngles before = P.M.Motion().Turning;
        auto changed = [&] {
            const Core::TurningAngles& t = P.M.Motion().Turning;
            return sign > 0 ? t.HavePositive && (!before.HavePositive || t.Positive != before.Positive)
                            : t.HaveNegative && (!before.HaveNegative || t.Negative != before.Negative);
        };
        while (!changed())
            if (!NextFrame()) return {std::nan(""), std::nan("")};
        return {P.M.ElapsedTime() - start,
                (sign > 0 ? P.M.Motion().Turning.Positive : P.M.Motion().Turning.Negative) * Core::DegPerRad};
    }
};

// The period of an oscillation of amplitude a (degrees) in natural periods.
double EllipticPeriod(double a) {
    return 4 * EllipticK(std::sin(a * Core::RadPerDeg / 2)) / Core::TwoPi;
}

TEST_F(PendulumTutor, MoreAndBackWalkEveryPageWithItsPresetsNavigationAndExplanation) {
    OpenTutor();
    EXPECT_EQ(Tutor->Page(), -1);
    for (const char* b : {"Command_Go", "Command_More", "Command_Back", "Command_Contents"}) EXPECT_FALSE(Enabled(b));
    struct Row {
        const char* Title;
        const char* QualityName;
        const char* Quality;
        const char* Angle;
        const char* Velocity;
        double InvQ;
        bool Back, More, Explains;
    };
    const Row rows[] = {
        {" 1. About the Physical System", " Quality Factor Q:", " 18.12", " 0.0", " 2.7", 1 / 18.12, false, true, true},
        {" 2. Small Oscillations of the Pendulum", " Quality Factor Q:", "18.1", "35.0", "0.0", 1 / 18.1, true, true,
         false},
        {" 3. Oscillations at Large Amplitudes", " Quality Factor Q:", " 40.0", " 155.0", " 0.0", 1 / 40.0, true, true,
         false},
        {" 4. Limiting Motion of the Pendulum", " No Viscous Friction", "", " 179.999", " 0.0", 0, true, true, false},
        {" 5. Revolutions of the Pendulum", " Quality Factor Q:", " 100.0", " 0.0", " 2.3", 1 / 100.0, true, false,
         false},
    };
    auto check = [&](int page) {
        SCOPED_TRACE(page);
        const Row& r = rows[page];
        EXPECT_EQ(Tutor->Page(), page);
        EXPECT_EQ(P.S.TutorSection, page + 1);
        EXPECT_EQ(PageTitle(), r.Title);
        EXPECT_EQ(Text("Label_Q_Name"), r.QualityName);
        EXPECT_EQ(Text("Label_Quality"), r.Quality);
        EXPECT_EQ(Text("Label_Angle"), r.Angle);
        EXPECT_EQ(Text("Label_Velocity"), r.Velocity);
        EXPECT_DOUBLE_EQ(P.M.Values().DampingCoef, r.InvQ);
        EXPECT_EQ(Enabled("Command_Back"), r.Back);
        EXPECT_EQ(Enabled("Command_More"), r.More);
        EXPECT_TRUE(Shown("Frame_Prop"));
        EXPECT_FALSE(Shown("Frame_Well"));
        Boxes.Shown.clear();
        Tutor->Action("Mnu_Help")->trigger();
        EXPECT_EQ(Boxes.Shown.size(), r.Explains ? 1U : 0U);
        // Each page runs: Go starts it and the model moves.
        const double angle = P.M.Motion().Angle, velocity = P.M.Motion().AngVelocity;
        Press("Command_Go");
        ASSERT_TRUE(NextFrame());
        EXPECT_TRUE(P.M.Motion().Angle != angle || P.M.Motion().AngVelocity != velocity);
        EXPECT_EQ(Caption("Command_Go"), "Pause");
    };
    Press("Command_Ph_Syst");
    for (int page = 0; page < 5; ++page) {
        check(page);
        if (page < 4) Press("Command_More");
    }
    for (int page = 3; page >= 0; --page) {
        Press("Command_Back");
        check(page);
    }
    // Page 4 shows its start from rest before Go, and the limiting motion has no mark of the largest deflection.
    Open("Command_Limiting");
    EXPECT_EQ(Text("Label_Pos"), "180");
    EXPECT_EQ(Text("Label_Neg"), "");
    Press("Command_Contents");
    EXPECT_EQ(P.S.TutorSection, 0);
    Boxes.Shown.clear();
    Tutor->Action("Mnu_Help")->trigger();
    EXPECT_EQ(Boxes.Shown.size(), 1U);
}

TEST_F(PendulumTutor, SmallOscillationsDecayInAGeometricProgressionWithTheQualityFactor) {
    P.S.Options.SpeedValue = 0;
    OpenTutor();
    Press("Command_Small");
    Press("Command_Go");
    // Started from rest at 35 degrees the swing shrinks by exp(-t / 2Q) over a time t in units of 1/omega0.
    double previous = 35;
    for (int n = 0; n < 4; ++n) {
        const auto [period, amplitude] = NextTurning(+1);
        if (n > 0) {
            EXPECT_NEAR(amplitude / previous, std::exp(-period * Core::TwoPi / (2 * 18.1)), 0.003) << n;
            EXPECT_NEAR(period, EllipticPeriod(amplitude), 0.03) << n;
        }
        previous = amplitude;
    }
    EXPECT_LT(previous, 30);
}

TEST_F(PendulumTutor, LargeSwingsLastTheEllipticPeriodOfTheirAmplitude) {
    P.S.Options.SpeedValue = 0;
    OpenTutor();
    Press("Command_Large");
    Press("Command_Go");
    // Friction takes much of the energy of a large swing (155, 126, 109, 97 degrees), and the period shortens with
    // the amplitude: the time between two extremes on one side lies between the periods of the two, to a frame.
    double previous = 155;
    for (int n = 0; n < 3; ++n) {
        const auto [period, amplitude] = NextTurning(+1);
        EXPECT_LT(period, EllipticPeriod(previous) + 1.0 / 60) << n;
        EXPECT_GT(period, EllipticPeriod(amplitude) - 1.0 / 60) << n;
        EXPECT_GT(period, 1.15) << n; // well beyond the period of small swings
        previous = amplitude;
    }
    EXPECT_NEAR(previous, 97, 2);
}

TEST_F(PendulumTutor, TheLimitingMotionStartsSlowlyAndStaysLongNearTheTop) {
    P.S.Options.SpeedValue = 0;
    OpenTutor();
    Press("Command_Limiting");
    Press("Command_Go");
    double potential = 0, kinetic = 0;
    int samples = 0;
    while (P.M.Motion().PeriodCount < 1 || !P.M.Motion().Turning.HaveNegative) {
        ASSERT_TRUE(NextFrame());
        if (P.M.Motion().PeriodCount == 1 && P.M.Motion().FrameCount == 0) {
            EXPECT_GT(P.M.Motion().Angle * Core::DegPerRad, 179);
        }
        potential += 2 * (1 - std::cos(P.M.Motion().Angle));
        kinetic += P.M.Motion().AngVelocity * P.M.Motion().AngVelocity;
        ++samples;
    }
    // Half the period of an amplitude of 179.999 degrees, to a frame, and the turn at the other side.
    EXPECT_NEAR(P.M.ElapsedTime(), EllipticPeriod(179.999) / 2, 1.0 / 60);
    EXPECT_EQ(Text("Label_Neg"), "-180");
    EXPECT_GT(potential / samples, 5 * kinetic / samples);
    EXPECT_EQ(P.M.Motion().RevolutionCount, 0);
}

TEST_F(PendulumTutor, RevolutionsSlowDownIntoOscillations) {
    P.S.Options.SpeedValue = 0;
    OpenTutor();
    struct Case {
        const char* Button;
        int LeastRevolutions;
    };
    for (const Case& c : {Case{"Command_Ph_Syst", 1}, Case{"Command_Revolutions", 4}}) {
        SCOPED_TRACE(c.Button);
        Open(c.Button);
        EXPECT_EQ(Text("Label_Pos"), "");
        Press("Command_Go");
        // Going over the top the marker runs off one end of the strip and comes back at the other.
        int lastColumn = Pendulum::PotentialWell::MarkerColumn(P.M.Motion().Angle);
        bool jumped = false;
        while (!(P.M.Motion().Turning.HavePositive && P.M.Motion().Turning.HaveNegative)) {
            ASSERT_TRUE(NextFrame());
            const int column = Pendulum::PotentialWell::MarkerColumn(P.M.Motion().Angle);
            jumped = jumped || std::abs(column - lastColumn) > Pendulum::PotentialWell::HalfWidth;
            lastColumn = column;
            ASSERT_LT(P.M.Motion().PeriodCount, 40);
        }
        EXPECT_TRUE(jumped);
        const std::int64_t revolutions = P.M.Motion().RevolutionCount;
        EXPECT_GE(revolutions, c.LeastRevolutions);
        while (P.M.Motion().PeriodCount < 45) ASSERT_TRUE(NextFrame());
        EXPECT_EQ(P.M.Motion().RevolutionCount, revolutions);
        EXPECT_FALSE(Text("Label_Pos").empty());
        EXPECT_FALSE(Text("Label_Neg").empty());
    }
}

// The first Go brings in the well and its marker in place of the properties; the next page brings them back.
TEST_F(PendulumTutor, TheFirstGoShowsTheWellWithTheParabolaOnThePagesOfSmallAndLargeSwings) {
    OpenTutor();
    auto& well = Window()->Well();
    const int W = Pendulum::PotentialWell::HalfWidth, H = Pendulum::PotentialWell::Height;
    // A pixel at an angle of 100 degrees: on the parabola phi^2, well above the pendulum's well.
    const int x = W + 1 + Pendulum::PotentialWell::MarkerColumn(100 * Core::RadPerDeg);
    const double phi = 100 * Core::RadPerDeg;
    const int parabolaRow = H + 1 - Core::RoundToInt(phi * phi * H / 4);
    const QColor hub = Toolkit::Bgr(P.S.Colors.HubColor); // green on the dark scheme
    for (const char* page : {"Command_Small", "Command_Limiting"}) {
        SCOPED_TRACE(page);
        Open(page);
        EXPECT_TRUE(Shown("Frame_Prop"));
        EXPECT_FALSE(Shown("Frame_Well"));
        Press("Command_Go");
        EXPECT_FALSE(Shown("Frame_Prop"));
        EXPECT_TRUE(Shown("Frame_Well"));
        bool parabola = false;
        for (int row = parabolaRow - 2; row <= parabolaRow + 2; ++row) {
            const QColor c = well.Well().PixelAt(x, row);
            parabola = parabola || (c.green() > hub.green() / 2 && c.red() < 64 && c.blue() < 64);
        }
        EXPECT_EQ(parabola, std::string(page) == "Command_Small");
        ASSERT_TRUE(NextFrame());
        const int marker = W + 1 + Pendulum::PotentialWell::MarkerColumn(P.M.Motion().Angle);
        EXPECT_EQ(well.Marker().PixelAt(marker, 4), Toolkit::Bgr(P.S.Colors.VelocityColor));
        Press("Command_Go");
        Press("Command_Go");
        EXPECT_TRUE(Shown("Frame_Well"));
        Press("Command_Back");
        EXPECT_TRUE(Shown("Frame_Prop"));
        EXPECT_FALSE(Shown("Frame_Well"));
    }
}

// A page started again, by another page or by coming back to the tutorial, counts only its own reversals.
TEST_F(PendulumTutor, APageStartedAgainMidSwingCountsOnlyItsOwnReversals) {
    P.S.Options.SpeedValue = 0;
    OpenTutor();
    for (const char* first : {"Command_Large", "Command_Small"}) {
        SCOPED_TRACE(first);
        Open(first);
        Press("Command_Go");
        NextTurning(-1);
        ASSERT_TRUE(NextFrame());
        ASSERT_GT(P.M.Motion().AngVelocity, 0);
        if (Tutor->Page() == 2) {
            Press("Command_Back");
        } else {
            Press("Command_Exit");
            Settle();
            OpenTutor();
        }
        ASSERT_EQ(Tutor->Page(), 1);
        Press("Command_Go");
        // From rest at 35 degrees one reversal, at -32 degrees, comes in the first period of 1.02 natural periods.
        RunUntil([&] { return P.M.Motion().PeriodCount == 1; });
        EXPECT_DOUBLE_EQ(P.M.Motion().OscCount, 0.5);
        EXPECT_EQ(Text("Label_Pos"), "35.0");
        EXPECT_NEAR(PointNumber(Text("Label_Neg")), -35 * std::exp(-Core::Pi * 1.02 / (2 * 18.1)), 0.1);
    }
}

// The bar runs from 50 at the left ("Slow Down") to 0 at the right ("Speed Up"); each move sets the speed and the
// timer's interval, 2 x speed + 1 ms.
TEST_F(PendulumTutor, TheSpeedBarSetsTheSpeedAndTheIntervalFromSlowAtTheLeftToFastAtTheRight) {
    OpenTutor();
    Press("Command_Ph_Syst");
    QScrollBar* bar = Tutor->SpeedScroll();
    EXPECT_EQ(Tutor->AnimationTimer().Interval(), 41); // at the default 20
    for (const auto& [move, speed] :
         {std::pair{QAbstractSlider::SliderSingleStepAdd, 19}, std::pair{QAbstractSlider::SliderPageStepSub, 24},
          std::pair{QAbstractSlider::SliderToMinimum, 50}, std::pair{QAbstractSlider::SliderToMaximum, 0}}) {
        bar->triggerAction(move);
        EXPECT_EQ(P.S.Options.SpeedValue, speed) << int(move);
        EXPECT_EQ(Tutor->AnimationTimer().Interval(), 2 * speed + 1) << int(move);
    }
}

TEST_F(PendulumTutor, SixtyTimerEventsMakeOnePeriodWithTheCheckpointAtItsEnd) {
    P.S.Options.SpeedValue = 0;
    OpenTutor();
    Press("Command_Small");
    // An independent integration of the same equation, step by step: 5760 classical steps of 2 pi / 5760.
    double phi = 35 * Core::RadPerDeg, v = 0;
    const double h = Core::TwoPi / 5760, d = 1 / 18.1;
    auto f = [d](double x, double y) { return -std::sin(x) - d * y; };
    for (int i = 0; i < 5760; ++i) {
        const double k1x = v, k1v = f(phi, v);
        const double k2x = v + h / 2 * k1v, k2v = f(phi + h / 2 * k1x, v + h / 2 * k1v);
        const double k3x = v + h / 2 * k2v, k3v = f(phi + h / 2 * k2x, v + h / 2 * k2v);
        const double k4x = v + h * k3v, k4v = f(phi + h * k3x, v + h * k3v);
        phi += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    }
    Press("Command_Go");
    for (int event = 1; event < 60; ++event) {
        ASSERT_TRUE(NextFrame());
        ASSERT_EQ(P.M.Motion().PeriodCount, 0);
    }
    // A speed change mid-period changes the pace only.
    Tutor->SpeedScroll()->SetSpeed(1);
    ASSERT_TRUE(NextFrame());
    EXPECT_EQ(P.M.Motion().PeriodCount, 1);
    EXPECT_EQ(P.M.Motion().FrameCount, 0);
    EXPECT_NEAR(P.M.Motion().SavedAngle, phi, 1e-9);
    EXPECT_NEAR(P.M.Motion().SavedAngVelocity, v, 1e-9);
    EXPECT_NEAR(P.M.ElapsedTime(), 1, 1e-9);
}

TEST_F(PendulumTutor, TheViewsFindThePagesModelAndTheCloseBoxLeavesForTheContents) {
    OpenTutor();
    EXPECT_EQ(P.Windows.LastFormCode(), Pendulum::TutorCode);
    Press("Command_Large");
    Press("Command_Go");
    RunUntil([&] { return P.M.Motion().PeriodCount == 2 && P.M.Motion().FrameCount == 20; });
    // The View menu leaves the page as it is when opened; the physical system then starts from the page's start.
    Tutor->findChild<QMenu*>("Mnu_View")->popup({0, 0});
    Settle();
    Tutor->findChild<QMenu*>("Mnu_View")->close();
    EXPECT_EQ(Tutor->Page(), 2);
    Tutor->Action("Mnu_Syst")->trigger();
    Settle();
    auto* syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Syst));
    ASSERT_TRUE(syst->isVisible());
    EXPECT_EQ(syst->Find("Label_angle")->text().toStdString(), " 155.0");
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, 155 * Core::RadPerDeg);
    // Back in the tutorial the page starts again, with the well that had come in.
    QTest::mouseClick(syst->Button("Command_Exit"), Qt::LeftButton);
    Settle();
    OpenTutor();
    EXPECT_EQ(Tutor->Page(), 2);
    EXPECT_EQ(P.S.TutorSection, 3);
    EXPECT_EQ(P.Windows.LastFormCode(), Pendulum::TutorCode);
    EXPECT_TRUE(Shown("Frame_Well"));
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, 155 * Core::RadPerDeg);
    // The context menu has no Options; the close box returns to the title and the tutorial comes back at its contents.
    EXPECT_EQ(Tutor->Action("Mnu_Context_Go")->text().toStdString(), "Start / Stop");
    EXPECT_EQ(Tutor->findChild<QAction*>("Mnu_Context_Options"), nullptr);
    Tutor->close();
    Settle();
    EXPECT_FALSE(Tutor->isVisible());
    EXPECT_TRUE(Title->isVisible());
    EXPECT_EQ(Ending.Calls, 0);
    OpenTutor();
    EXPECT_EQ(Tutor->Page(), -1);
    EXPECT_EQ(P.S.TutorSection, 0);
}

} // namespace
