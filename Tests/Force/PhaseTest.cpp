// The driven oscillator's phase trajectory: sections and their read-outs against the closed-form motion, the drawn
// steady ellipse, a whole period after Erase in mid-cycle, and the steady start chosen in the Options.
#include "Force/Phase.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Sizes.h"
#include "Force/Program.h"
#include "Tests/Force/DrivenOscillator.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QScrollBar>

#include <cmath>

namespace {

struct ForcePhase : LabTest::ViewHarness<Force::Program> {
    Force::Phase* Phase = nullptr;

    void OpenPhase() {
        OpenView("Command_Phase", Lab::Win::Phase);
        Phase = dynamic_cast<Force::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
        FinishGlide();
    }
    void Example(const char* name) {
        Boxes.Answer(Core::BoxAnswer::Ok);
        Phase->Action(name)->trigger();
        if (Phase->SystRunning()) Click("Command_Go"); // the example starts at once
        FinishGlide();
    }
    // A Step is a whole cycle of the drawing: two angle rows.
    void Periods(int n) {
        for (int i = 0; i < n * Phase->RowsPerPeriod() / 2; ++i) Phase->StepOnce();
    }
    // Within the blending of a smoothed line's edge.
    static bool Close(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 120;
    }
    bool Near(QPointF p, const QColor& color) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Close(Phase->Plane().ColorAt(int(p.x()) + dx, int(p.y()) + dy), color)) return true;
        return false;
    }
};

TEST_F(ForcePhase, SectionsAndReadOutsFollowTheDrivenMotion) {
    ShowTitle();
    OpenPhase();
    Example("Mnu_Near_Poinc");
    EXPECT_EQ(Phase->PeriodsShown(), 8);
    EXPECT_EQ(Text("Label_Poinc1"), "Angle");
    const ForceTest::DrivenOscillator exact(0.8, 25 * Core::RadPerDeg, 30);
    for (int period = 1; period <= 3; ++period) {
        Periods(1);
        const double t = Core::TwoPi * period;
        EXPECT_EQ(P.M.Motion().PeriodCount, period);
        EXPECT_NEAR(P.M.Motion().Angle, exact.Angle(t), 1e-6);
        EXPECT_NEAR(P.M.Motion().AngVelocity, exact.Velocity(t), 1e-5);
        EXPECT_EQ(Text("Label_Poinc_Angle"), Core::Format(exact.Angle(t) * Core::DegPerRad, "###"));
        EXPECT_EQ(Text("Label_Poinc_Vel"), Core::Format(exact.Velocity(t) * 0.8, "#0.0#"));
    }
}

// Far above resonance the steady section lies a hundredth of a degree off zero: its read-out still shows that value,
// not a blank.
TEST_F(ForcePhase, ASectionUnderHalfADegreeReadsItsFirstSignificantDigit) {
    ShowTitle();
    OpenPhase();
    Example("Mnu_High_Poinc");
    P.M.SetStartSteady(true);
    Phase->Action("Mnu_Plots")->trigger();
    FinishGlide();
    auto* plots = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Plots));
    ASSERT_NE(plots, nullptr);
    P.Windows.Tell(Core::FormCode::Op);
    plots->Action("Mnu_Phase")->trigger();
    Settle();
    FinishGlide();
    const double section = P.M.SteadyAngleAt(0) * Core::DegPerRad;
    ASSERT_LT(std::fabs(section), 0.05);
    ASSERT_GT(std::fabs(section), 0.001);
    Periods(2);
    const std::string shown = Text("Label_Poinc_Angle");
    const std::optional<double> read = Core::ReadNumber(shown);
    ASSERT_TRUE(read.has_value()) << shown;
    EXPECT_NEAR(*read, section, 0.5 * std::fabs(section)) << shown;
    EXPECT_EQ(Text("Label_Poinc_Vel"),
              Core::Format(P.M.Motion().AngVelocity * P.M.Values().ExcitationFrequency, "#0.0#"));
}

TEST_F(ForcePhase, TheSteadyEllipseIsDrawnWithTheAmplitudeOfTheModel) {
    ShowTitle();
    OpenPhase();
    Example("Mnu_Res_Rest");
    const QColor blue(0, 0, 255);
    const double a = P.M.Values().SteadyAmplitude;
    ASSERT_GT(a, 0);
    int found = 0;
    for (double s : {0.4, 1.3, 2.0, 3.5, 5.0})
        found += Near(Phase->Plane().PixelOf(a * std::cos(s), -a * std::sin(s)), blue);
    EXPECT_EQ(found, 5);
}

TEST_F(ForcePhase, AfterEraseInMidCycleAPeriodIsExactlyOnePeriod) {
    ShowTitle();
    OpenPhase();
    Example("Mnu_Low_Freq");
    Periods(1);
    P.S.Options.AfterFullMode = Core::AfterFull::Pause;
    // Halfway into the next period, Erase goes back to its start.
    for (int i = 0; i < Phase->RowsPerPeriod() / 4; ++i) Phase->StepOnce();
    ASSERT_EQ(P.M.Motion().PeriodCount, 1);
    Phase->Erase();
    if (Phase->SystRunning()) Click("Command_Go");
    FinishGlide();
    EXPECT_EQ(Phase->PositionInCycle(), 0);
    const ForceTest::DrivenOscillator exact(0.25, 45 * Core::RadPerDeg, 30);
    Periods(1);
    EXPECT_EQ(P.M.Motion().PeriodCount, 2);
    EXPECT_EQ(P.M.Motion().FrameCount, 0);
    EXPECT_NEAR(P.M.Motion().Angle, exact.Angle(2 * Core::TwoPi), 1e-6);
}

// Returning from the Options with the steady start resumes on the steady state, not on the transient.
TEST_F(ForcePhase, TheSteadyStartChosenInTheOptionsResumesOnTheSteadyState) {
    ShowTitle();
    OpenPhase();
    Example("Mnu_Near_Below");
    Periods(2);
    P.M.SetStartSteady(true);
    Phase->Action("Mnu_Plots")->trigger();
    FinishGlide();
    auto* plots = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Plots));
    ASSERT_NE(plots, nullptr);
    P.Windows.Tell(Core::FormCode::Op);
    plots->Action("Mnu_Phase")->trigger();
    Settle();
    FinishGlide();
    EXPECT_NEAR(P.M.Motion().Angle, P.M.SteadyAngleAt(0), 1e-9);
    EXPECT_NEAR(P.M.Motion().AngVelocity, P.M.SteadyVelocityAt(0), 1e-9);
    Periods(1);
    EXPECT_NEAR(P.M.Motion().Angle, P.M.SteadyAngleAt(0), 1e-5);
}

struct TimeScaleRow {
    double R;
    int AtLoad, AfterSettings;
};

// The phase view labels its scales as the time plots do but in two corners: a custom velocity below 10 ("#.0"),
// and the velocity of a swing under the 0.01-degree floor (".0##"). The floor holds only for such a swing.
TEST_F(ForcePhase, ItsScaleLabelsDifferFromTheTimePlotsOnlyInTwoCorners) {
    struct Case {
        const char* Frequency;
        const char* RodDeg;
        const char* AngleDeg;
        double CustomVelocity; // 0: automatic scales
        const char* PlotsVelocity;
        const char* PhaseVelocity;
        const char* AngleTop;
    };
    const Case cases[] = {
        {" 1.0", " 15.0", " 0.0", 0.5, "0.5", ".5", "90"},
        {" 1.0", " 15.0", " 0.0", 5, "5.0", "5.0", "90"},
        {" 1.0", " 15.0", " 0.0", 20, "20", "20", "90"},
        {" 10.0", " 0.0", " 0.0", 0, "0.002", ".002", ".01"},  // at rest: 0.01 degree per drive phase at r = 10
        {" 30.0", " 0.0", " 0.2", 0, "0.003", "0.003", "0.2"}, // over the floor the velocity keeps its own scale
    };
    for (const Case& c : cases) {
        P.S.ExcitationFrequencyText = c.Frequency;
        P.S.RodAmplitudeText = c.RodDeg;
        P.S.InitAngleText = c.AngleDeg;
        P.S.FrictionOn = true;
        P.M.Apply(P.S);
        P.S.Options.AutoScale = c.CustomVelocity == 0;
        P.S.Options.CustomMaxAngle = float(90 * Core::RadPerDeg);
        P.S.Options.CustomMaxAngVelocity = float(c.CustomVelocity);
        const Lab::PlotScales plots = Force::DrivenScales(P.C, 8, Force::PlotsScaleRules);
        const Lab::PlotScales phase = Force::DrivenScales(P.C, 8, Force::PhaseScaleRules);
        EXPECT_EQ(plots.Velocity.Top, c.PlotsVelocity) << c.Frequency << c.AngleDeg << c.CustomVelocity;
        EXPECT_EQ(phase.Velocity.Top, c.PhaseVelocity) << c.Frequency << c.AngleDeg << c.CustomVelocity;
        EXPECT_EQ(phase.Velocity.Bottom, std::string("-") + c.PhaseVelocity);
        EXPECT_EQ(phase.Angle.Top, c.AngleTop);
        EXPECT_EQ(phase.Angle.Top, plots.Angle.Top);
        EXPECT_EQ(phase.Velocity.Maximum, plots.Velocity.Maximum);
    }
    // The last case: a fast drive's small swing, whose velocity lies under the floor but is not raised to it.
    EXPECT_LT(P.M.Ahead().AngVelocity, float(0.01 * Core::RadPerDeg));
    EXPECT_DOUBLE_EQ(Force::DrivenScales(P.C, 8).Velocity.Maximum, double(P.M.Ahead().AngVelocity));
}

// With the decomposition on, the two views let different curves claim the charts: at the break the phase view always
// takes the steady scales where the time plots give way to a larger natural part; at the start the phase view's
// steady amplitude takes both scales once it outgrows the look-ahead's angle, and the look-ahead keeps its banded
// labels. The parts' maxima are set by hand where a real run cannot make that rule the one that decides.
TEST_F(ForcePhase, WithDecompositionItsScalesFollowTheirOwnClaims) {
    enum class Max { Run, Steady, Natural };
    struct Case {
        const char *Name, *Frequency, *RodDeg, *Quality;                            // Quality nullptr: no friction
        double SteadyTimesRun, NaturalAngleTimesSteady, NaturalVelocityTimesSteady; // 0: as the model has them
        Max PlotsAngle, PlotsVelocity, PhaseAngle, PhaseVelocity;
    };
    const Case cases[] = {
        {"break, natural larger", " 0.9", " 50.0", nullptr, 0, 2, 2, Max::Natural, Max::Natural, Max::Steady,
         Max::Steady},
        {"break, steady larger", " 0.9", " 50.0", nullptr, 0, 0.5, 0.5, Max::Steady, Max::Steady, Max::Steady,
         Max::Steady},
        {"start, steady over the run's angle", " 0.8", " 2.0", " 30.0", 1.5, 0.1, 10, Max::Steady, Max::Natural,
         Max::Steady, Max::Steady},
        {"start, the run largest", " 0.8", " 2.0", " 30.0", 0.5, 0.1, 0.1, Max::Run, Max::Run, Max::Run, Max::Run},
    };
    for (const Case& c : cases) {
        P.S.ExcitationFrequencyText = c.Frequency;
        P.S.RodAmplitudeText = c.RodDeg;
        P.S.InitAngleText = " 0.0";
        P.S.InitVelocityText = " 0.0";
        P.S.FrictionOn = c.Quality != nullptr;
        if (c.Quality) P.S.QualityText = c.Quality;
        P.M.Apply(P.S);
        P.S.Options.AutoScale = true;
        P.M.SetStartSteady(false);
        P.M.SetDecompose(true);
        // The look-ahead's maxima, then the parts' as the case sets them.
        Force::ScaleInputs in = Force::ScaleInputsOf(P.C, 8);
        in.PeriodCount = 0;
        if (c.SteadyTimesRun > 0) in.Steady = c.SteadyTimesRun * in.AheadAngle;
        if (c.NaturalAngleTimesSteady > 0) in.NaturalAngle = float(c.NaturalAngleTimesSteady * in.Steady);
        if (c.NaturalVelocityTimesSteady > 0) in.NaturalVelocity = float(c.NaturalVelocityTimesSteady * in.Steady);
        auto angle = [&](Max m) {
            const double values[] = {in.AheadAngle, in.Steady, in.NaturalAngle};
            return values[int(m)];
        };
        auto velocity = [&](Max m) {
            const double values[] = {in.AheadVelocity, in.Steady, in.NaturalVelocity};
            return values[int(m)];
        };
        const Lab::PlotScales plots = Force::DrivenScales(in, Force::PlotsScaleRules);
        const Lab::PlotScales phase = Force::DrivenScales(in, Force::PhaseScaleRules);
        EXPECT_DOUBLE_EQ(plots.Angle.Maximum, angle(c.PlotsAngle)) << c.Name;
        EXPECT_DOUBLE_EQ(plots.Velocity.Maximum, velocity(c.PlotsVelocity)) << c.Name;
        EXPECT_DOUBLE_EQ(phase.Angle.Maximum, angle(c.PhaseAngle)) << c.Name;
        EXPECT_DOUBLE_EQ(phase.Velocity.Maximum, velocity(c.PhaseVelocity)) << c.Name;
        // The velocity labels show natural-frequency units in both views, the steady ones too.
        EXPECT_EQ(phase.Velocity.Top, Core::Format(velocity(c.PhaseVelocity) * P.M.Values().ExcitationFrequency, "0.0"))
            << c.Name;
    }
    // The last case: a swing of a few degrees that the look-ahead alone scales. The time plots label it in whole
    // degrees at the start, the phase view in its bands.
    Force::ScaleInputs in = Force::ScaleInputsOf(P.C, 8);
    const Lab::PlotScales plots = Force::DrivenScales(in, Force::PlotsScaleRules);
    const Lab::PlotScales phase = Force::DrivenScales(in, Force::PhaseScaleRules);
    ASSERT_GT(in.AheadDeg, 1);
    ASSERT_LT(in.AheadDeg, 10);
    EXPECT_EQ(plots.Angle.Top, Core::Format(in.AheadDeg, "###"));
    EXPECT_EQ(phase.Angle.Top, Core::Format(in.AheadDeg, "#.0"));
    // After the start both views give way only to the steady part.
    in.PeriodCount = 3;
    in.Steady = 2 * in.AheadAngle;
    for (const Force::ScaleRules* rules : {&Force::PlotsScaleRules, &Force::PhaseScaleRules}) {
        const Lab::PlotScales after = Force::DrivenScales(in, *rules);
        EXPECT_DOUBLE_EQ(after.Angle.Maximum, in.Steady);
        EXPECT_DOUBLE_EQ(after.Velocity.Maximum, in.Steady);
    }
}

TEST_F(ForcePhase, TheTimeScaleFollowsTheDriveFrequency) {
    for (const TimeScaleRow& row : std::initializer_list<TimeScaleRow>{
             {0.25, 1, 2}, {1, 8, 8}, {3, 12, 12}, {6, 20, 12}, {30, 20, 60}, {0.1, 1, 2}}) {
        SCOPED_TRACE(row.R);
        EXPECT_EQ(Force::Phase::TimeScaleAtLoad(row.R), row.AtLoad);
        EXPECT_EQ(Force::Phase::TimeScaleFor(row.R), row.AfterSettings);
    }
}

} // namespace

// The legend stands only beside the decomposed strips, its steady line over its natural one in their colours.
TEST_F(ForcePhase, TheLegendNamesTheDecomposedPartsOnlyWithTheDecomposition) {
    ShowTitle();
    OpenPhase();
    auto* legend = Phase->findChild<QWidget*>("Frame_Legend");
    ASSERT_NE(legend, nullptr);
    for (auto [item, decomposed] : {std::pair{"Mnu_Res_Decomp", true}, std::pair{"Mnu_Res_Rest", false}}) {
        Example(item);
        EXPECT_EQ(legend->isVisibleTo(Phase), decomposed) << item;
    }
    EXPECT_EQ(Text("Label_Legend2"), "Steady");
    EXPECT_EQ(Text("Label_Legend1"), "Natural");
    auto* picture = Phase->findChild<Toolkit::Picture*>("Pic_Legend");
    ASSERT_NE(picture, nullptr);
    const int w = picture->width(), h = picture->height();
    auto line = [&](int x, int y, Core::Color color) {
        return Close(picture->PixelAt(x, y), Toolkit::Bgr(color)) ||
               Close(picture->PixelAt(x, y + 1), Toolkit::Bgr(color));
    };
    EXPECT_TRUE(line(w / 2, h / 3, P.S.Colors.SteadyColor));
    EXPECT_TRUE(line(w / 2, 2 * h / 3, P.S.Colors.NaturalColor));
    EXPECT_FALSE(line(w / 2, h / 2, P.S.Colors.SteadyColor));
    EXPECT_EQ(picture->PixelAt(2, h / 3), Toolkit::Bgr(P.S.Colors.PlotBackColor));
}

// In the window's least size the strips have their design lengths, whatever room the layout leaves them, so a period
// takes the rows its design gives it; dragging the window larger pauses the view and gives the strips what it adds
// from the last whole period; a window made smaller than its least size is held there, and a second Zoom brings it
// back to that size.
TEST_F(ForcePhase, ResizingGivesTheStripsTheRoomOfTheWindow) {
    ShowTitle();
    OpenPhase();
    Settle();
    const QSize least = Phase->minimumSize();
    EXPECT_EQ(Phase->size(), least);
    const int width = Phase->StripAreaWidth(), height = Phase->StripAreaHeight();
    EXPECT_EQ(width, Toolkit::Px(Force::PhaseSpec().VelocityStripTwips));
    EXPECT_EQ(height, Toolkit::Px(Force::PhaseSpec().AngleStripTwips));
    const int rows = Phase->RowsPerPeriod();
    Click("Command_Go");
    RunUntil([&] { return P.M.Motion().PeriodCount >= 1 && P.M.Motion().FrameCount > 0; });
    ASSERT_TRUE(Phase->SystRunning());

    Phase->resize(least.width() + 240, least.height() + 160);
    Settle();
    EXPECT_FALSE(Phase->SystRunning());
    EXPECT_EQ(Phase->StripAreaWidth(), width + 240);
    EXPECT_EQ(Phase->StripAreaHeight(), height + 160);
    EXPECT_GT(Phase->RowsPerPeriod(), rows);
    EXPECT_EQ(P.M.Values().Timing.FramesPerPeriod, Phase->RowsPerPeriod());
    EXPECT_EQ(Phase->PositionInCycle(), 0);
    EXPECT_EQ(Phase->VelocityStrip().At(), 0);
    EXPECT_EQ(P.M.Motion().Angle, P.M.Motion().SavedAngle);
    EXPECT_LE(Phase->sizeHint().width(), Phase->width()) << "the strips fit the window";
    EXPECT_LE(Phase->sizeHint().height(), Phase->height());

    Phase->resize(least.width() - 200, least.height() - 200);
    Settle();
    EXPECT_EQ(Phase->size(), least);
    EXPECT_EQ(Phase->StripAreaWidth(), width);
    EXPECT_EQ(Phase->RowsPerPeriod(), rows);

    Phase->Action("Mnu_Zoom")->trigger();
    Settle();
    EXPECT_TRUE(Phase->Zoomed());
    Phase->Action("Mnu_Zoom")->trigger();
    Settle();
    EXPECT_FALSE(Phase->Zoomed());
    EXPECT_EQ(Phase->size(), least);
    EXPECT_EQ(Phase->StripAreaWidth(), width);
}

// A timer event runs two whole cycles of the drawing (four angle rows), one at the speed's middle setting.
TEST_F(ForcePhase, ATimerEventRunsTwoCyclesExceptAtTheMiddleSpeed) {
    ShowTitle();
    OpenPhase();
    auto* bar = Phase->findChild<QScrollBar*>(Force::PhaseSpec().View.Layout.SpeedBar);
    ASSERT_NE(bar, nullptr);
    for (auto [speed, rows] : {std::pair{-5, 4}, std::pair{-1, 4}, std::pair{0, 2}}) {
        bar->setValue(speed);
        if (P.S.Options.SpeedValue != speed) bar->setValue(-speed);
        ASSERT_EQ(P.S.Options.SpeedValue, speed);
        Click("Command_Go");
        ASSERT_TRUE(RunUntil([&] { return Phase->AngleStrip().At() > 0; })) << speed;
        // From one timer event to the next.
        const int before = Phase->AngleStrip().At();
        ASSERT_TRUE(RunUntil([&] { return Phase->AngleStrip().At() != before; }, 200)) << speed;
        EXPECT_EQ(Phase->AngleStrip().At() - before, rows) << speed;
        Click("Command_Go");
    }
}
