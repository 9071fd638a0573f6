#include "Force/Plots.h"

#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Force/HLP_FRC.h"

#include <QPushButton>

#include <array>
#include <cmath>
#include <optional>

namespace Force {

namespace {

constexpr int SubframesPerColumn = 8;
constexpr double FloorDeg = 0.01; // the automatic scales reach at least this far
constexpr const char* Transient =
    "    Deflection Angle and the Rod Deflection, Angular Velocity and the Driving Torque";

struct Example {
    const char* Prompt;
    double Frequency;
    const char* FrequencyPattern;
    double Amplitude;
    const char* AmplitudePattern;
    double Quality; // 0: no friction
    const char* QualityPattern;
    double Angle;
    const char* AnglePattern;
    int Periods;
    bool Decompose;
    Core::AfterFull Mode;
};

constexpr Core::AfterFull Over = Core::AfterFull::DrawOver;
constexpr Core::AfterFull Stop = Core::AfterFull::Pause;

const std::array<Example, Plots::ExampleCount> Examples{{
    {"This example shows the transient process of resonant swinging of oscillator with zero initial conditions "
     "(from the state of rest in the equilibrium position).  Pay attention to the character of growth of the "
     "amplitude and to the phase relations between the oscillations of the flywheel and those of the driving rod.  ",
     1.0, "0.0", 15.0, "#0.0", 15.0, "#0.0", 0, "0.0", 12, false, Over},
    {"Here you will see the plots of steady-state oscillations and of damped natural oscillations of the same "
     "frequency whose superposition gives the transient process with monotonous growth of the amplitude. ",
     1.0, "0.0", 15.0, "#0.0", 10.0, "#0.0", 0, "0.0", 12, true, Stop},
    {"This example shows that at exact tuning to resonance in the absence of friction the amplitude of forced "
     "oscillations grows linearly in time.  ",
     1.0, "0.0", 6.0, "0.0", 0, nullptr, 0, "0.0", 12, false, Stop},
    {"This example shows that at exact tuning to resonance the amplitude can diminish for some time even in the "
     "absence of friction.  It will be so if at the moment when the external driving force begins to operate, the "
     "flywheel is displaced to the right side from the equilibrium position.  ",
     1.0, "0.0", 8.0, "#0.0", 0, nullptr, 175.0, "##0.0", 15, false, Stop},
    {"This example shows that near resonance the transient process has the character of beats whose frequency equals "
     "the difference between the oscillator natural frequency and the frequency of the external driving force.   "
     "Due to friction these beats gradually damp away. ",
     0.8, "0.0", 25.0, "#0.0", 30.0, "#0.0", 0, "0.0", 12, false, Over},
    {"Here you will see the plots of steady-state oscillations and of natural damped oscillations whose "
     "superposition gives the transient process that has the character of gradually fading beats. ",
     0.75, "0.0#", 25.0, "#0.0", 10.0, "#0.0", 0, "0.0", 6, true, Stop},
    {"This example shows the beats produced by the superposition of steady-state forced oscillations and natural "
     "oscillations of a slightly different frequency. In the absence of friction natural oscillations do not damp, "
     "and the beats last indefinitely. ",
     0.8, "0.0", 25.0, "#0.0", 0, nullptr, 0, "0.0", 12, false, Stop},
    {"This example shows that near resonance the transient process has the character of beats whose frequency equals "
     "the difference between the frequency of the external force and the natural frequency.  Due to friction these "
     "beats gradually damp.  ",
     1.2, "#0.0", 25.0, "#0.0", 60.0, "#0.0", 0, "0.0", 12, false, Over},
    {"This example shows how at a slow motion of the driving rod the flywheel follows the rod, executing relatively "
     "rapid natural damped oscillations about some middle equilibrium position that moves to and fro alongside the "
     "rod. ",
     0.2, "#0.0", 45.0, "#0.0", 30.0, "#0.0#", -45.0, "#0.0", 4, false, Over},
    {"This example shows the plots of relatively slow steady-state oscillations and of rapid natural damped "
     "oscillations whose superposition gives the observed transient process. ",
     0.2, "#0.0", 45.0, "#0.0", 10.0, "#0.0", -45.0, "#0.0", 2, true, Stop},
    {"At rather rapid constrained oscillations of the driving rod the transient process can be considered as forced "
     "rapid oscillations of small amplitude, occurring in the opposite phase with the rod, superimposed on rather "
     "slow natural damped oscillations. ",
     6.0, "#0.0", 75.0, "#0.0", 10.0, "#0.0", 0, "0.0", 18, false, Over},
    {"This example shows the plots of relatively rapid steady-state oscillations and slow damped natural oscillations "
     "whose superposition gives the observed transient process. ",
     6.0, "0.0", 75.0, "#0.0", 10.0, "#0.0", 0, "0.0", 12, true, Stop},
}};

// A scale whose labels show degrees, and one whose labels show natural-frequency units.
Lab::AxisScale AngleAxis(double maximum, std::initializer_list<Lab::MagnitudeBand> bands, const char* otherwise) {
    return Lab::Axis(maximum, maximum * Core::DegPerRad, bands, otherwise);
}
Lab::AxisScale VelocityAxis(double maximum, double r, std::initializer_list<Lab::MagnitudeBand> bands,
                            const char* otherwise) {
    return Lab::Axis(maximum, maximum * r, bands, otherwise);
}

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
             .Properties = {{"Label3", " External Frequency:", Lab::DrivenRows::Drive, "Label15",
                             " (natural frequency units) ", true},
                            {"Label16", " External Amplitude:", Lab::DrivenRows::Amplitude, "Label17",
                             " (degrees of rod deflect.)", true},
                            {"Label_Q_Name", " Quality Factor:", Lab::DrivenRows::Quality, nullptr, nullptr, true}},
             .Initial = {{"Label9", " Deflection Angle:", Lab::DrivenRows::Angle, "Label10", " (in degrees)", true},
                         {"Label11", " Angular Velocity:", Lab::DrivenRows::Velocity, "Label12",
                          " (natural frequency units)", true}},
             .StepButton = true,
             .ButtonsPerRow = 3,
             .OptionsButton = true,
             .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
             .AnimationFrame = "Frame3D6",
             .SkipUnit = "periods of the external torque",
             .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip Animation"},
             .Results = {{"Label_T", "Time:", Lab::TimeRow},
                         {"Label_O", "Osc.:", Lab::OscillationsRow},
                         {"Label22", "Steady Amplitude:", Lab::DrivenRows::Steady},
                         {"Label23", "Maximal Deflection:", Lab::DrivenRows::Max}},
             .PictureTwips = {3375, 3495},
             .Geometry = {.RotorDivisor = 2.75,
                          .HubDivisor = 12,
                          .NeedleTailDivisor = 2.7,
                          .ArrowHalfWidthDivisor = 5.5,
                          .RingDivisor = 7,
                          .SpringOuterDivisor = 3,
                          .SpringInnerDivisor = 5,
                          .Holder = Lab::HolderKind::Rod,
                          .ZeroMarkExtra = 3,
                          .AxleOffset = 1}},
        .Behaviour = {.Return = Lab::SystReturn::Resume, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Zoom, SystMenu::Settings,
                          SystMenu::Options, SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual,
                          SystMenu::Help, SystMenu::Quit},
                  .Examples = {{"Mnu_Resonance",
                                "&Swinging at Resonance",
                                {{"Mnu_Res_Rest", "from the State of &Rest"},
                                 {"Mnu_Res_Decomp", "same with &Decomposition"},
                                 {"Mnu_Res_Con_Rest", "from Rest without &Friction"},
                                 {"Mnu_Res_Conser", "&same with Init. Deflection"}}},
                               {"Mnu_Near_Resonance",
                                "&Near Resonance",
                                {{"Mnu_Near_Below", "&Below Resonance"},
                                 {"Mnu_Near_Decomp", "same with &Decomposition"},
                                 {"Mnu_Near_Beats", "&Beats without Friction"},
                                 {"Mnu_Near_Over", "&Over  Resonance"}}},
                               {"Mnu_Far_Res",
                                "&Far from Resonance",
                                {{"Mnu_Low_Freq", "&Low Frequency"},
                                 {"Mnu_Low_Decomp", "same with &Decomposition"},
                                 {"Mnu_High_Freq", "&High Frequency"},
                                 {"Mnu_High_Decomp", "&same with Decomposition"}}}},
                  .ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .ManualCaption = "&Manual",
                  .HelpMenu = Lab::StandardHelpMenu(
                      {.Names = Lab::HelpNames::Long, .Separators = Lab::HelpSeparators::Separator}),
                  .Context = Lab::StandardContextMenu()},
    };
}

} // namespace

const Lab::PlotsSpec& PlotsSpec() {
    using Lab::SystMenu;
    static const Lab::PlotsSpec spec{
        .View = PlotsWindow(),
        .ChartsCaption = Transient,
        .TimeScale = {.Unit = "(external periods)"},
        .DefaultPeriods = 6,
        .StepTicks = 2,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
        .Legend = {{.Lines = {{&Core::Palette::SteadyColor, 1.0 / 3}, {&Core::Palette::NaturalColor, 2.0 / 3}},
                    .Text = "Steady\nNatural",
                    .Thick = false}},
    };
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<Physics>()}
    , PlotsView(windows, PlotsSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Panel(*this, Rotor, [this] { return Readout(S, M); }) {}

namespace {

// Many drive periods for a fast drive, few for a slow one.
int FastDriveScale(double r, int n) {
    if (r > 3) n = Core::RoundToInt(4 * std::floor(r + 0.5));
    if (r > 5) n = Core::RoundToInt(3 * std::floor(r + 0.5));
    return std::min(n, 24);
}

} // namespace

int Plots::TimeScaleAtLoad(double r) {
    const int n = static_cast<int>(std::min(std::floor(8 * r), 1000.0));
    return FastDriveScale(r, std::max(n, 1));
}

int Plots::TimeScaleFor(double r) {
    int n = FastDriveScale(r, std::max(Core::RoundToInt(std::min(8 * r, 1000.0)), 2));
    if (r >= 0.5 && r < 2) n = 12;
    return n;
}

void Plots::Load() {
    TimeScale().Show(TimeScaleAtLoad(M.Values().ExcitationFrequency));
    PlotsView::Load();
}

// One column is 1/C of a drive period at every speed; slowing down makes the steps smaller.
void Plots::SetSystTimeStep() {
    C.SetTimeStep({.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = 80});
}

double Plots::NaturalPeriodColumns() const {
    return float(ColumnsPerPeriod() * M.Values().ExcitationFrequency);
}

Lab::PlotScales Plots::FitScales() {
    return DrivenScales(C, PeriodsShown());
}

ScaleInputs ScaleInputsOf(Control& control, int periods) {
    ScaleInputs in = Lab::DrivenScaleInputsOf(control.Shared(), control.Rotor());
    if (!in.AutoScale || in.StartSteady) return in;
    const Core::LookAheadMaxima& ahead = control.LookAheadAtLeast(periods, FloorDeg);
    // A swing under the floor is shown on the floor's scales.
    in.AheadDeg = ahead.AngleDeg < float(FloorDeg) ? float(FloorDeg) : ahead.AngleDeg;
    in.AheadAngle = ahead.Angle;
    in.AheadVelocity = ahead.AngVelocity;
    return in;
}

Lab::PlotScales DrivenScales(Control& control, int periods, const ScaleRules& rules) {
    return DrivenScales(ScaleInputsOf(control, periods), rules);
}

Lab::PlotScales DrivenScales(const ScaleInputs& in, const ScaleRules& rules) {
    const double r = in.Frequency;
    const double a = in.Steady;
    const std::initializer_list<Lab::MagnitudeBand> none{};
    if (!in.AutoScale) {
        const double angle = Lab::Floored(in.CustomAngle, FloorDeg * Core::RadPerDeg);
        const double shown = Lab::Floored(in.CustomVelocity, FloorDeg * Core::RadPerDeg);
        return {.Angle = AngleAxis(angle, {{1, ".0#"}, {10, "#.0"}}, "###"),
                .Velocity = VelocityAxis(shown / r, r, {{10, rules.CustomVelocity}}, "##")};
    }
    const Lab::PlotScales steady{.Angle = AngleAxis(a, none, "###"), .Velocity = VelocityAxis(a, r, none, "0.0")};
    if (in.StartSteady) return steady;

    const float axisDeg = in.AheadDeg;
    const double runAngle = in.AheadAngle, runVelocity = in.AheadVelocity;
    const float start = float(std::hypot(in.InitAngle, in.InitVelocity));
    const Lab::DrivenCurves curves{
        .Run = {.Angle = runAngle,
                .Velocity = runVelocity,
                .Scales = {.Angle = Lab::Axis(runAngle, axisDeg, none, "###"),
                           .Velocity = VelocityAxis(runVelocity, r, none, "0.0")}},
        .Steady = {.Angle = a, .Velocity = a, .Scales = steady},
        .Natural = {.Angle = in.NaturalAngle,
                    .Velocity = in.NaturalVelocity,
                    .Scales = {.Angle = AngleAxis(in.NaturalAngle, none, "###"),
                               .Velocity = VelocityAxis(in.NaturalVelocity, r, none, "0.0")}}};

    if (in.AheadAngle > float(BreakAngle) && in.AheadAngle > start) {
        // The charts reach exactly to the break limit, unless the parts need more room.
        const Lab::PlotScales scales{.Angle = Lab::Axis(BreakAngle, 240, none, "0"),
                                     .Velocity = VelocityAxis(BreakAngle, r, none, "#.#")};
        if (in.Decompose && a > BreakAngle) return Lab::ApplyClaims(scales, rules.AtBreak, curves);
        return scales;
    }

    const bool atFloor = axisDeg <= float(FloorDeg);
    const Lab::PlotScales scales{
        .Angle = Lab::Axis(runAngle, axisDeg, {{FloorDeg * 1.000001, "#.0#"}, {1, "0.0"}, {10, "#.0"}}, "###"),
        .Velocity = atFloor ? VelocityAxis(runVelocity, r, none, rules.FloorVelocity)
                            : VelocityAxis(runVelocity, r, {{10, "0.0"}}, "##")};
    if (!in.Decompose) return scales;
    return Lab::ApplyClaims(scales, in.PeriodCount == 0 ? rules.AtStart : rules.AfterStart, curves);
}

void Plots::RestartPlotsCurves() {
    PlotsView::RestartPlotsCurves();
    Rod.Start(0);
    const double s = M.SteadyAngleAt(0), w = M.SteadyVelocityAt(0);
    SteadyAngle.Start(s * PxPerRad());
    SteadyVelocity.Start(w * PxPerVel());
    NaturalAngle.Start((M.Motion().Angle - s) * PxPerRad());
    NaturalVelocity.Start((M.Motion().AngVelocity - w) * PxPerVel());
}

void Plots::DrawPlotsColumn() {
    Lab::StripChart& angle = AngleChart();
    Lab::StripChart& velocity = VelocityChart();
    if (!M.Values().Decompose) {
        PlotsView::DrawPlotsColumn();
        // The rod, at the angle's scale on both charts; on the velocity chart it stands for the driving torque.
        if (M.Ahead().Angle > float(M.Values().RodAmplitude)) {
            const QColor hub = Slot(&Core::Palette::HubColor);
            const double before = Rod.Y;
            angle.Segment(Rod, M.Values().RodAngle * PxPerRad(), hub);
            velocity.Line(before, Rod.Y, hub);
        }
        return;
    }
    const double s = float(M.SteadyAngleAt(M.Values().ExcitationPhase));
    const double w = float(M.SteadyVelocityAt(M.Values().ExcitationPhase));
    const QColor steady = Slot(&Core::Palette::SteadyColor);
    const QColor natural = Slot(&Core::Palette::NaturalColor);
    angle.Cursor(Slot(&Core::Palette::CursorColor));
    angle.Segment(SteadyAngle, s * PxPerRad(), steady);
    angle.Segment(NaturalAngle, (M.Motion().Angle - s) * PxPerRad(), natural);
    angle.Segment(AngleTrace(), M.Motion().Angle * PxPerRad(), Slot(&Core::Palette::AngleColor), CurveWidth());
    velocity.Cursor(QColor(255, 0, 0));
    velocity.Segment(SteadyVelocity, w * PxPerVel(), steady);
    velocity.Segment(NaturalVelocity, (M.Motion().AngVelocity - w) * PxPerVel(), natural);
    velocity.Segment(VelocityTrace(), M.Motion().AngVelocity * PxPerVel(), Slot(&Core::Palette::VelocityColor),
                     CurveWidth());
}

void Plots::ShowSystProperties() {
    if (M.Values().Decompose)
        SetChartsCaption(S.FrictionOn ? "    Angle and Velocity at Transient as the Sum of Steady-state and Natural "
                                        "Damped Oscillations"
                                      : "    Angle and Velocity at Transient as the Sum of Steady-state and Natural "
                                        "Oscillations");
    else
        SetChartsCaption(Transient);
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
    C.LoadExample(
        {.Drive = Core::ParameterText(e.Frequency, e.FrequencyPattern),
         .Amplitude = Core::ParameterText(e.Amplitude, e.AmplitudePattern),
         .Quality = e.Quality > 0 ? std::optional(Core::ParameterText(e.Quality, e.QualityPattern)) : std::nullopt,
         .Angle = Core::ParameterText(e.Angle, e.AnglePattern),
         .Velocity = Core::ParameterText(0, "0.0"),
         .Friction = e.Quality > 0,
         .AutoScale = true,
         .StartSteady = false,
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

Core::BoxText Plots::BrokenWarning() const {
    return WarnBroken();
}

} // namespace Force
