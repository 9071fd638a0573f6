#include "Torsion/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Torsion/PanelRows.h"
#include "Torsion/Plots.h"
#include "Torsion/Syst.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace Torsion {

namespace {

constexpr FrictionTexts Friction{
    .Info = {.Halves = "  the amplitude of natural oscillations halves during  ",
             .Ratio = "  each next maximal deflection equals  ",
             .Overdamped = "  overdamped pendulum returns to equilibrium without oscillations"},
    .Frictionless = "In the absence of friction the amplitude of natural oscillations remains constant"};

constexpr int SubframesPerColumn = 8;
constexpr double FloorDeg = 0.1;      // the automatic scales reach at least this angle, and its velocity
constexpr double LeastCustom = 0.001; // custom maxima, rad and natural units

// As the time plots' examples; the box of free oscillations has a comma of its own.
constexpr Lab::FreeExample FreeOscillationsShown(int periods) {
    Lab::FreeExample example = ShownOver(FreeOscillations, periods);
    example.Prompt =
        " This example shows the plots of natural (or free) \n oscillations in the absence of friction, excited  \n"
        " by an initial displacement of the rotor from the  \n equilibrium position. ";
    return example;
}

const std::array<Lab::FreeExample, Energy::ExampleCount> Examples{
    {FreeOscillationsShown(3), ShownOver(ViscousDamping, 4), ShownOver(CriticalDamping, 2)}};

Lab::SystSpec EnergyWindow() {
    // The window of the time plots, with the four energy pictures in place of the charts.
    Lab::SystSpec view = Lab::EnergyWindowOf(PlotsSpec().View);
    view.Layout.Skip.DigitWarning = Lab::SkipRules{}.DigitWarning;
    view.Caption = "Energy  Transformations";
    view.WindowTwips = {12600, 8880};
    view.SettingsAtTwips = {}; // Settings keeps its place
    view.Layout.PropertiesFrame = "Frame_Prop";
    view.Layout.InitialFrame = "Frame3D5";
    view.Layout.ConditionsCaption = "Properties and Initial Conditions";
    view.Layout.RestartCaption = "&Restart";
    view.Layout.InputCaption = "&Input";
    view.Layout.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.Layout.FastLabel = "Label8";
    view.Layout.SkipUnitLabel = "Label23";
    view.Layout.Properties = {{"Label_Q_Name", " Quality Factor:", Rows::QualityValue, nullptr, nullptr, true}};
    view.Layout.Initial = {{"Label_Ang_Name", " Deflection Angle:", Rows::AngleValue, "Label2", "  (in degrees)", true},
                           {"Label_Vel_Name", " Angular Velocity:", Rows::VelocityValue, "Label4",
                            "  (in natural frequency units)", true}};
    view.Layout.Results = {{"Label_T", "Time:", Lab::TimeRow},
                           {"Label7", "Maximal Deflection", Rows::MaxAngle},
                           {"Label22", "Maximal Velocity", Rows::MaxVelocity}};
    view.Layout.PictureTwips = {2655, 2655};
    view.Layout.Geometry = {.RotorDivisor = 2.7, .HubDivisor = 12, .ArcFraction = 0.65, .BarStartExtra = 1};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                           {"Mnu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                           {"Mnu_Phase", "&Phase Trajectory", Lab::Win::Phase}};
    Lab::SetHelpCaption(view.Menus.HelpMenu, &Lab::HelpTexts::ChangingProperties, Lab::ChangingProrerties);
    view.Menus.Context = Lab::StandardContextMenu({.Explain = "Explanation"});
    return view;
}

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec{
        .View = EnergyWindow(),
        .Top = Lab::EnergyTop::CommandsInOneRow,
        .TimeScale = {.Minimum = 1,
                      .Maximum = 14,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 14",
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "natural periods",
                      .UnitLabel = "Label10"}, // Label14 is the legend's "Full Energy"
        .DefaultPeriods = 4,
    };
    return spec;
}

Energy::Energy(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , EnergyView(windows, EnergySpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    LayOutEnergyPlots();
}

Core::BoxText Energy::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

int Energy::TimeScaleFor(const Session& s, const Model& m) {
    if (!s.FrictionOn) return 2;
    int n = Core::RoundToInt((1 / m.InvQ() + 2) / 3);
    if (n < 2) n = 2;
    if (n > 8) n = Core::RoundToInt(0.7 * n);
    return std::min(n, 8);
}

void Energy::SetSystTimeStep() {
    C.SetTimeStep(Rotor,
                  {.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = 40});
}

Lab::EnergyScales Energy::FitScales() {
    const Lab::FreeScaleMaxima max =
        C.FitScalesBy([](const Core::DisplayOptions& options, auto lookAhead) { return Scales(options, lookAhead); });
    return {.Angle = Lab::Axis(max.Angle, max.AngleDeg, {{1, "#.0#"}, {10, "#.0"}}, "###"),
            .Velocity = max.Velocity,
            .Energy = max.Energy};
}

Lab::FreeScaleMaxima Energy::Scales(const Core::DisplayOptions& options,
                                    const Lab::LookAheadOnePeriod<Model>& lookAhead) {
    double angle = 0, velocity = 0, energy = 0;
    float angleDeg = 0;
    if (options.AutoScale) {
        const Maxima run = lookAhead();
        angle = std::fabs(run.Angle);
        velocity = std::fabs(run.AngVelocity);
        energy = run.Energy;
        angleDeg = run.AngleDeg;
        if (angleDeg < FloorDeg) {
            angleDeg = float(FloorDeg);
            // The floors raise the scales of a swing too small to fill them, and never lower one.
            angle = float(FloorDeg * Core::RadPerDeg);
            velocity = std::max(velocity, angle);
            energy = std::max(energy, angle * angle);
        }
    } else {
        angle = std::max(double(options.CustomMaxAngle), LeastCustom);
        velocity = std::max(double(options.CustomMaxAngVelocity), LeastCustom);
        energy = std::max(angle * angle, velocity * velocity);
        angleDeg = float(angle * Core::DegPerRad);
    }
    return {.Angle = angle, .Velocity = velocity, .AngleDeg = angleDeg, .Energy = energy};
}

void Energy::ShowSystProperties() {
    ShowPanel(*this, {S, M}, Friction);
    ShowCounters();
}

void Energy::ApplyExample(int index) {
    const Lab::FreeExample& e = Examples[size_t(index)];
    Pause();
    const float shown = float(M.Motion().Angle);
    C.LoadExample(e);
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    ResetSystMotion();
    Phys().NoteGlideStart(shown);
    DrawSystDial();
    LayOutEnergyPlots();
    DrawEnergyAxes();
    SetGoCaption("Go");
}

} // namespace Torsion
