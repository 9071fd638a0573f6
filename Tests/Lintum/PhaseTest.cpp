// The phase trajectory of the sinusoidally modulated pendulum, driven as a user does: the trajectory, the period-end
// marks and their read-out against the closed-form motion without modulation, the weights' traces, the history, a
// period after Erase and Restart, the steady test that enables the spectrum, and the time scale after a change.
#include "Lintum/Phase.h"
#include "Lintum/Program.h"
#include "Tests/Gorvel/ExactMotion.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Sizes.h"

#include <QAction>

#include <cmath>

namespace {

struct LintumPhase : LabTest::ViewHarness<Lintum::Program> {
    Lintum::Phase* Phase = nullptr;
    bool NewModel = false;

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
    void OpenPhase() {
        OpenView("Command_Phase", Lab::Win::Phase);
        Phase = dynamic_cast<Lintum::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
    }
    // Away to the physical system and back by its View menu.
    void Leave() {
        Phase->Leave(Lab::Win::Syst);
        Settle();
    }
    void Reopen() {
        if (NewModel) P.Windows.Tell(Core::FormCode::St);
        NewModel = false;
        P.Windows.Get(Lab::Win::Syst)->findChild<QAction*>("Mnu_Phase")->trigger();
        Settle();
        Syst = Phase;
        FinishGlide();
    }
    // A new model, as the Settings dialog leaves it.
    void NewInputs(const char* period, const char* depth, const char* quality, bool friction, const char* angle) {
        if (Phase == nullptr) OpenPhase();
        Leave();
        Set(period, depth, quality, friction, angle, "0");
        P.S.Options.SpeedValue = 2;
        Reopen();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Phase->StepOnce();
    }
    bool SpectrumEnabled() const { return Phase->Action("Mnu_Spectrum")->isEnabled(); }
    QColor Slot(Core::Color Core::Palette::*slot) const { return Toolkit::Bgr(P.S.Colors.*slot); }
    QColor PlaneAt(double angle, double velocity, int dx = 0) const {
        const QPointF p = Phase->Plane().PixelOf(angle, velocity);
        return Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()));
    }
    // Whether a pixel shows the colour at least half over the background (thin lines are smoothed).
    bool Like(const QColor& c, const QColor& color) const {
        const QColor back = Slot(&Core::Palette::PlotBackColor);
        const int d[3] = {color.red() - back.red(), color.green() - back.green(), color.blue() - back.blue()};
        const int e[3] = {c.red() - back.red(), c.green() - back.green(), c.blue() - back.blue()};
        const double t = double(e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        double off = 0;
        for (int i = 0; i < 3; ++i) off += std::abs(e[i] - t * d[i]);
        return t > 0.45 && off < 60;
    }
    // Whether the plane shows the colour within a pixel of the state.
    bool PlaneShows(double angle, double velocity, const QColor& color) const {
        const QPointF p = Phase->Plane().PixelOf(angle, velocity);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Like(Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()) + dy), color)) return true;
        return false;
    }
    bool StripShows(const Lab::StripChart& strip, int time, double value, const QColor& color) const {
        for (int d = -1; d <= 1; ++d)
            if (Like(strip.ColorAt(time, int(std::lround(value)) + d), color)) return true;
        return false;
    }
    // The damped oscillator without modulation (u = 1) over a time, in closed form.
    GorvelTest::Exact Free(double angle, double velocity, double time) const {
        GorvelTest::Exact e{.Phi = angle, .V = velocity};
        e.Run(P.M.StiffnessCoef(), P.M.DampingCoef(), time);
        return e;
    }
};

TEST_F(LintumPhase, TheTrajectoryAndThePeriodEndMarksFollowTheExactMotion) {
    NewInputs("0.5", "0", "15", true, "20");
    const Lintum::Model& m = P.M;
    EXPECT_EQ(Phase->PeriodsShown(), 12);
    const int rows = Phase->RowsPerPeriod();
    ASSERT_GE(rows, 4);
    GorvelTest::Exact e{.Phi = m.Motion().Angle, .V = m.Motion().AngVelocity};
    for (int tick = 1; tick <= rows / 2; ++tick) {
        e = Free(e.Phi, e.V, 2 * Core::TwoPi / rows);
        Ticks(1);
        ASSERT_NEAR(m.Motion().Angle, e.Phi, 1e-7) << tick;
        ASSERT_NEAR(m.Motion().AngVelocity, e.V, 1e-7) << tick;
        if (tick < rows / 2) {
            EXPECT_TRUE(PlaneShows(e.Phi, e.V, Slot(&Core::Palette::PhaseColor))) << tick;
        }
    }
    // The period's end: a ring of radius 3 with a point in the middle, the read-out and the record.
    EXPECT_EQ(m.Motion().PeriodCount, 1);
    EXPECT_EQ(PlaneAt(e.Phi, e.V), Slot(&Core::Palette::PoincareColor));
    EXPECT_TRUE(Like(PlaneAt(e.Phi, e.V, 3), Slot(&Core::Palette::AngleColor)));
    EXPECT_EQ(Text("Label_Poinc_Angle"), Core::Format(e.Phi * Core::DegPerRad, "##0.0#"));
    EXPECT_EQ(Text("Label_Poinc_Vel"), Core::Format(e.V * m.ExcitationFrequency(), "#0.0##"));
    EXPECT_NEAR(m.Poincare().At(0, 1), e.Phi, 1e-6);
    EXPECT_NEAR(m.Poincare().At(1, 1), e.V, 1e-6);
}

TEST_F(LintumPhase, TheStripsShowTheWeightsPositionAndVelocity) {
    OpenPhase();
    // On the strips' design room, where the rotor's trace lies clear of the weights' in these first rows.
    Phase->SetStripArea(Toolkit::Px(Lintum::PhaseSpec().VelocityStripTwips),
                        Toolkit::Px(Lintum::PhaseSpec().AngleStripTwips));
    const Lintum::Model& m = P.M;
    const int rows = Phase->RowsPerPeriod();
    const int half = Phase->AngleStrip().HalfHeight();
    const QColor hub = Slot(&Core::Palette::HubColor);
    for (int tick = 1; tick <= rows / 4; ++tick) {
        Ticks(1);
        const double tau = Core::TwoPi * 2 * tick / rows;
        const int row = 2 * tick, column = 3 * tick;
        EXPECT_TRUE(StripShows(Phase->AngleStrip(), row, m.Depth() * std::sin(tau) * half, hub)) << tick;
        EXPECT_TRUE(StripShows(Phase->VelocityStrip(), column, m.Depth() * std::cos(tau) * half, hub)) << tick;
    }
}

TEST_F(LintumPhase, TheHistoryShowsEveryRecordedPeriodEndWhenThePlaneIsDrawnAnew) {
    P.S.Options.ShowHistory = true;
    P.S.Options.SpeedValue = 2;
    OpenPhase();
    const Lintum::Model& m = P.M;
    Ticks(3 * Phase->RowsPerPeriod() / 2);
    ASSERT_EQ(m.Poincare().Top, 3);
    Click("Command_Erase");
    if (Phase->SystRunning()) Click("Command_Go");
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(PlaneAt(m.Poincare().At(0, i), m.Poincare().At(1, i)), Slot(&Core::Palette::PoincareColor)) << i;
        EXPECT_TRUE(Like(PlaneAt(m.Poincare().At(0, i), m.Poincare().At(1, i), 2), Slot(&Core::Palette::HubColor)))
            << i;
    }
}

TEST_F(LintumPhase, APeriodIsExactlyOnePeriodAfterEraseOrRestartInMidPeriod) {
    NewInputs("0.5", "0", "15", true, "20");
    P.S.Options.AfterFullMode = Core::AfterFull::Pause;
    const Lintum::Model& m = P.M;
    const int rows = Phase->RowsPerPeriod();
    for (const char* command : {"Command_Erase", "Command_Rest"}) {
        Ticks(rows / 4 + 1);
        ASSERT_NE(m.Motion().FrameCount, 0);
        Click(command);
        FinishGlide();
        if (Phase->SystRunning()) Click("Command_Go");
        EXPECT_EQ(m.Motion().FrameCount, 0) << command;
        EXPECT_EQ(Phase->PositionInCycle(), 0) << command;
        const std::int64_t start = m.Motion().PeriodCount;
        const GorvelTest::Exact e = Free(m.Motion().Angle, m.Motion().AngVelocity, Core::TwoPi);
        Ticks(rows / 2 - 1);
        EXPECT_EQ(m.Motion().PeriodCount, start) << command;
        Ticks(1);
        EXPECT_EQ(m.Motion().PeriodCount, start + 1) << command;
        EXPECT_NEAR(m.Motion().SavedAngle, e.Phi, 1e-7) << command;
        EXPECT_NEAR(m.Motion().SavedAngVelocity, e.V, 1e-7) << command;
    }
}

TEST_F(LintumPhase, ASteadyRegimeEnablesTheSpectrumAndKeepsItThroughRestart) {
    struct Case {
        const char* Name;
        const char* Period;
        const char* Depth;
        const char* Quality;
        bool Friction;
        int Periods;
        bool Steady;
    };
    // A free motion in step with the modulation repeats, also with the opposite sign after half a natural period; a
    // damped one dies away; one out of step, or growing in parametric resonance, does not settle.
    for (const Case& c :
         {Case{"free, in step", "1", "0", "15", false, 1, true},
          Case{"free, opposite sign", "0.5", "0", "15", false, 1, true},
          Case{"free, out of step", "0.63", "0", "15", false, 8, false}, Case{"damped", "1", "25", "1", true, 40, true},
          Case{"parametric resonance", "0.5", "25", "15", true, 6, false}}) {
        NewInputs(c.Period, c.Depth, c.Quality, c.Friction, "20");
        ASSERT_FALSE(SpectrumEnabled()) << c.Name;
        const std::int64_t end = P.M.Motion().PeriodCount + c.Periods;
        while (P.M.Motion().PeriodCount < end && !P.M.Broken()) Ticks(1);
        EXPECT_EQ(P.M.SteadyReached(), c.Steady) << c.Name;
        EXPECT_EQ(SpectrumEnabled(), c.Steady) << c.Name;
    }
    NewInputs("1", "0", "15", false, "20");
    Ticks(Phase->RowsPerPeriod() / 2);
    ASSERT_TRUE(SpectrumEnabled());
    Click("Command_Rest");
    EXPECT_TRUE(P.M.SteadyReached());
    Leave();
    Reopen();
    EXPECT_TRUE(SpectrumEnabled());
}

TEST_F(LintumPhase, ANewModelGetsItsTimeScaleFromThePeriod) {
    struct Case {
        const char* Period;
        int Periods;
    };
    for (const Case& c : {Case{"0.5", 12}, Case{"1", 6}, Case{"0.1", 52}, Case{"10", 2}}) {
        Set(c.Period, "25", "15", true, "20", "0");
        EXPECT_EQ(Lintum::Phase::TimeScaleFor(P.M), c.Periods) << c.Period;
    }
    NewInputs("0.1", "25", "15", true, "20");
    EXPECT_EQ(Phase->PeriodsShown(), 52);
    EXPECT_EQ(Phase->RowsPerPeriod() * 52, Phase->AngleStrip().Length());
}

} // namespace
