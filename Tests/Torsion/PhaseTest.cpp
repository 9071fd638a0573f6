// The torsion pendulum's phase trajectory: the drawn curves against the free oscillation, the drawing cycle after
// Erase, the time scale from Q, and the examples.
#include "Torsion/Phase.h"
#include "Common/Toolkit/Look.h"
#include "Tests/Lab/ViewHarness.h"
#include "Torsion/Program.h"

#include <QAction>

#include <cmath>

namespace {

struct TorsionPhase : LabTest::ViewHarness<Torsion::Program> {
    Torsion::Phase* Phase = nullptr;

    void OpenPhase() {
        OpenView("Command_Phase", "Phase");
        Phase = dynamic_cast<Torsion::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
        FinishGlide();
    }
    // Steps of three ticks, one angle row each.
    void Rows(int n) {
        for (int i = 0; i < n; ++i) Phase->StepOnce();
    }
    // Runs until the drawing cycle stands between two rows.
    void RunOutOfStep() {
        Click("Command_Go");
        RunUntil([&] { return Phase->PositionInCycle() % 3 != 0; });
        Click("Command_Go");
    }
};

TEST_F(TorsionPhase, TheFrictionlessExampleDrawsItsCircleAndClosesAfterOnePeriod) {
    ShowTitle();
    OpenPhase();
    Boxes.Answer(Core::BoxAnswer::Ok);
    Phase->Action("Mnu_Ex_Free")->trigger();
    FinishGlide();
    EXPECT_EQ(Phase->PeriodsShown(), 4);
    EXPECT_EQ(P.M.InitAngleText, " -135.0");
    const int rows = Phase->RowsPerPeriod();
    ASSERT_GE(rows, 2);
    // One period is 3 R ticks; the state comes back to its start and the period is counted.
    Rows(rows);
    EXPECT_EQ(P.M.PeriodCount, 1);
    EXPECT_NEAR(P.M.Angle, P.M.InitAngle, 1e-9);
    EXPECT_NEAR(P.M.AngVelocity, 0, 1e-9);
    EXPECT_EQ(Phase->VelocityStrip().At(), Phase->ColumnsPerPeriod());
    EXPECT_EQ(Phase->AngleStrip().At(), rows);
    // The plane shows the circle of radius A in its scales: a quarter period on, the point is at (0, A).
    const Lab::PhasePlane& plane = Phase->Plane();
    const QColor cyan = Toolkit::Bgr(P.M.Colors.PhaseColor);
    const double a = std::fabs(P.M.InitAngle);
    for (double t : {0.3, 1.0, 2.2, 4.0, 5.5}) {
        const QPointF p = plane.PixelOf(-a * std::cos(t), a * std::sin(t));
        bool shown = false;
        for (int dx = -1; dx <= 1 && !shown; ++dx)
            for (int dy = -1; dy <= 1 && !shown; ++dy)
                shown = Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()) + dy).green() > cyan.green() / 2;
        EXPECT_TRUE(shown) << t;
    }
    // The angle strip's last row shows the angle at the right pixel.
    EXPECT_NEAR(a * plane.PxPerRad(), plane.HalfWidth(), 1.0);
}

TEST_F(TorsionPhase, APeriodIsOnePeriodAfterEraseOrRestartInMidCycle) {
    ShowTitle();
    OpenPhase();
    const int rows = Phase->RowsPerPeriod();
    for (const char* command : {"Command_Erase", "Command_Rest"}) {
        RunOutOfStep();
        ASSERT_NE(Phase->PositionInCycle() % 3, 0);
        Click(command);
        FinishGlide();
        EXPECT_EQ(Phase->PositionInCycle(), 0) << command;
        const std::int64_t start = P.M.PeriodCount;
        const double angle = P.M.Angle, velocity = P.M.AngVelocity;
        Rows(rows - 1);
        EXPECT_EQ(P.M.PeriodCount, start) << command;
        Rows(1);
        EXPECT_EQ(P.M.PeriodCount, start + 1) << command;
        // The damped oscillator over one natural period 2 pi, in closed form.
        const double g = P.M.InvQ / 2, w = std::sqrt(1 - g * g), T = Core::TwoPi, e = std::exp(-g * T);
        const double b = (velocity + g * angle) / w;
        EXPECT_NEAR(P.M.Angle, e * (angle * std::cos(w * T) + b * std::sin(w * T)), 1e-9) << command;
        const double v = e * ((w * b - g * angle) * std::cos(w * T) - (g * b + w * angle) * std::sin(w * T));
        EXPECT_NEAR(P.M.AngVelocity, v, 1e-9) << command;
        EXPECT_EQ(P.M.SavedAngle, P.M.Angle) << command;
    }
}

TEST_F(TorsionPhase, ANewModelGetsItsTimeScaleFromTheQualityFactor) {
    ShowTitle();
    OpenPhase();
    struct Case {
        const char* Quality;
        bool Friction;
        int Periods;
    };
    for (const Case& c : {Case{" 18.12", true, 10}, Case{" 23", true, 12}, Case{" 25", true, 10}, Case{" 30", true, 11},
                          Case{" 0.5", true, 2}, Case{" 300", true, 12}, Case{" 18.12", false, 6}}) {
        P.M.QualityText = c.Quality;
        P.M.FrictionOn = c.Friction;
        P.M.RecomputeModel();
        EXPECT_EQ(Torsion::Phase::TimeScaleFor(P.M), c.Periods) << c.Quality;
    }
}

} // namespace
