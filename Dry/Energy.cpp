#include "Dry/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Toolkit/Controls.h"
#include "Dry/PanelRows.h"
#include "Dry/Plots.h"
#include "Dry/Syst.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Dry {

namespace {

constexpr int SubframesPerColumn = 8;
constexpr double FloorDeg = 0.1;       // the automatic scales reach at least this angle, and its velocity
constexpr double LeastVelocity = 0.01; // the automatic velocity scale reaches at least this far
constexpr double LeastCustom = 0.001;  // custom maxima, rad and natural units

const std::array<Lab::FreeExample, Energy::ExampleCount> Examples{{
    {"This example shows damping of free oscillations caused by dry friction.  The oscillator is excited by an "
     "initial displacement of the flywheel from the equilibrium position. ",
     10.0, "##0.0", 18.12, "##0.0", false, 145.0, "##0.0", 0.0, "#0.0", 3, true},
    {"In this example the early stage of damping is caused mainly by viscous friction.  When the amplitude becomes "
     "small enough, dry friction becomes more essential and causes final halt. ",
     5.0, "#0.0", 12.0, "##0.0", true, 135.0, "##0.0", 0.0, "0.0", 5, false},
    {"This example shows how the flywheel of a critically damped oscillator moves to the nearest boundary of the "
     "dead zone after excitation by an initial push. ",
     15.0, "#0.0", 0.51, "#0.0", true, 0.0, "0.0", 6.5, "#0.0", 3, true},
}};

Lab::SystSpec EnergyWindow() {
    // The window of the time plots, with the four energy pictures in place of the charts.
    Lab::SystSpec view = Lab::EnergyWindowOf(PlotsSpec().View);
    view.Layout.Skip.DigitWarning = Lab::SkipRules{}.DigitWarning;
    view.Caption = " Energy  Transformations";
    view.WindowTwips = {12300, 9600};
    view.SettingsAtTwips = {7425, 220};
    view.Layout.PropertiesFrame = "Frame_Prop";
    view.Layout.InitialFrame = "Frame3D5";
    view.Layout.ConditionsCaption = "Properties and Initial Conditions";
    view.Layout.RestartCaption = "&Restart";
    view.Layout.InputCaption = "&Input";
    view.Layout.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.Layout.FastLabel = "Label8";
    view.Layout.SkipUnitLabel = "Label23";
    view.Layout.AnimationFrame = "Frame3D6";
    view.Layout.Properties = {
        {"Label_Dead_Name", " Dead Zone:", Rows::DeadZone, "Label15", "  ( half-width in degrees )", true},
        {"Label_Q_Name", " Quality Factor:", Rows::QualityValue, nullptr, nullptr, true}};
    view.Layout.Initial = {
        {"Label_Ang_Name", " Deflection Angle:", Rows::AngleValue, "Label2", "  ( in degrees )", true},
        {"Label_Vel_Name", " Angular Velocity:", Rows::VelocityValue, "Label4", "  (in natural frequency units)",
         true}};
    view.Layout.Results = {{"Label_T", "Time:", Lab::TimeRow},
                           {"Label7", "Maximal Deflection:", Rows::MaxAngle},
                           {"Label22", "Maximal Velocity:", Rows::MaxVelocity}};
    view.Layout.PictureTwips = {2670, 2590};
    view.Layout.Geometry.RotorDivisor = 2.7;
    view.Layout.Geometry.BarStartExtra = 1;
    view.Layout.Geometry.AxleDivisor = 2.5; // an axle circle of 0.4 hub radii
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                           {"Mnu_Plots", "Plots of Time &Dependence", Lab::Win::Plots},
                           {"Mnu_Phase", "&Phase Trajectory", Lab::Win::Phase}};
    Lab::SetHelpCaption(view.Menus.HelpMenu, &Lab::HelpTexts::ChangingProperties, Lab::ChangingProrerties);
    view.Menus.Context = Lab::StandardContextMenu();
    return view;
}

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec{
        .View = EnergyWindow(),
        .Top = Lab::EnergyTop::CommandsInOneRow,
        .ChartTwips = {7935, 2295},
        .WellTwips = {2655, 2295},
        .TimeScale = {.Minimum = 1,
                      .Maximum = 14,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 14",
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "natural periods",
                      .UnitLabel = "Label10"}, // Label14 is the legend's "Full Energy"
        .DefaultPeriods = 4,
        .ColumnsPerTick = 2,
        .StepTicks = 1,
        .Over = Lab::DrawOver::AsItIs,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
        .AfterRestart = Lab::EraseThen::RunOnUnlessPauseMode,
        .ZeroLines = Lab::ZeroLinesAt::Pause,
    };
    return spec;
}

Energy::Energy(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , EnergyView(windows, EnergySpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , DeadZone(S, M) {
    // The names of the properties open the settings as their values do.
    for (const char* name : {"Label_Dead_Name", "Label_Q_Name", "Label_Ang_Name", "Label_Vel_Name"}) {
        QLabel* label = Find(name);
        label->setCursor(Qt::PointingHandCursor);
        Toolkit::OnClick(label, [this] { OpenSettings(); });
    }
    // The friction's name takes the room of the longer of its two captions, so the window keeps its width when the
    // friction is switched.
    QLabel* friction = Find("Label_Q_Name");
    const QString shown = friction->text();
    friction->setText(" No Viscous Friction");
    friction->setMinimumWidth(friction->sizeHint().width());
    friction->setText(shown);
    LayOutEnergyPlots();
}

Core::BoxText Energy::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

void Energy::EndSkip() {
    EnergyView::EndSkip();
    ShowTurningAngles();
}

int Energy::TimeScaleFor(const Session& s, const Model& m) {
    return SweptTimeScale(s, m, {.Unlimited = 10, .QualityExtra = 1, .Least = 2, .Most = 8});
}

void Energy::SetSystTimeStep() {
    C.SetTimeStep(Rotor,
                  {.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = 40});
}

Lab::EnergyScales Energy::FitScales() {
    const Lab::FreeScaleMaxima max =
        C.FitScalesBy([](const Core::DisplayOptions& options, auto lookAhead) { return Scales(options, lookAhead); });
    return {.Angle = Lab::Axis(max.Angle, max.AngleDeg, {{1, "0.00"}, {10, "0.0#"}}, "###"),
            .Velocity = max.Velocity,
            .Energy = max.Energy};
}

Lab::FreeScaleMaxima Energy::Scales(const Core::DisplayOptions& options,
                                    const Lab::LookAheadOnePeriod<Model>& lookAhead) {
    // The energy scale always comes from a look-ahead of one period from the checkpoint; custom scales set only the
    // angle and the velocity.
    const Maxima run = lookAhead();
    double angle = std::fabs(run.Angle), velocity = Lab::Floored(run.AngVelocity, LeastVelocity);
    double energy = run.Energy;
    float angleDeg = run.AngleDeg;
    const double floor = FloorDeg * Core::RadPerDeg;
    if (angleDeg < FloorDeg) {
        angleDeg = float(FloorDeg);
        angle = floor;
        velocity = std::max(velocity, floor); // a floor never lowers a maximum
    }
    energy = std::max(energy, floor * floor);
    if (!options.AutoScale) {
        angle = std::max(double(options.CustomMaxAngle), LeastCustom);
        velocity = std::max(double(options.CustomMaxAngVelocity), LeastCustom);
        angleDeg = float(angle * Core::DegPerRad);
    }
    return {.Angle = angle, .Velocity = velocity, .AngleDeg = angleDeg, .Energy = energy};
}

void Energy::DrawColumnMarks() {
    if (DeadZone.SwingCentreShown())
        TimePlot().Dot(DeadZone.SwingCentre() * PxPerRad(), Slot(&Core::Palette::HubColor));
}

void Energy::RestartEnergyCurves() {
    EnergyView::RestartEnergyCurves();
    DeadZone.MarkPlane(Plane(), Slot(&Core::Palette::AngleColor), CurveWidth() + 2);
}

void Energy::ShowSystProperties() {
    ShowPanel(*this, {S, M}, " No Viscous Friction");
    ShowCounters();
}

void Energy::ApplyExample(int index) {
    const Lab::FreeExample& e = Examples[size_t(index)];
    Pause();
    SetGoCaption("Go");
    const float shown = M.Motion().GlideStartAngle;
    C.LoadExample(e);
    TimeScale().Show(e.Periods);
    DrawSystDial();
    ShowSystProperties();
    ResetSystMotion();
    Phys().NoteGlideStart(shown);
    LayOutEnergyPlots();
    DrawEnergyAxes();
    SetGoCaption("Go");
    Button("Command_Go")->setFocus(Qt::OtherFocusReason);
}

} // namespace Dry
