#include "Pendulum/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Pendulum/PanelRows.h"
#include "Pendulum/Phase.h"
#include "Pendulum/Plots.h"
#include "Pendulum/Syst.h"
#include "Pendulum/WindowIds.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>
#include <cmath>

namespace Pendulum {

namespace {

// One column is 96 steps: 12 sub-frames of 8, so a period of small oscillations takes ColumnsPerPeriod() columns.
constexpr int SubframesPerColumn = 12;
constexpr int StepsPerSubframe = 8;
constexpr double LeastCustom = 0.001; // custom maxima, rad and natural units

const std::array<Example, Energy::ExampleCount> Examples{{
    {"This example shows the plots of energy transformations together with the phase diagram of natural "
     "oscillations in the absence of friction.  Oscillations are excited by a large "
     "initial displacement of the pendulum from the "
     "equilibrium position. ",
     18.12, "##0.0", false, 165, "##0.0", 0, "#0.0", true, true},
    {"This example shows the motion of the pendulum in the absence of friction, "
     "when the energy imparted at the initial excitation equals the potential "
     "energy of the inverted pendulum (the limiting motion along the "
     "separatrix that devides oscillations and rotations).",
     25, "#0.0", false, 0, "#0.0", 2, "#0.0", true, false},
    {"This example shows the plots of small natural "
     "oscillations excited by an initial displacement "
     "from the equilibrium position.  Oscillations gradually damp "
     "(nearly exponentially) due to viscous friction. ",
     18.12, "##0.0", true, 35, "##0.0", 0, "#0.0", true, true},
    {"Here you will see the plots and the phase diagram of the pendulum motion "
     "excited by a strong enough initial push from the equilibrium position. "
     "After several revolutions the pendulum performs oscillations that gradually damp "
     "due to viscous friction. ",
     18.12, "##0.0", true, 0, "##0.0", 2.7, "#0.0", true, false},
}};

Lab::SystSpec EnergyWindow() {
    using Lab::SystMenu;
    // The window of the time plots, with the four energy pictures in place of the charts.
    Lab::SystSpec view = Lab::EnergyWindowOf(PlotsSpec().View);
    view.Caption = " Energy  Transformations";
    view.WindowTwips = {12060, 8640};
    view.ResizeMinTwips = {};
    view.Layout.InitialFrame = "Frame3D5";
    view.Layout.ConditionsCaption = "Properties and Initial Conditions";
    view.Layout.RestartCaption = "&Restart";
    view.Layout.InputCaption = "&Input";
    view.Layout.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.Layout.FastLabel = "Label8";
    view.Layout.SkipUnitLabel = "Label_Skip";
    view.Layout.Properties = {{"Label_Q_Name", " Quality Factor:", Rows::QualityValue, nullptr, nullptr, true}};
    view.Layout.Initial = {{"Label_Ang_Name", " Deflection Angle:", Rows::AngleValue, "Label2", "  (in degrees)", true},
                           {"Label_Vel_Name", " Angular Velocity:", Rows::VelocityValue, "Label4",
                            "  (in natural frequency units)", true}};
    view.Layout.StepButton = false; // Step is in the context menu only
    view.Layout.WaitBarWhileSkipping = false;
    view.Layout.SkipUnit = "periods";
    view.Layout.Results = {{"Label7", "Maximal Deflection", Rows::MaxAngle},
                           {"Label22", "Maximal Velocity", Rows::MaxVelocity},
                           {"Label_T", "Current time:", Lab::TimeRow},
                           {"Label_Rev", "Revolutions:", Rows::Revolutions},
                           {"Label1", "Oscillations:", Rows::Oscillations}};
    view.Layout.PictureTwips = {2655, 2655};
    view.Layout.Geometry.RotorDivisor = 2.7;
    view.Menus.Bar = {SystMenu::File,    SystMenu::Tutorial, SystMenu::View,        SystMenu::Settings,
                      SystMenu::Options, SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual,
                      SystMenu::Help,    SystMenu::Quit};
    view.Menus.Examples = {{.Items = {{"Mnu_Ex_Free", "&Oscillations without Friction"},
                                      {"Mnu_Ex_Limiting", "&Limiting Motion without Friction"},
                                      {"Mnu_Ex_Damping", "&Damping by Viscous Friction"},
                                      {"Mnu_Ex_Rotations", "&Rotations and Oscillations"}}}};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                           {"Mnu_Plots", "Plots of Time &Dependence", Win::Plots},
                           {"Mnu_Phase", "Phase &Trajectory", Win::Phase},
                           {"Mnu_Sep"},
                           {"Mnu_Portrait", "&Phase Portrait and T(E)", Win::Portrait},
                           {"Mnu_Spectrum", "Spectrum of &Oscillations", Win::Spectr}};
    Lab::SetHelpCaption(view.Menus.HelpMenu, &Lab::HelpTexts::ChangingProperties, Lab::ChangingProrerties);
    view.Menus.Context = Lab::StandardContextMenu();
    return view;
}

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec{
        .View = EnergyWindow(),
        .Top = Lab::EnergyTop::CommandsInOneRow,
        .DeviceCaption = "Pendulum",
        .EnergyCaption = "        Potential, Kinetic, and Full Energy",
        .TimeScale = {.Minimum = 1,
                      .Maximum = 14,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 14",
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "periods of small     oscillations ",
                      .UnitLabel = "Label10"}, // Label14 is the legend's "Full Energy"
        .DefaultPeriods = 4,
        .EvenColumns = false,
        .Over = Lab::DrawOver::AsItIs,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
    };
    return spec;
}

Energy::Energy(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
               Lab::Physics& physics)
    : EnergyView(windows, EnergySpec(), physics)
    , M(model)
    , C(control)
    , Panel(*this, session, model, control, Examples) {
    WrapLabel(Find("Label10"), "periods of small "); // the unit of the time scale
    // The view explains itself from the menu bar only.
    for (QAction* action : ContextMenu()->actions())
        if (action->text() == "Explain") action->setEnabled(false);
    LayOutEnergyPlots();
}

void Energy::EndSkip() {
    Panel.SettleAfterSkip();
    EnergyView::EndSkip();
}

void Energy::ShowCounters() {
    Panel.ShowCounters();
}

void Energy::ShowSystProperties() {
    Panel.ShowProperties();
}

std::string Energy::TurningText(double degrees) const {
    return Lab::FreeTurningText(degrees);
}

void Energy::ApplyExample(int index) {
    Panel.ApplyExample(index);
    Activate();
}

int Energy::TimeScaleFor(const ModelValues& m) {
    if (!m.FrictionOn) return m.MaxByTrial ? 3 : 6;
    int n = Core::RoundToInt((1 / m.InvQ + 2) / 3);
    if (n < 2) n = 2;
    if (n > 8) n = Core::RoundToInt(0.7 * n);
    return std::min(n, 8);
}

void Energy::SetSystTimeStep() {
    C.SetTimeStep({.FramesPerPeriod = ColumnsPerPeriod(),
                   .SubframesPerFrame = SubframesPerColumn,
                   .StepsPerSubframe = StepsPerSubframe});
}

// Automatic scales: the trial's maxima from the checkpoint, the largest energy measure of the trial at the top of the
// energy plot (the separatrix' 4 along the limiting motion); custom ones: each maximum at least 0.001, the energy the
// larger of their squares.
Lab::EnergyScales Energy::FitScales() {
    const Maxima fit = C.FitScales({.Floor = PlotScaleFloor, .LeastCustom = LeastCustom});
    return {.Angle = Lab::Axis(fit.Angle, fit.AxisAngleDeg, {{1, "#.0#"}, {10, "#.0"}}, "###"),
            .Velocity = fit.AngVelocity,
            .Energy = fit.Energy};
}

void Energy::DrawEnergyWell() {
    EnergyView::DrawEnergyWell();
    DrawSeparatrix(Plane(), M.Scales());
}

void Energy::RestartEnergyCurves() {
    EnergyView::RestartEnergyCurves();
    LastAngle = M.Motion().Angle;
    ShowCounters(); // back at a whole period: the time shows it so
}

// The model keeps the angle within [-pi, pi]. In a column in which it wrapped the angle curve leaves the time plot at
// one edge, to the angle unwrapped, and every curve drawn against the angle goes on from the opposite edge.
void Energy::DrawColumnMarks() {
    const double angle = M.Motion().Angle;
    const double turn = TurnBetween(LastAngle, angle); // the unwrapped angle is angle + turn
    const double last = LastAngle;
    LastAngle = angle;
    if (turn == 0) return;
    TimePlot().Line(last * PxPerRad(), (angle + turn) * PxPerRad(), Slot(&Core::Palette::AngleColor), CurveWidth());
    WrapAngle(-turn);
}

} // namespace Pendulum
