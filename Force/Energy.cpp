#include "Force/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/Driven/DrivenWindows.h"
#include "Common/Lab/Phase/SectionMarks.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Toolkit/Controls.h"
#include "Force/HLP_FRC.h"
#include "Force/Plots.h"
#include "Force/Syst.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace Force {

namespace {

constexpr int SubframesPerColumn = 8;
constexpr double FloorDeg = 0.01;     // the automatic scales reach at least this far
constexpr double LeastCustom = 0.001; // custom maxima, rad and natural units
const QColor EllipseBlue(0, 0, 255);
const QColor RodWells(192, 192, 192);

struct Example {
    const char* Prompt;
    double Frequency;
    const char* FrequencyPattern;
    double Amplitude;
    double Quality;
    const char* QualityPattern;
    int Periods;
    bool Steady;
    bool History; // a transient example turns the history on; the others keep it
};

const std::array<Example, Energy::ExampleCount> Examples{{
    {"For kinematically excited forced steady-state oscillations "
     "below resonance the maximal (as well as the average) value of kinetic "
     "energy is greater than the corresponding value of potential energy "
     "(in contrast to the mode of dynamic excitation by a direct "
     "action of the external force on the oscillator). ",
     0.75, "0.0#", 25, 30, "#0.0", 2, true, false},
    {"At resonance the maximal (as well as the average) values "
     "of the kinetic energy and potential energy are equal to one "
     "another.   But at the kinematic mode of excitation the total "
     "energy does not remain constant even at exact tuning "
     "to resonance (in contrast to the dynamic excitation by a "
     "direct action of the external force on the oscillator). ",
     1, "0.0", 15, 10, "#0.0", 3, true, false},
    {"For kinematically excited forced steady-state oscillations "
     "over resonance the maximal (as well as the average) value of kinetic "
     "energy is smaller than the corresponding value of potential energy "
     "(in contrast to the mode of dynamic excitation by a direct "
     "action of the external force on the oscillator). ",
     1.25, "#0.0", 25, 40, "##0.0", 3, true, false},
    {"This example shows the energy transformations "
     "during the transient process in the case when the "
     "external driving frequency is smaller than the natural "
     "frequency of the oscillator.  ",
     0.75, "0.0##", 25, 20, "##0.0", 3, false, true},
    {"This example shows energy transformations occurring "
     "during the transient process in the case of exact "
     "tuning to resonance.",
     1, "0.0", 15, 7, "#0.0", 6, false, false},
    {"This example shows the energy transformations "
     "during the transient process in the case when the "
     "external driving frequency is greater than the natural "
     "frequency of the oscillator.  ",
     1.25, "0.0##", 25, 30, "##0.0", 5, false, true},
}};

Lab::SystSpec EnergyWindow() {
    Lab::SystSpec view = Lab::DrivenEnergyWindow(PlotsSpec().View);
    view.WindowTwips = {12300, 9600};
    view.SettingsAtTwips = {7425, 220};
    view.Layout.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.Layout.FastLabel = "Label8";
    view.Layout.Properties = {
        {"Label15", " External Frequency:", Lab::DrivenRows::EnergyDrive, "Label16", "  (in natural frequency units)",
         true},
        {"Label17", " External Amplitude:", Lab::DrivenRows::EnergyAmplitude, "Label18",
         "  (degrees of rod deflection)", true},
        {"Label_Quality", " Quality Factor:", Lab::DrivenRows::QualityValue, nullptr, nullptr, true}};
    view.Layout.Initial = {
        {"Label1", " Deflection Angle:", Lab::DrivenRows::AngleValue, "Label2", "  (in degrees)", true},
        {"Label3", " Angular Velocity:", Lab::DrivenRows::VelocityValue, "Label4", "  (natural frequency units)",
         true}};
    view.Layout.PictureTwips = {2655, 2640};
    view.Layout.Geometry.RingDivisor = 8;
    view.Menus.Examples = {
        {"Mnu_Steady",
         "&Steady Oscillations",
         {{"Mnu_St_Below", "&Below Resonance"}, {"Mnu_St_At", "At &Resonance"}, {"Mnu_St_Over", "&Over Resonance"}}},
        {"Mnu_Transient",
         "&Transient Swinging",
         {{"Mnu_Tr_Below", "&Below Resonance"}, {"Mnu_Tr_At", "At &Resonance"}, {"Mnu_Tr_Over", "&Over Resonance"}}}};
    return view;
}

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec = [] {
        Lab::EnergySpec energy = Lab::DrivenEnergySpec(EnergyWindow());
        energy.PlotsCaption = "        Deflection Angle, Angular Velocity, and Rod Position";
        energy.TimeScale.UnitLabel = "Label10"; // Label14 is the legend's "Full Energy"
        energy.DefaultPeriods = 4;
        energy.EvenColumns = false;
        return energy;
    }();
    return spec;
}

Energy::Energy(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<Physics>()}
    , EnergyView(windows, EnergySpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Panel(*this, Rotor, [this] { return Readout(S, M); }) {
    // The name of the quality factor opens the settings as the values do.
    QLabel* quality = Find("Label_Quality");
    quality->setCursor(Qt::PointingHandCursor);
    Toolkit::OnClick(quality, [this] { OpenSettings(); });
    LayOutEnergyPlots();
}

int Energy::TimeScaleFor(double r) {
    if (r >= 0.5 && r < 2) return 4;
    int n = std::max(1, Core::RoundToInt(std::min(2 * r, 1e6)));
    if (n > 8) n = Core::RoundToInt(std::floor(std::min(r, 1e6) + 0.5));
    return n;
}

// One column is 1/C of a drive period in eight sub-frames; slowing down makes the steps smaller.
void Energy::SetSystTimeStep() {
    C.SetTimeStep({.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = 60});
}

// Two columns per timer event, except at the speed's middle setting.
void Energy::Tick() {
    EnergyView::Tick();
    if (SystRunning() && S.Options.SpeedValue != 0 && !M.Values().Broken) EnergyView::Tick();
}

Core::BoxText Energy::BrokenWarning() const {
    return WarnBroken();
}

// --- Scales and energies ---

Lab::EnergyScales Energy::ScalesFor(Control& control, int periods) {
    const Session& S = control.Shared();
    const Model& M = control.Rotor();
    const double r = M.Values().ExcitationFrequency, k = M.Values().StiffnessCoef;
    const std::initializer_list<Lab::MagnitudeBand> none{};
    auto angleAxis = [](double a, std::initializer_list<Lab::MagnitudeBand> bands, const char* otherwise) {
        return Lab::Axis(a, a * Core::DegPerRad, bands, otherwise);
    };
    if (!S.Options.AutoScale) {
        // The custom velocity is in natural units: v / r in the drive's, and the energy scale holds its square.
        const double a = std::max(double(S.Options.CustomMaxAngle), LeastCustom);
        const double v = std::max(double(S.Options.CustomMaxAngVelocity), LeastCustom) / r;
        return {.Angle = angleAxis(a, {{1, ".0#"}, {10, "#.0"}}, "###"),
                .Velocity = v,
                .Energy = std::max(k * a * a, v * v)};
    }
    if (M.Values().StartSteady)
        return {.Angle = angleAxis(M.Values().SteadyAmplitude, none, "###"),
                .Velocity = M.Values().SteadyVelAmplitude,
                .Energy = M.Values().SteadyMaxEnergy};
    float axisDeg = control.LookAhead(periods).AngleDeg;
    double angle = std::fabs(double(M.Ahead().Angle)), velocity = std::fabs(double(M.Ahead().AngVelocity));
    double energy = M.Ahead().Energy;
    if (axisDeg < float(FloorDeg)) {
        // A motion under the floor is shown on the floor's scales; a floor only ever raises a maximum, so that a fast
        // small swing of a slow drive stays inside the velocity plot.
        const double floor = FloorDeg * Core::RadPerDeg;
        axisDeg = float(FloorDeg);
        angle = std::max(angle, floor);
        velocity = std::max(velocity, floor);
        energy = std::max(energy, k * floor * floor);
    }
    if (M.Ahead().Angle > float(BreakAngle))
        return {.Angle = Lab::Axis(BreakAngle, 240, none, "###"),
                .Velocity = BreakAngle,
                .Energy = BreakAngle * BreakAngle};
    return {.Angle = Lab::Axis(angle, axisDeg, {{FloorDeg * 1.000001, "#.0#"}, {1, "0.0"}, {10, "#.0"}}, "###"),
            .Velocity = velocity,
            .Energy = energy};
}

Lab::Energies Energy::EnergiesNow() const {
    const double twist = M.Motion().Angle - M.Values().RodAngle;
    return {.Potential = M.Values().StiffnessCoef * twist * twist,
            .Kinetic = M.Motion().AngVelocity * M.Motion().AngVelocity};
}

// The well of the rod at rest, and those of the rod at its two end positions; they stay while the rod moves.
void Energy::DrawEnergyWell() {
    const double w = CurveWidth(), k = M.Values().StiffnessCoef, a = M.Values().RodAmplitude;
    Well().DrawPotential([k, a](double x) { return k * (x - a) * (x - a); }, RodWells, w);
    Well().DrawPotential([k, a](double x) { return k * (x + a) * (x + a); }, RodWells, w);
    EnergyView::DrawEnergyWell();
}

// The rod's deflection in the time plot, while it lies inside the angle scale.
void Energy::DrawColumnMarks() {
    Lab::DrawRodLevel(*this, Rod, M.Values().RodAngle, M.Values().RodAmplitude, Slot(&Core::Palette::HubColor));
}

Core::Color Energy::TrajectoryColor(const Core::Palette& colors) const {
    return S.Options.ShowPoincare ? S.InForce(Model::Own).PoincareTraceColor : colors.PhaseColor;
}

// The section at a period's end, and the whole history again when the sweep is full.
void Energy::PeriodEnded() {
    if (S.Options.ShowPoincare) {
        Lab::SectionLook look{.Mark = Slot(&Core::Palette::PoincareColor)};
        if (S.Options.ShowHistory && !M.Values().StartSteady) look.Fill = Slot(&Core::Palette::DialBackColor);
        Lab::MarkSection(Plane(), M.Sections(), !M.Values().StartSteady, look);
    }
    if (PeriodsDrawn() + 1 >= PeriodsShown()) DrawHistory();
}

void Energy::DrawHistory() {
    if (M.Values().StartSteady || !S.Options.ShowHistory) return;
    Lab::DrawSectionHistory(Plane(), M.Sections(),
                            {.Mark = Slot(&Core::Palette::PoincareColor), .Fill = Slot(&Core::Palette::DialBackColor)});
}

void Energy::RestartEnergyCurves() {
    if (!M.Values().UnboundedResonance)
        Plane().Ellipse(M.Values().SteadyAmplitude, M.Values().SteadyVelAmplitude, EllipseBlue, CurveWidth());
    DrawHistory();
    EnergyView::RestartEnergyCurves();
    Rod.Start(M.Values().RodAngle * PxPerRad());
}

// --- Examples ---

Core::BoxText Energy::ExamplePrompt(int index) const {
    return {.Title = "Example", .Text = Examples[size_t(index)].Prompt};
}

void Energy::ApplyExample(int index) {
    const Example& e = Examples[size_t(index)];
    Pause();
    EnableGo(true);
    Lab::DrivenPreset preset{.Drive = Core::ParameterText(e.Frequency, e.FrequencyPattern),
                             .Amplitude = Core::ParameterText(e.Amplitude, "#0.0"),
                             .Quality = Core::ParameterText(e.Quality, e.QualityPattern),
                             .Angle = Core::ParameterText(0, "0.0"),
                             .Velocity = Core::ParameterText(0, "0.0"),
                             .AutoScale = true,
                             .StartSteady = e.Steady,
                             .AfterFull = Core::AfterFull::Pause};
    if (!e.Steady) {
        preset.ShowPoincare = false;
        if (e.History) preset.ShowHistory = true;
    }
    C.LoadExample(preset);
    TimeScale().Show(e.Periods);
    SettleExample([this] { Phys().PlaceAtGlideStart(); });
    SetGoCaption("Go");
    Button("Command_Go")->setFocus(Qt::OtherFocusReason);
}

} // namespace Force
