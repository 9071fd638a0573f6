// The square-wave oscillator's phase trajectory: the rod's jumps and a whole period after Erase in mid-cycle, the
// section read-outs, and the time scale from the drive.
#include "Square/Phase.h"
#include "Common/Core/NumberPattern.h"
#include "Square/HLP.h"
#include "Square/Plots.h"
#include "Square/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QMenu>

#include <string>

namespace {

struct SquarePhase : LabTest::ViewHarness<Square::Program> {
    Square::Phase* Phase = nullptr;

    void OpenPhase() {
        OpenView("Command_Phase", Lab::Win::Phase);
        Phase = dynamic_cast<Square::Phase*>(Syst);
        ASSERT_NE(Phase, nullptr);
        FinishGlide();
    }
    // A Step is three ticks, one angle row.
    void Rows(int n) {
        for (int i = 0; i < n; ++i) Phase->StepOnce();
    }
};

// The Step button runs three ticks, the context menu's Step one: three of these reach where one press does.
TEST_F(SquarePhase, TheStepButtonRunsThreeTicksAndTheContextStepOne) {
    OpenPhase();
    QAction* step = nullptr;
    for (QAction* a : Syst->ContextMenu()->actions())
        if (a->text() == "Step") step = a;
    ASSERT_NE(step, nullptr);
    step->trigger();
    const double one = P.M.Motion().Angle;
    step->trigger();
    step->trigger();
    const double three = P.M.Motion().Angle;
    Click("Command_Rest");
    Click("Command_Step");
    EXPECT_EQ(P.M.Motion().Angle, three);
    EXPECT_NE(P.M.Motion().Angle, one);
}

// An animation break leaves Go disabled under its own caption, which stands already while the warning is open.
TEST_F(SquarePhase, AnAnimationBreakLeavesGoDisabledAsPusk) {
    P.S.ExcitationPeriodText = " 1.0";
    P.S.RodAmplitudeText = " 25.0";
    P.S.FrictionOn = false;
    P.M.Apply(P.S);
    OpenPhase();
    std::string underTheWarning;
    Boxes.WhileOpen = [&] { underTheWarning = Caption("Command_Go"); };
    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return !Boxes.Shown.empty(); }, 2000000));
    EXPECT_EQ(Boxes.Shown.back().Text, Square::WarnBroken().Text);
    EXPECT_EQ(underTheWarning, "\u041f\u0443\u0441\u043a");
    EXPECT_EQ(Caption("Command_Go"), "\u041f\u0443\u0441\u043a");
    EXPECT_FALSE(Syst->Button("Command_Go")->isEnabled());
}

// Erase in mid-cycle goes back to the period start with the rod at +; the next jump comes after exactly half a period.
TEST_F(SquarePhase, AfterEraseInMidCycleTheRodJumpsAndThePeriodEndsOnTime) {
    ShowTitle();
    OpenPhase();
    Boxes.Answer(Core::BoxAnswer::Ok);
    Phase->Action("Mnu_Tr_Resonance")->trigger();
    FinishGlide();
    P.S.Options.AfterFullMode = Core::AfterFull::Pause;
    P.S.Options.ShowPoincare = true;
    const int rows = Phase->RowsPerPeriod();
    ASSERT_EQ(rows % 2, 0);
    Rows(rows + 1);
    Click("Command_Go");
    RunUntil([&] { return Phase->PositionInCycle() % 3 != 0; });
    Click("Command_Go");
    ASSERT_NE(Phase->PositionInCycle() % 3, 0);
    Phase->Erase();
    if (Phase->SystRunning()) Click("Command_Go");
    FinishGlide();
    EXPECT_EQ(Phase->PositionInCycle(), 0);
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    Rows(rows / 2 - 1);
    EXPECT_EQ(P.M.Values().RodAngle, P.M.Values().RodAmplitude);
    Rows(1);
    EXPECT_EQ(P.M.Values().RodAngle, -P.M.Values().RodAmplitude);
    Rows(rows / 2);
    EXPECT_EQ(P.M.Motion().PeriodCount, 2);
    EXPECT_EQ(P.M.Motion().FrameCount, 0);
    EXPECT_EQ(Text("Label_Poinc_Angle"), Core::Format(P.M.Motion().Angle * Core::DegPerRad, "###"));
    EXPECT_EQ(Text("Label_Poinc_Vel"),
              Core::Format(P.M.Motion().AngVelocity * P.M.Values().ExcitationFrequency, "#0.0#"));
    EXPECT_FLOAT_EQ(P.M.Sections().At(0, 2), float(P.M.Motion().Angle));
}

TEST_F(SquarePhase, TheTimeScaleFollowsTheDrive) {
    for (auto [f, n] : {std::pair{1.0, 6}, {2.0, 6}, {1 / 3.0, 3}, {0.1, 1}}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Square::Phase::TimeScaleFor(f), n);
    }
}

// The phase view scales as the time plots do but in five places: a custom velocity is labelled by its own size, an
// angle under a degree with one decimal, a look-ahead under a tenth of a degree on that fixed scale, the parts are
// compared from the first period on, and at the break a large steady part takes both scales.
TEST_F(SquarePhase, ItsScalesDifferFromTheTimePlotsWhereItsRulesSay) {
    auto model = [&](const char* period, const char* rod, const char* quality, const char* angle) {
        P.S.ExcitationPeriodText = period;
        P.S.RodAmplitudeText = rod;
        P.S.FrictionOn = quality != nullptr;
        if (quality) P.S.QualityText = quality;
        P.S.InitAngleText = angle;
        P.S.InitVelocityText = " 0.0";
        P.M.Apply(P.S);
        P.M.SetStartSteady(false);
        P.M.SetDecompose(false);
    };
    // The scales of both views from the look-ahead's maxima and the parts' as a case sets them.
    Square::ScaleInputs in;
    auto look = [&] { in = Square::ScaleInputsOf(P.C, 6); };
    auto both = [&] {
        const Lab::PlotScales plots = Square::SquareScales(in, Square::PlotsScaleRules);
        return std::pair{plots, Square::SquareScales(in, Square::PhaseScaleRules)};
    };
    const double tenth = 0.1 * Core::RadPerDeg;

    // A custom 5 at T/T0 = 0.25: the plots compare 5 x T0/T with 10.
    model(" 0.25", " 10.0", " 30.0", " 0.0");
    P.S.Options.AutoScale = false;
    P.S.Options.CustomMaxAngle = 0.5f;
    P.S.Options.CustomMaxAngVelocity = 5;
    look();
    auto [plots, phase] = both();
    EXPECT_EQ(plots.Velocity.Top, "5");
    EXPECT_EQ(phase.Velocity.Top, "5.0");
    EXPECT_EQ(phase.Velocity.Bottom, "-5.0");
    P.S.Options.AutoScale = true;

    struct Swing {
        const char* AngleDeg;
        bool Fixed; // on the phase view's fixed tenth of a degree
    };
    for (const Swing& c : {Swing{" 0.05", true}, Swing{" 0.27", false}}) {
        model(" 3.0", " 0.0", " 30.0", c.AngleDeg);
        look();
        std::tie(plots, phase) = both();
        const float deg = P.M.Ahead().AngleDeg;
        EXPECT_DOUBLE_EQ(plots.Angle.Maximum, double(P.M.Ahead().Angle)) << c.AngleDeg;
        EXPECT_EQ(plots.Angle.Top, Core::Format(deg, "0.0#")) << c.AngleDeg;
        if (c.Fixed) {
            EXPECT_DOUBLE_EQ(phase.Angle.Maximum, tenth);
            EXPECT_EQ(phase.Angle.Top, "0.1");
            EXPECT_GE(phase.Velocity.Maximum, tenth);
            EXPECT_GE(phase.Velocity.Maximum, double(P.M.Ahead().AngVelocity));
            EXPECT_EQ(phase.Velocity.Top,
                      Lab::ScaleLabels(phase.Velocity.Maximum * P.M.Values().ExcitationFrequency, {}, ".0#").first);
        } else {
            EXPECT_DOUBLE_EQ(phase.Angle.Maximum, plots.Angle.Maximum);
            EXPECT_EQ(phase.Angle.Top, Core::Format(deg, "0.0"));
        }
    }

    // With the decomposition after one period the steady part competes in the phase view, not yet in the plots.
    model(" 1.3", " 25.0", " 30.0", " 90.0");
    look();
    in.Decompose = true;
    in.PeriodCount = 1;
    in.Steady = 2 * in.AheadAngle;
    in.NaturalAngle = 3 * in.AheadAngle;
    std::tie(plots, phase) = both();
    EXPECT_DOUBLE_EQ(plots.Angle.Maximum, in.NaturalAngle);
    EXPECT_DOUBLE_EQ(phase.Angle.Maximum, in.Steady);

    // The third harmonic at resonance without friction breaks; a steady part past the break angle, smaller than the
    // natural one in angle and larger in velocity, shares the plots' charts and takes both of the phase view's.
    model(" 3.0", " 25.0", nullptr, " 0.0");
    look();
    in.Decompose = true;
    ASSERT_GT(P.M.Ahead().Angle, float(Square::BreakLimit));
    in.Steady = 2 * in.BreakAngle;
    in.SteadyVelocity = 2 * in.BreakVelocity;
    in.NaturalAngle = 3 * in.BreakAngle;
    in.NaturalVelocity = in.BreakVelocity;
    std::tie(plots, phase) = both();
    EXPECT_DOUBLE_EQ(plots.Angle.Maximum, in.NaturalAngle);
    EXPECT_DOUBLE_EQ(plots.Velocity.Maximum, in.SteadyVelocity);
    EXPECT_DOUBLE_EQ(phase.Angle.Maximum, in.Steady);
    EXPECT_DOUBLE_EQ(phase.Velocity.Maximum, in.SteadyVelocity);
    EXPECT_EQ(phase.Angle.Top, Core::Format(in.Steady * Core::DegPerRad, "###"));
}

} // namespace
