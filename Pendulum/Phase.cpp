#include "Pendulum/Phase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Pendulum/PanelRows.h"
#include "Pendulum/Plots.h"
#include "Pendulum/Syst.h"
#include "Pendulum/WindowIds.h"

#include <array>
#include <cmath>

namespace Pendulum {

namespace {

constexpr int SubframesPerSixth = 8;
const QColor SeparatrixColor(255, 0, 0);

const std::array<Example, Phase::ExampleCount> Examples{{
    {"This example shows the plots and the phase diagram of free oscillations without friction, excited by a large "
     "initial displacement of the pendulum from the equilibrium position. ",
     18.12, "##0.0", false, 165, "##0.0", 0, "#0.0", false},
    {"Here you will see the plots and the phase diagram of the pendulum motion excited by a strong enough initial "
     "push from the equilibrium position. After several revolutions, the pendulum executes oscillations that "
     "gradually damp due to viscous friction. ",
     18.12, "#0.0#", true, 0, "##0.0", 2.655, "#0.0###", true},
    {"This example shows the motion of the pendulum without friction, when the energy imparted at initial excitation "
     "equals the potential energy of the inverted pendulum (the limiting motion along the separatrix that devides "
     "oscillations and rotations).",
     25, "##0.0", false, 0, "#0.0", 2, "#0.0", true},
}};

Lab::SystSpec PhaseWindow() {
    // The window of the time plots, with the phase plane and its strips in place of the charts.
    Lab::SystSpec view = Lab::PhaseWindowOf(PlotsSpec().View);
    view.Caption = " Phase Trajectory";
    view.Layout.ExitButton = "Command_Exit_Ph";
    view.WindowTwips = {12300, 9600};
    view.ResizeMinTwips = {12300, 9600};
    view.Layout.Results = {{"Label23", "Maximal Deflection:", Rows::MaxAngle},
                           {"Label2", "Maximal Velocity:", Rows::MaxVelocity},
                           {"Label_T", "Current time:", Lab::TimeRow},
                           {"Label_Rev", "Revolutions:", Rows::Revolutions},
                           {"Label8", "Oscillations:", Rows::Oscillations}},
    view.Layout.PictureTwips = {3660, 3680};
    view.Layout.Geometry.RotorDivisor = 2.75;
    view.Menus.Examples = {{.Items = {{"Mnu_Ex_Free", "&Oscillations without Friction"},
                                      {"Mnu_Ex_Damping", "&Damping by Viscous Friction"},
                                      {"Mnu_Ex_Critical", "&Limiting Motion along the Separatrix"}}}};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                           {"Mnu_Plots", "Plots of &Time Dependence", Win::Plots},
                           {"Mnu_Energy", "&Energy Transformations", Win::Energy},
                           {"Mnu_Portrait", "&Phase Portrait and T(E)", Win::Portrait},
                           {"Mnu_Spectrum", "Spectrum of &Oscillations", Win::Spectr}};
    return view;
}

} // namespace

const Lab::PhaseSpec& PhaseSpec() {
    static const Lab::PhaseSpec spec{
        .View = PhaseWindow(),
        .PlaneTwips = {2535, 2415},
        .AngleStripTwips = 5180,
        .VelocityStripTwips = 7815,
        .RowsExtra = 5,
        .TimeScale = {.Minimum = 1,
                      .Maximum = 16,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 16",
                      .DigitWarning = "You ought to input a digit !"},
        .DefaultPeriods = 10,
        .SubframesPerSixth = SubframesPerSixth,
        .SixthsPerTick = 2,
        .StepTicks = 1,
        .StepSixths = 3,
        .TrajectoryEverySubframe = true,
        .Over = Lab::DrawOver::AsItIs,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
    };
    return spec;
}

Phase::Phase(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
             Lab::Physics& physics)
    : PhaseView(windows, PhaseSpec(), physics)
    , S(session)
    , M(model)
    , C(control)
    , Panel(*this, session, model, control, Examples) {
    CaptionAnimationFrame(*this);
    WrapLabel(Find("Label21"), "periods of small "); // the unit of the Skip box
    TimeScale().Show(TimeScaleFor(M.Values()));
    LayOutPhasePlots();
}

void Phase::EndSkip() {
    Panel.SettleAfterSkip();
    PhaseView::EndSkip();
}

void Phase::ShowCounters() {
    Panel.ShowCounters();
}

void Phase::ShowSystProperties() {
    Panel.ShowProperties();
}

std::string Phase::TurningText(double degrees) const {
    return Lab::FreeTurningText(degrees);
}

void Phase::ApplyExample(int index) {
    Panel.ApplyExample(index);
    Activate();
}

int Phase::TimeScaleFor(const ModelValues& m) {
    if (!m.FrictionOn) return 6;
    int n = Core::RoundToInt((1 / m.InvQ + 2) / 2);
    if (n < 2) n = 2;
    if (n > 12) n = Core::RoundToInt(0.7 * n);
    return n > 12 ? 12 : n;
}

void Phase::SetSystTimeStep() {
    C.SetTimeStep({.FramesPerPeriod = RowsPerPeriod(),
                   .SubframesPerFrame = 3 * SubframesPerSixth,
                   .StepsPerSubframe = StepsPerSubframe});
}

Lab::PlotScales Phase::FitScales() {
    const Maxima fit = C.FitScales({.Floor = PlotScaleFloor});
    const double angle = fit.Angle, velocity = fit.AngVelocity;
    return {.Angle = Lab::Axis(angle, fit.AxisAngleDeg, {{1, "#.0#"}, {10, "0.0"}}, "###"),
            .Velocity = Lab::Axis(velocity, velocity, {{1, "#.0#"}, {10, "0.0"}}, "##")};
}

void Phase::RestartPhaseCurves() {
    DrawSeparatrix(Plane(), M.Scales());
    PhaseView::RestartPhaseCurves();
    PointAngle = RowAngle = M.Motion().Angle;
    ShowCounters(); // back at a whole period: the time shows it so
}

void DrawSeparatrix(Lab::PhasePlane& plane, const Maxima& scales) {
    const double a = scales.Angle;
    if (2 * std::cos(a / 2) > scales.AngVelocity) return;
    const int w = plane.HalfWidth();
    for (int x = -w; x <= w; ++x) {
        const double u = x / plane.PxPerRad();
        const double v = 2 * std::cos(u / 2);
        plane.Mark(u, v, SeparatrixColor, 1);
        plane.Mark(u, -v, SeparatrixColor, 1);
    }
}

// The model keeps the angle within [-pi, pi]. A sub-frame in which it wrapped takes the trajectory out of the plane
// at one edge, to the angle unwrapped, and back in at the other along a line at the velocity it has now.
void Phase::DrawTrajectory() {
    const Core::MotionState& m = M.Motion();
    const double turn = TurnBetween(PointAngle, m.Angle);
    PointAngle = m.Angle;
    if (turn == 0) {
        PhaseView::DrawTrajectory();
        return;
    }
    Lab::PhasePlane& plane = Plane();
    const QColor color = Slot(&Core::Palette::PhaseColor);
    const double width = CurveWidth();
    plane.Segment(m.Angle + turn, m.AngVelocity, color, width);
    plane.Line(-turn, m.AngVelocity, m.Angle, m.AngVelocity, color, width);
    plane.Start(m.Angle, m.AngVelocity);
}

// A row in which the angle wrapped leaves the strip at one edge and comes back at the other.
void Phase::DrawPhaseRow() {
    const double angle = M.Motion().Angle;
    const double turn = TurnBetween(RowAngle, angle);
    RowAngle = angle;
    if (turn == 0) {
        PhaseView::DrawPhaseRow();
        return;
    }
    Lab::StripChart& strip = AngleStrip();
    strip.Cursor(Slot(&Core::Palette::CursorColor));
    WrappedSegment(strip, AngleTrace(), angle, turn, Plane().PxPerRad(), Slot(&Core::Palette::AngleColor),
                   CurveWidth());
}

// Opening the menu is enough to go back to automatic scales, whether or not an example is then chosen.
void Phase::OpeningExamples() {
    C.ChooseAutomaticScales();
}

} // namespace Pendulum
