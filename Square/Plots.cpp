#include "Square/Plots.h"

#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Toolkit/Boxes.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Square {

namespace {

constexpr int SubframesPerColumn = 4;
constexpr double FloorDeg = 0.1; // the automatic scales reach at least this far
constexpr const char* Plain = "    Deflection Angle, Rod Deflection, and Angular Velocity";

struct Example {
    const char* Prompt;
    double Period;
    const char* PeriodPattern;
    double Amplitude;
    const char* AmplitudePattern;
    double Quality;
    const char* QualityPattern;
    double Angle;
    const char* AnglePattern;
    int Periods;
    bool Steady;
    bool Decompose;
    Core::AfterFull Mode;
};

constexpr Core::AfterFull Over = Core::AfterFull::DrawOver;
constexpr Core::AfterFull Stop = Core::AfterFull::Pause;

const std::array<Example, Plots::ExampleCount> Examples{{
    {"At relatively frequent constrained jumps of the rod ( T << To ) the rotor does not manage to turn much towards "
     "the rod during the interval between the jumps, so the strain of the spring remains nearly constant between the "
     "jumps.  That's why the rotor turns with constant acceleration, and its velocity changes linearly in time. ",
     0.25, "#0.0#", 75, "#0.0#", 20, "#0.0#", 0, "0.0", 8, true, false, Stop},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of "
     "the external force steady-state oscillations occur mainly with the natural period due to resonance of the "
     "oscillator produced by this harmonic of the external force. ",
     3, "0.0", 25, "#0.0", 15, "#0.0", 0, "0.0", 4, true, false, Stop},
    {"This example shows that at coincidence of the natural period with the period of one of the even harmonics of "
     "the external force the rotor executes several complete natural oscillations (two in the example) about each of "
     "the displaced equilibrium positions. ",
     4, "#0.0", 55, "#0.0", 50, "#0.0", 0, "0.0", 3, true, false, Stop},
    {"This example shows that at relatively seldom jumps of the rod we can treat the steady-state forced oscillations "
     "of the rotor as its natural damped oscillations, occurring by turns about equilibrium positions, displaced  "
     "with the rod to one or to the other side.",
     7.5, "#0.0", 45, "##0.0", 4.5, "#0.0", 0, "0.0", 3, true, false, Stop},
    {"This example shows how at heavy friction the square-wave input impulses  (jumps of the driving rod) are "
     "transformed by the oscillator into the distorted output impulses, i.e. in resulting periodic steady motion of "
     "the rotor.  Note how the fronts of the impulses are distorted.",
     5, "#0.0", 55, "#00", 1, "#0.0", 65, "#0.0", 5, true, false, Stop},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of "
     "the external force the swing of forced oscillations gradually increases due to resonance of the oscillator "
     "with this harmonic of the external force.    ",
     3, "#00", 25, "##0.0", 15, "##0.0", 0, "0.0", 4, false, false, Over},
    {"This example shows that at exact tuning to one of the resonances the amplitude can diminish for some time "
     "during the transient.  It will be so if at the moment when the external force is switched on, the rotor is "
     "displaced to the right of the equilibrium (central) position. ",
     3, "#0.0", 25, "##0.0", 15, "#0.0", 125, "##0.0", 4, false, false, Over},
    {"In this example pay attention to the role of the natural damped oscillations during the transient.  At at an "
     "early stage of the transient their amplitude is greater than the maximal deflection of steady oscillations, "
     "and they occur in the opposite phase.  Finally these natural oscillations fade completely. ",
     3, "#0.0", 25, "#0.0", 15, "#0.0", 125, "##0.0", 4, false, true, Stop},
    {"This example shows that at coincidence of the natural period with the period of one of the even harmonics of "
     "the external force the rotor executes several complete natural oscillations (one in the example) about each of "
     "the displaced equilibrium positions.  ",
     2, "#0.0#", 35, "##0.0", 10, "#0.0", -75, "##0.0", 5, false, false, Over},
    {"This example shows that at relatively seldom jumps of the driving rod forced oscillations of the rotor can be "
     "treated as its natural damped oscillations occurring by turns about equilibrium positions displaced with the "
     "rod to one or to the other side. ",
     7, "#0.0", 55, "##0.0", 10, "##0.0", 65, "##0.0", 3, false, false, Stop},
    {"In this example you can see the contribution of the natural damped oscillations during the initial stage of "
     "the transient process.  Note that the natural oscillations occur in opposite phase with respect to the "
     "steady-state oscillations. Finally these natural oscillations fade away completely. ",
     7, "#0.0", 55, "##0.0", 10, "##0.0", 65, "##0.0", 3, false, true, Stop},
}};

// The window of the time plots.
Lab::SystSpec PlotsWindow() {
    using Lab::SystMenu;
    return Lab::SystSpec{
        .Name = Lab::Win::Plots,
        .Code = Core::FormCode::Pl,
        .View = Lab::ViewKind::Plots,
        .Caption = " Plots of Time Dependence",
        .WindowTwips = {12300, 9600},
        .SettingsAtTwips = {7425, 220},
        .ResizeMinTwips = {12300, 9600},
        .Layout =
            {.ExitButton = "Command_Exit_Ph",
             .SpeedBar = "Speed_Scroll1",
             .Panel = Lab::PanelLayout::TwoColumns,
             .PropertiesFrame = "Frame3D4",
             .InitialFrame = "Frame3D5",
             .Properties = {{"Label3", " External Period T:", Lab::DrivenRows::Drive, "Label15",
                             " ( in natural periods  To ) ", true},
                            {"Label16", " External Amplitude:", Lab::DrivenRows::Amplitude, "Label17",
                             " ( in degrees of rod deflection )", true},
                            {"Label_Q_Name", " Quality Factor:", Lab::DrivenRows::Quality, nullptr, nullptr, true}},
             .Initial = {{"Label9", " Deflection Angle:", Lab::DrivenRows::Angle, "Label10", " ( in degrees )", true},
                         {"Label11", " Angular Velocity:", Lab::DrivenRows::Velocity, "Label12",
                          " ( in natural frequency units )", true}},
             .StepButton = true,
             .ButtonsPerRow = 3,
             .OptionsButton = true,
             .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
             .AnimationFrame = "Frame3D6",
             .SkipUnit = "periods of rod motion (jumps)",
             .Skip = {.RangeText = "Admissible values are from 2 to 200",
                      .RangeTitle = "Skip animation",
                      .MaxDigits = 3},
             .Results = {{"Label_T", "Time:", Lab::TimeRow},
                         {"Label_O", "Osc.:", Lab::OscillationsRow},
                         {"Label22", "Steady Amplitude:", Lab::DrivenRows::Steady},
                         {"Label23", "Maximal Deflection:", Lab::DrivenRows::Max}},
             .PictureTwips = {3375, 3495},
             .Geometry = {.RotorDivisor = 2.75,
                          .HubDivisor = 11.5,
                          .NeedleTailDivisor = 2.5,
                          .ArrowHalfWidthDivisor = 5.5,
                          .RingDivisor = 8,
                          .DoubleRing = false,
                          .SpringOuterDivisor = 3,
                          .SpringInnerDivisor = 6,
                          .Holder = Lab::HolderKind::Rod,
                          .ZeroMarkExtra = 3}},
        .Behaviour = {.Return = Lab::SystReturn::Resume, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Zoom, SystMenu::Settings,
                          SystMenu::Options, SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual,
                          SystMenu::Help, SystMenu::Quit},
                  .PauseForExamples = Lab::ExamplesPause::OnMenu,
                  .Examples = {{"Mnu_Steady",
                                "&Steady Oscillations",
                                {{"Mnu_St_Frequent", "&At  T << To"},
                                 {"Mnu_St_Resonance", "At &Resonance T = 3To"},
                                 {"Mnu_St_Even", "At  T = &4To"},
                                 {"Mnu_St_Seldom", "At  &T >> To"},
                                 {"Mnu_St_Friction", "At T>To with Heavy &Friction"}}},
                               {"Mnu_Transients",
                                "&Transient Processes",
                                {{"Mnu_Tr_Resonance", "At &Resonance T = 3To"},
                                 {"Mnu_Tr_Deflection", "&same with Init. Deflection"},
                                 {"Mnu_Tr_Decomp", "same with &Decomposition"},
                                 {"Mnu_Tr_Even", "&At T = 2To with &Init. Defl."},
                                 {"Mnu_Tr_Seldom", "&At  T >> To with Friction"},
                                 {"Mnu_Tr_Seldom_Decomp", "same &with Decomposition"}}}},
                  .ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy},
                               {"Mnu_Spectr", "&Spectrum Transformation", Lab::Win::Spectr}},
                  .ManualCaption = "&Manual",
                  .HelpMenu = Lab::StandardHelpMenu(),
                  .Context = Lab::StandardContextMenu()},
    };
}

} // namespace

const Lab::PlotsSpec& PlotsSpec() {
    using Lab::SystMenu;
    static const Lab::PlotsSpec spec{
        .View = PlotsWindow(),
        .ChartsCaption = Plain,
        .TimeScale = {.Maximum = 30,
                      .RangeText = "Admissible values are from 1 to 30",
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "(external periods)"},
        .DefaultPeriods = 12,
        .EvenColumns = true,
        .StepTicks = 1,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
        .AnglePeriodLines = &Core::Palette::AxisColor,
        .Legend = {{.Lines = {{&Core::Palette::SteadyColor, 1.0 / 3}, {&Core::Palette::NaturalColor, 2.0 / 3}},
                    .Text = "Steady\nNatural",
                    .Thick = false}},
    };
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<Physics>(Model::Course::Decomposed, RodMarksShown::Always)}
    , PlotsView(windows, PlotsSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Panel(*this, Rotor, [this] { return Readout(S, M); }) {
    // The rod's jumps, in the middle and at the end of a period, drawn where the column just drawn ends.
    Rotor.Tell([this] { AngleChart().Jump(Rod, M.Values().RodAngle * PxPerRad(), Slot(&Core::Palette::HubColor)); });
}

// The model's own frequency: the period's text is not read again.
int Plots::TimeScaleFor(double f) {
    if (!(f < 1)) return 12;
    return std::clamp(Core::RoundToInt(12 * f + 0.6), 1, 30);
}

void Plots::Load() {
    TimeScale().Show(TimeScaleFor(M.Values().ExcitationFrequency));
    PlotsView::Load();
}

// One column is 1/C of a drive period, an even C, so the rod jumps between two columns; slowing down makes the
// steps smaller.
void Plots::SetSystTimeStep() {
    const int s = std::min(100, Core::RoundToInt(6 * (4 + 3 * M.Values().ExcitationPeriod)));
    C.SetTimeStep({.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = s * 2});
}

double Plots::NaturalPeriodColumns() const {
    return float(ColumnsPerPeriod() * M.Values().ExcitationFrequency);
}

bool Plots::MayLeaveFor(Lab::WindowId target) {
    return target != Lab::Win::Spectr || MayShowSpectrum(this, M);
}

bool MayShowSpectrum(QWidget* parent, const Model& M) {
    const auto warning = SpectrumWarning({.NoDrivingForce = M.Values().RodAmplitude == 0,
                                          .UnboundedResonance = M.Values().UnboundedResonance,
                                          .Broken = M.Values().Broken});
    if (!warning) return true;
    Toolkit::ShowBox(parent, *warning);
    return false;
}

Lab::PlotScales Plots::FitScales() {
    return SquareScales(C, PeriodsShown(), PlotsScaleRules);
}

namespace {

using Lab::Chart;
using Lab::Curve;
using Lab::Curves;
// Until the parts have settled, the largest of the three curves on each chart; after, the steady part where it
// outgrows the look-ahead.
constexpr Lab::ScaleClaim AtStart[] = {
    {.By = Curve::Steady, .Over = Curves(Curve::Run, Curve::Natural)},
    {.By = Curve::Steady, .Over = Curves(Curve::Run, Curve::Natural), .On = Chart::Velocity},
    {.By = Curve::Natural, .Over = Curves(Curve::Run, Curve::Steady)},
    {.By = Curve::Natural, .Over = Curves(Curve::Run, Curve::Steady), .On = Chart::Velocity}};
constexpr Lab::ScaleClaim AfterStart[] = {{.By = Curve::Steady, .Over = Curves(Curve::Run)},
                                          {.By = Curve::Steady, .Over = Curves(Curve::Run), .On = Chart::Velocity}};

} // namespace

ScaleInputs ScaleInputsOf(Control& control, int periods) {
    ScaleInputs in = Lab::DrivenScaleInputsOf(control.Shared(), control.Rotor());
    const ModelValues& v = control.Rotor().Values();
    if (!in.AutoScale || in.StartSteady) return in;
    // A rotor at rest gives no maximum to scale by and is shown on the floor's scales.
    const Core::LookAheadMaxima& ahead = control.LookAheadAtLeast(periods, FloorDeg);
    in.AheadAngle = ahead.Angle;
    in.AheadVelocity = ahead.AngVelocity;
    in.AheadDeg = ahead.AngleDeg;
    in.BreakAngle = v.BreakAngle;
    in.BreakAngleDeg = v.BreakAngleDeg;
    in.BreakVelocity = v.BreakVelocity;
    return in;
}

Lab::PlotScales SquareScales(Control& control, int periods, const ScaleRules& rules) {
    return SquareScales(ScaleInputsOf(control, periods), rules);
}

Lab::PlotScales SquareScales(const ScaleInputs& in, const ScaleRules& rules) {
    const double f = in.Frequency;
    const double floor = FloorDeg * Core::RadPerDeg;
    const std::initializer_list<Lab::MagnitudeBand> none{};
    auto angle = [](double maximum, std::initializer_list<Lab::MagnitudeBand> bands, const char* otherwise) {
        return Lab::Axis(maximum, maximum * Core::DegPerRad, bands, otherwise);
    };
    auto velocity = [f](double maximum, std::initializer_list<Lab::MagnitudeBand> bands, const char* otherwise) {
        return Lab::Axis(maximum, maximum * f, bands, otherwise);
    };
    if (!in.AutoScale) {
        // The custom maximum as it was given, not rounded to whole degrees.
        const double a = Lab::Floored(in.CustomAngle, floor);
        const double v = Lab::Floored(in.CustomVelocity, floor);
        const double band = rules.CustomVelocityBand == ScaleRules::CustomBand::OfMaximum ? 10 : 10 / f;
        return {.Angle = angle(a, {{1, "0.0"}, {10, "#.0"}}, "###"),
                .Velocity = Lab::Axis(v / f, v, {{band, "0.0"}}, "##")};
    }
    const double steady = Lab::Floored(in.Steady, floor);
    const double steadyVel = Lab::Floored(in.SteadyVelocity, floor);
    const Lab::PlotScales steadyScales{.Angle = angle(steady, none, "###"),
                                       .Velocity = velocity(steadyVel, none, "0.0")};
    if (in.StartSteady) return steadyScales;

    const double run = in.AheadAngle, runVel = in.AheadVelocity;
    const double natural = in.NaturalAngle, naturalVel = in.NaturalVelocity;
    const Lab::DrivenCurves curves{
        .Run = {.Angle = run, .Velocity = runVel, .Scales = {}}, // never claimed here
        .Steady = {.Angle = in.Steady, .Velocity = in.SteadyVelocity, .Scales = steadyScales},
        .Natural = {.Angle = natural,
                    .Velocity = naturalVel,
                    .Scales = {.Angle = angle(natural, none, "###"), .Velocity = velocity(naturalVel, none, "0.0")}}};
    const float start = float(std::hypot(in.InitAngle, in.InitVelocity));

    if (in.AheadAngle > float(BreakLimit) && in.AheadAngle > start / float(f)) {
        // Scaled by the crossing of the break limit in the look-ahead.
        const double breakAngle = Lab::Floored(in.BreakAngle, floor);
        const double breakVelocity = Lab::Floored(in.BreakVelocity, floor);
        const Lab::PlotScales scales{.Angle = Lab::Axis(breakAngle, std::fabs(in.BreakAngleDeg), none, "###"),
                                     .Velocity = velocity(breakVelocity, none, "#.#")};
        if (in.Decompose && in.Steady > breakAngle) return Lab::ApplyClaims(scales, rules.AtBreak, curves);
        return scales;
    }
    const double fixed = rules.FixedBelowDeg * Core::RadPerDeg;
    if (in.AheadAngle < float(fixed)) {
        // The velocity's scale is only ever raised, so that a slow drive's small fast swing stays on its chart.
        return {.Angle = Lab::Axis(fixed, rules.FixedBelowDeg, none, "0.0"),
                .Velocity = velocity(std::max(runVel, fixed), none, ".0#")};
    }

    const Lab::PlotScales scales{.Angle =
                                     Lab::Axis(run, in.AheadDeg, {{1, rules.AngleBelowOneDegree}, {10, "#.0"}}, "###"),
                                 .Velocity = velocity(runVel, {{10, "0.0"}}, "##")};
    if (!in.Decompose) return scales;
    return Lab::ApplyClaims(scales, in.PeriodCount >= rules.Settled ? Lab::ScaleClaims(AfterStart) : AtStart, curves);
}

void Plots::RestartPlotsCurves() {
    SetText("Label_Pos", "");
    SetText("Label_Neg", "");
    PlotsView::RestartPlotsCurves();
    Rod.Start(0);
    const double s = M.Values().SteadyStartAngle, w = M.Values().SteadyStartVelocity;
    SteadyAngle.Start(s * PxPerRad());
    SteadyVelocity.Start(w * PxPerVel());
    NaturalAngle.Start((M.Motion().Angle - s) * PxPerRad());
    NaturalVelocity.Start((M.Motion().AngVelocity - w) * PxPerVel());
}

void Plots::DrawPlotsColumn() {
    Lab::StripChart& angle = AngleChart();
    Lab::StripChart& velocity = VelocityChart();
    const QColor cursor = Slot(&Core::Palette::CursorColor);
    const double width = CurveWidth();
    velocity.Cursor(cursor);
    angle.Cursor(cursor);
    // The rod's level, a row of points with the jumps between them.
    Rod.Start(M.Values().RodAngle * PxPerRad());
    angle.Dot(Rod.Y, Slot(&Core::Palette::HubColor));
    if (M.Values().Decompose) {
        const QColor steady = Slot(&Core::Palette::SteadyColor);
        const QColor natural = Slot(&Core::Palette::NaturalColor);
        const double s = M.Values().SteadyCompanionAngle, w = M.Values().SteadyCompanionVelocity;
        velocity.Segment(SteadyVelocity, w * PxPerVel(), steady);
        velocity.Segment(NaturalVelocity, (M.Motion().AngVelocity - w) * PxPerVel(), natural);
        angle.Segment(SteadyAngle, s * PxPerRad(), steady);
        angle.Segment(NaturalAngle, (M.Motion().Angle - s) * PxPerRad(), natural);
    }
    velocity.Segment(VelocityTrace(), M.Motion().AngVelocity * PxPerVel(), Slot(&Core::Palette::VelocityColor), width);
    angle.Segment(AngleTrace(), M.Motion().Angle * PxPerRad(), Slot(&Core::Palette::AngleColor), width);
}

void Plots::ShowSystProperties() {
    if (M.Values().Decompose)
        SetChartsCaption(S.FrictionOn ? "    Angle and Velocity at Transient as the Sum of Constrained Steady and "
                                        "Natural Damped Oscillations"
                                      : "    Angle and Velocity at Transient as the Sum of Constrained Steady and "
                                        "Natural Oscillations");
    else
        SetChartsCaption(Plain);
    ShowLegend(M.Values().Decompose);
    Panel.Show({});
}

Core::BoxText Plots::ExamplePrompt(int index) const {
    return {.Title = "", .Text = Examples[size_t(index)].Prompt};
}

void Plots::ApplyExample(int index) {
    const Example& e = Examples[size_t(index)];
    Pause();
    SetGoCaption("Go");
    EnableGo(true);
    C.LoadExample({.Drive = Core::ParameterText(e.Period, e.PeriodPattern),
                   .Amplitude = Core::ParameterText(e.Amplitude, e.AmplitudePattern),
                   .Quality = Core::ParameterText(e.Quality, e.QualityPattern),
                   .Angle = Core::ParameterText(e.Angle, e.AnglePattern),
                   .Velocity = Core::ParameterText(0, "0.0"),
                   .StartSteady = e.Steady,
                   .Decompose = e.Decompose,
                   .AfterFull = e.Mode});
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    Phys().PlaceAtGlideStart();
    ResetSystMotion();
    DrawSystDial();
    LayOutPlots();
    DrawPlotsAxes();
    Button("Command_Go")->setFocus(Qt::OtherFocusReason);
}

} // namespace Square
