// The phase trajectory of the square-wave parametric pendulum, driven as a user does: the drawn trajectory, its
// jumps and the section read-out against the closed-form motion of each half period, the history of the jumps, a
// period after Erase and Restart, the periodicity tests that enable the spectrum, and the time scale after a change.
#include "Gorvel/Phase.h"
#include "Gorvel/Program.h"
#include "Tests/Gorvel/ExactMotion.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Toolkit/Look.h"

#include <QAction>
#include <QCheckBox>

#include <cmath>

namespace {

struct GorvelPhase : LabTest::ViewHarness<Gorvel::Program> {
    Gorvel::Phase* Phase = nullptr;

    // The model's texts, taken as the Settings dialog takes them.
    void Set(const char* period, const char* depth, const char* quality, bool friction, const char* angle,
             const char* velocity) {
        P.S.ExcitationPeriodText = period;
        P.S.DepthText = depth;
        P.S.QualityText = quality;
        P.S.FrictionOn = friction;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = velocity;
        P.C.ApplySettings();
        NewModel = true;
    }
    bool NewModel = false;
    void OpenPhase() {
        OpenView("Command_Phase", Lab::Win::Phase);
        Phase = dynamic_cast<Gorvel::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
    }
    // Away to the physical system and back by its View menu.
    void Leave() {
        Phase->Leave(Lab::Win::Syst);
        Settle();
    }
    void Reopen() {
        if (Phase == nullptr) {
            OpenPhase();
            return;
        }
        if (NewModel) P.Windows.Tell(Core::FormCode::St);
        NewModel = false;
        P.Windows.Get(Lab::Win::Syst)->findChild<QAction*>("Mnu_Phase")->trigger();
        Settle();
        Syst = Phase;
        FinishGlide();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Phase->StepOnce();
    }
    bool SpectrumEnabled() const { return Phase->Action("Mnu_Spectrum")->isEnabled(); }
    QColor Slot(Core::Color Core::Palette::*slot) const { return Toolkit::Bgr(P.S.Colors.*slot); }
    // Whether the plane shows the colour within a pixel of the state.
    bool PlaneShows(double angle, double velocity, const QColor& color) const {
        const QPointF p = Phase->Plane().PixelOf(angle, velocity);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()) + dy) == color) return true;
        return false;
    }
};

// One row of the motion in closed form, with the switches where the rows say: in at half the period, out at its end.
struct ExactPeriod {
    const Gorvel::Model& M;
    int Rows;
    GorvelTest::Exact E{.Phi = M.Motion().Angle, .V = M.Motion().AngVelocity};
    int Row = 0;
    bool In = false;
    void Next() {
        const double j = In ? 1 - M.Depth() : 1 + M.Depth();
        E.Run(M.StiffnessCoef() / j, M.DampingCoef() / j, Core::TwoPi / Rows);
        ++Row;
        if (Row == Rows / 2) {
            E.V *= (1 + M.Depth()) / (1 - M.Depth());
            In = true;
        } else if (Row == Rows) {
            E.V *= (1 - M.Depth()) / (1 + M.Depth());
            In = false;
            Row = 0;
        }
    }
};

TEST_F(GorvelPhase, TheTrajectoryItsJumpsAndTheSectionReadOutFollowTheExactMotion) {
    P.S.Options.ShowPoincare = true;
    OpenPhase();
    const Gorvel::Model& m = P.M;
    EXPECT_EQ(Phase->PeriodsShown(), 10);
    const int rows = Phase->RowsPerPeriod();
    ASSERT_GE(rows, 4);
    ExactPeriod exact{m, rows};
    for (int tick = 1; tick <= rows / 2; ++tick) {
        exact.Next();
        exact.Next();
        Ticks(1);
        ASSERT_NEAR(m.Motion().Angle, exact.E.Phi, 1e-7) << tick;
        ASSERT_NEAR(m.Motion().AngVelocity, exact.E.V, 1e-7) << tick;
        // At the period's end the jump lies over the point.
        if (exact.Row != 0) {
            EXPECT_TRUE(PlaneShows(m.Motion().Angle, m.Motion().AngVelocity, Slot(&Core::Palette::PhaseSectionColor)))
                << tick;
        }
    }
    // The weights moved in at half the period: the velocity jumped by (1 + m) / (1 - m), drawn as a vertical line.
    EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Large); // and out again at the period's end
    EXPECT_EQ(m.Motion().PeriodCount, 1);
    const double a = m.Records().At(Gorvel::HalfPeriodAngles, 0);
    const double v1 = m.Records().At(Gorvel::HalfPeriodVelocities, 0),
                 v2 = m.Records().At(Gorvel::HalfPeriodVelocitiesAfter, 0);
    EXPECT_NEAR(v2, v1 * (1 + m.Depth()) / (1 - m.Depth()), 1e-5);
    EXPECT_TRUE(PlaneShows(a, (v1 + v2) / 2, Slot(&Core::Palette::VelocityColor)));
    // The read-out shows the state after the period's switch, in degrees and natural units.
    EXPECT_EQ(Text("Label_Poinc_Angle"), Core::Format(exact.E.Phi * Core::DegPerRad, "##0.0#"));
    EXPECT_EQ(Text("Label_Poinc_Vel"), Core::Format(exact.E.V * m.ExcitationFrequency(), "#0.0##"));
    EXPECT_TRUE(Phase->Find("Label_Poinc_Angle")->isVisibleTo(Phase));
    EXPECT_NEAR(m.Records().At(Gorvel::PoincareVelocitiesAfter, 0), exact.E.V, 1e-5);
}

TEST_F(GorvelPhase, TheHistoryShowsBothJumpsOfEveryRecordWhenThePlaneIsDrawnAnew) {
    P.S.Options.ShowHistory = true;
    P.S.Options.SpeedValue = 2;
    OpenPhase();
    const Gorvel::Model& m = P.M;
    Ticks(3 * Phase->RowsPerPeriod() / 2); // three periods
    ASSERT_EQ(m.Records().Index, 3);
    Click("Command_Erase");
    const QColor poincare = Slot(&Core::Palette::PoincareColor);
    for (int i = 0; i < 3; ++i) {
        for (Gorvel::RecordChannel angle : {Gorvel::PoincareAngles, Gorvel::HalfPeriodAngles}) {
            const double v = (m.Records().At(angle + 1, i) + m.Records().At(angle + 2, i)) / 2;
            EXPECT_TRUE(PlaneShows(m.Records().At(angle, i), v, poincare)) << i;
        }
    }
}

TEST_F(GorvelPhase, APeriodIsExactlyOnePeriodAfterEraseOrRestartInMidPeriod) {
    P.S.Options.SpeedValue = 2;
    P.S.Options.AfterFullMode = Core::AfterFull::Pause;
    OpenPhase();
    const Gorvel::Model& m = P.M;
    const int rows = Phase->RowsPerPeriod();
    for (const char* command : {"Command_Erase", "Command_Rest"}) {
        Ticks(rows / 4 + 3); // past the half period's switch (a tick is two rows)
        ASSERT_EQ(m.InertiaState(), Gorvel::Inertia::Small);
        Click(command);
        FinishGlide();
        if (Phase->SystRunning()) Click("Command_Go");
        EXPECT_EQ(m.InertiaState(), Gorvel::Inertia::Large) << command;
        EXPECT_EQ(m.Motion().FrameCount, 0) << command;
        const std::int64_t start = m.Motion().PeriodCount;
        ExactPeriod exact{m, rows};
        for (int r = 0; r < rows; ++r) exact.Next();
        Ticks(rows / 2 - 1);
        EXPECT_EQ(m.Motion().PeriodCount, start) << command;
        EXPECT_EQ(m.Motion().FrameCount, rows - 2) << command;
        Ticks(1);
        EXPECT_EQ(m.Motion().PeriodCount, start + 1) << command;
        EXPECT_NEAR(m.Motion().SavedAngle, exact.E.Phi, 1e-6) << command;
        EXPECT_NEAR(m.Motion().SavedAngVelocity, exact.E.V, 1e-6) << command;
    }
}

TEST_F(GorvelPhase, APeriodicOrSteadyMotionEnablesTheSpectrum) {
    struct Case {
        const char* Name;
        const char* Period;
        const char* Depth;
        const char* Quality;
        bool Friction;
        const char* Angle;
        int Periods;
        bool FromStart, Steady;
    };
    // Without modulation and friction a natural period brings back the start, but the test from the start needs more
    // than half a radian, and the later test finds the repetition; a period out of step with the natural one does
    // not repeat. A decaying motion is never periodic, however small it has become and though its angle alone comes
    // back near the start after a period (T 0.57, m 25 %, Q 15 from 40 degrees, at another velocity);
    // a growing one is not either.
    for (const Case& c :
         {Case{"free, one natural period", "1", "0", "15", false, "60", 1, true, false},
          Case{"free, below half a radian", "1", "0", "15", false, "20", 8, false, true},
          Case{"free, out of step", "0.63", "0", "15", false, "20", 8, false, false},
          Case{"damped", "1", "25", "2", true, "20", 40, false, false},
          Case{"decaying, the angle back after a period", "0.57", "25", "15", true, "40", 40, false, false},
          Case{"parametric resonance", "0.5", "25", "15", true, "20", 8, false, false}}) {
        if (Phase == nullptr) OpenPhase();
        Leave();
        Set(c.Period, c.Depth, c.Quality, c.Friction, c.Angle, "0");
        P.S.Options.SpeedValue = 2;
        Reopen();
        ASSERT_FALSE(SpectrumEnabled()) << c.Name;
        const std::int64_t end = P.M.Motion().PeriodCount + c.Periods;
        while (P.M.Motion().PeriodCount < end && !P.M.Broken()) Ticks(1);
        EXPECT_EQ(P.M.PeriodicFromStart(), c.FromStart) << c.Name;
        EXPECT_EQ(P.M.SteadyReached(), c.Steady) << c.Name;
        EXPECT_EQ(SpectrumEnabled(), c.FromStart || c.Steady) << c.Name;
    }
    // Manual mode ends the tests and disables the menu; Restart clears the flags too.
    Leave();
    P.M.MarkPeriodicFromStart();
    Reopen();
    EXPECT_TRUE(SpectrumEnabled());
    Phase->findChild<QCheckBox*>("Check_Manl")->click();
    EXPECT_TRUE(P.S.ManualMode);
    EXPECT_FALSE(P.M.SteadyReached());
    EXPECT_FALSE(P.M.PeriodicFromStart());
    EXPECT_FALSE(SpectrumEnabled());
}

TEST_F(GorvelPhase, ANewModelGetsItsTimeScaleFromThePeriodAtMostFifty) {
    struct Case {
        const char* Period;
        int Periods;
    };
    for (const Case& c : {Case{"0.5", 10}, Case{"1", 4}, Case{"3", 2}, Case{"0.1", 50}, Case{"0.01", 50}}) {
        Set(c.Period, "25", "15", true, "20", "0");
        EXPECT_EQ(Gorvel::Phase::TimeScaleFor(P.M), c.Periods) << c.Period;
    }
    // The shortest period the scroll bar reaches, at the slowest speed: whole rows and a step count beyond 16 bits.
    OpenPhase();
    Leave();
    Set("0.01", "25", "15", true, "20", "0");
    P.S.Options.SpeedValue = -30;
    Reopen();
    EXPECT_EQ(Phase->PeriodsShown(), 50);
    EXPECT_GE(Phase->RowsPerPeriod(), 2);
    EXPECT_EQ(P.M.Timing().StepsPerSubframe, 50 * 6 * 129);
    Ticks(1);
    EXPECT_TRUE(std::isfinite(P.M.Motion().Angle));
    EXPECT_EQ(P.M.Motion().FrameCount, 2);
}

} // namespace
