#include "Dry/Phase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Dry/PanelRows.h"
#include "Dry/Plots.h"
#include "Dry/Syst.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace Dry {

namespace {

constexpr int SubframesPerSixth = 4;
// The least automatic scales.
constexpr Lab::FreeScaleFloors Floors{.FloorDeg = 0.01, .LeastVelocity = 0.001, .VelocityWithAngle = true};

const std::array<Lab::FreeExample, Phase::ExampleCount> Examples{{
    {"This example shows damping of free oscillations caused by dry friction.  The oscillator is excited by an "
     "initial displacement of the flywheel from the equilibrium position. ",
     10.0, "##0.0", 18.12, "##0.0", false, 145.0, "##0.0", 0.0, "0.0", 3},
    {"In this example the early stage of damping is caused mainly by viscous friction.  When the amplitude becomes "
     "small enough, dry friction becomes more essential and causes final halt. ",
     5.0, "#0.0", 10.0, "#0.0#", true, 135.0, "##0.0", 0.0, "#0.0", 6},
    {"This example shows how the flywheel of a critically damped oscillator moves to the nearest boundary of the "
     "dead zone after excitation by an initial push. ",
     15.0, "#0.0", 0.51, "#0.0#", true, 0.0, "##0.0", 6.5, "#0.0#", 2},
}};

Lab::SystSpec PhaseWindow() {
    // The window of the time plots, with the phase plane in place of the charts.
    Lab::SystSpec view = Lab::PhaseWindowOf(PlotsSpec().View);
    // The plots' rows, to six characters.
    Lab::ReplaceRule(view.Layout.Properties, Rows::DeadZone, Rows::PhaseDeadZone);
    Lab::ReplaceRule(view.Layout.Properties, Rows::Quality, Rows::PhaseQuality);
    Lab::ReplaceRule(view.Layout.Initial, Rows::Angle, Rows::PhaseAngle);
    Lab::ReplaceRule(view.Layout.Initial, Rows::Velocity, Rows::PhaseVelocity);
    view.Layout.Skip.DigitWarning = Lab::SkipRules{}.DigitWarning;
    view.Caption = "Phase Trajectory";
    view.WindowTwips = {12300, 9600};
    view.SettingsAtTwips = {7425, 420};
    view.Layout.PictureTwips = {3640, 3640};
    view.Layout.Figures = {.Left = false, .Right = false};
    view.Layout.Geometry.BarStartExtra = 1;
    view.Layout.Results = {{"Label_T", "Time:", Lab::TimeRow},
                           {"Label23", "Maximal Deflection:", Rows::MaxAngle},
                           {"Label21", "Maximal Velocity:", Rows::PhaseMaxVelocity}};
    view.Layout.Skip.RangeText = "Admissible values are from 2 to 200";
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                           {"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                           {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}};
    return view;
}

} // namespace

const Lab::PhaseSpec& PhaseSpec() {
    static const Lab::PhaseSpec spec{
        .View = PhaseWindow(),
        .PlaneTwips = {2535, 2295},
        .AngleStripTwips = 5180,
        .VelocityStripTwips = 7815,
        .RowsExtra = 5,
        .TimeScale = {.Minimum = 1,
                      .Maximum = 16,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 16",
                      .DigitWarning = "You ought to input a digit !"},
        .DefaultPeriods = 4,
        .SubframesPerSixth = SubframesPerSixth,
        .SixthsPerTick = 6,
        .StepTicks = 1,
        .TrajectoryEverySubframe = true,
        .Over = Lab::DrawOver::AsItIs,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
    };
    return spec;
}

Phase::Phase(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , PhaseView(windows, PhaseSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , DeadZone(S, M) {
    LayOutPhasePlots();
}

Core::BoxText Phase::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

void Phase::EndSkip() {
    PhaseView::EndSkip();
    ShowTurningAngles();
}

int Phase::TimeScaleFor(const Session& s, const Model& m) {
    return SweptTimeScale(s, m, {.Unlimited = 8, .QualityExtra = 1, .Least = 2, .Most = 12});
}

void Phase::SetSystTimeStep() {
    C.SetTimeStep(Rotor,
                  {.FramesPerPeriod = RowsPerPeriod(), .SubframesPerFrame = 3 * SubframesPerSixth, .PerNotch = 40});
}

Lab::PlotScales Phase::FitScales() {
    const Lab::FreeScaleMaxima max = C.FitScales(Floors);
    const double angle = max.Angle, velocity = max.Velocity;
    return {.Angle = Lab::Axis(angle, max.AngleDeg, {{1, "0.0#"}, {10, "0.0"}}, "###"),
            .Velocity = Lab::Axis(velocity, velocity, {{1, "#.00"}, {10, "0.0"}}, "###")};
}

void Phase::RestartPhaseCurves() {
    PhaseView::RestartPhaseCurves();
    DeadZone.MarkPlane(Plane(), Slot(&Core::Palette::AngleColor), CurveWidth() + 2);
}

void Phase::DrawPhaseRow() {
    if (DeadZone.SwingCentreShown())
        AngleStrip().Dot(DeadZone.SwingCentre() * Plane().PxPerRad(), Slot(&Core::Palette::HubColor));
    PhaseView::DrawPhaseRow();
}

void Phase::ShowSystProperties() {
    ShowPanel(*this, {S, M}, " No Viscous Friction");
    ShowCounters();
}

void Phase::ApplyExample(int index) {
    const Lab::FreeExample& e = Examples[size_t(index)];
    Pause();
    SetGoCaption("Go");
    const float shown = M.Motion().GlideStartAngle;
    C.LoadExample(e);
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    ResetSystMotion();
    Phys().NoteGlideStart(shown);
    DrawSystDial();
    LayOutPhasePlots();
    DrawPhaseAxes();
    SetGoCaption("Go");
    Button("Command_Go")->setFocus(Qt::OtherFocusReason);
}

} // namespace Dry
