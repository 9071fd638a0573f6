#include "Square/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/Driven/DrivenWindows.h"
#include "Common/Lab/Phase/SectionMarks.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Toolkit/Controls.h"
#include "Square/HLP.h"
#include "Square/Plots.h"
#include "Square/Syst.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Square {

namespace {

constexpr int SubframesPerColumn = 4;
constexpr double FloorDeg = 0.1;      // the automatic scales reach at least this far
constexpr double LeastCustom = 0.001; // custom maxima, rad and natural units
constexpr const char* Number = "#0.0#";

struct Example {
    const char* Prompt;
    double Period;
    double Amplitude;
    double Quality;
    const char* QualityPattern;
    int Periods;
    bool Steady;
};

const std::array<Example, Energy::ExampleCount> Examples{{
    {"At relatively frequent constrained jumps of the rod ( T << To ) the rotor does not manage to turn much towards "
     "the rod during the interval between the jumps, so the strain of the spring remains nearly constant between the "
     "jumps.  That's why the rotor turns with constant acceleration, and its velocity changes linearly in time. ",
     0.25, 75, 30, "##0.0", 3, true},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of the "
     "external force steady-state oscillations occur mainly with the natural period due to the resonant response of "
     "the oscillator to this harmonic of the external force. ",
     3, 25, 8, Number, 2, true},
    {"If the period of the square-wave external torque equals an even number of the natural periods, the rotor "
     "executes several complete natural oscillations (two in the example) about each of the displaced equilibrium "
     "positions. ",
     4, 55, 8, Number, 1, true},
    {"This example shows that at relatively seldom jumps of the rod we can treat the steady-state forced oscillations "
     "of the rotor as its natural damped oscillations, occurring by turns about equilibrium positions, displaced  with "
     "the rod to one or to the other side.",
     7, 45, 5, Number, 1, true},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of the "
     "external force the swing of forced oscillations gradually increases due to resonance of the oscillator with this "
     "harmonic of the external force.    ",
     3, 25, 15, Number, 3, false},
    {"This example shows that at relatively seldom jumps of the driving rod forced oscillations of the rotor can be "
     "treated as its natural damped oscillations occurring by turns about equilibrium positions displaced with the rod "
     "to one or to the other side. ",
     7, 45, 5, Number, 2, false},
}};

Lab::SystSpec EnergyWindow() {
    Lab::SystSpec view = Lab::DrivenEnergyWindow(PlotsSpec().View);
    view.WindowTwips = {12060, 8640};
    view.Layout.SlowLabel = "Label25"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.Layout.FastLabel = "Label26";
    view.Layout.Properties = {
        {"Label3", " External Period T :", Lab::DrivenRows::EnergyDrive, "Label15", " (in natural periods To)", true},
        {"Label16", " External Amplitude:", Lab::DrivenRows::EnergyAmplitude, "Label17", " (degrees of rod deflection)",
         true},
        {"Label_Quality", " Quality Factor:", Lab::DrivenRows::QualityValue, nullptr, nullptr, true}};
    view.Layout.Initial = {
        {"Label9", " Deflection Angle:", Lab::DrivenRows::AngleValue, "Label10", " (in degrees)", true},
        {"Label11", " Angular Velocity:", Lab::DrivenRows::VelocityValue, "Label24", " (natural frequency units)",
         true}};
    view.Layout.PictureTwips = {2655, 2595};
    view.Layout.Geometry.HubDivisor = 12;
    view.Menus.Examples = {{nullptr,
                            nullptr,
                            {{"Mnu_St_Frequent", "&Steady Oscillations at T<< To"},
                             {"Mnu_St_Resonance", "    ...    at &Resonance T = 3To"},
                             {"Mnu_St_Even", "    ...    at  T = &4To"},
                             {"Mnu_St_Seldom", "    ...    at  &T >> To"},
                             {"Mnu_Tr_Resonance", "Transient at Resonance T = &3To "},
                             {"Mnu_Tr_Seldom", "    ...    &at  T >> To"}}}};
    view.Menus.ViewMenu.push_back({"Mnu_Spectr", "Spectrum &Transformation", Lab::Win::Spectr});
    Lab::SetHelpCaption(view.Menus.HelpMenu, &Lab::HelpTexts::ChangingProperties, Lab::ChangingProrerties);
    return view;
}

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec = [] {
        Lab::EnergySpec energy = Lab::DrivenEnergySpec(EnergyWindow());
        energy.EnergyCaption = "Potential, Kinetic, and Full Energy";
        energy.AreaExtra = 5;
        energy.UnitTwips = 1275;
        energy.TimeScale.UnitLabel = "Label27"; // Label14 is the legend's "Full Energy"
        energy.DefaultPeriods = 2;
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
    Places().SkipUnitUnderRow(); // "periods of the external action" would take four lines beside the box
    // The rod jumps in the middle and at the end of a period, between two columns: the potential and the total
    // energy jump with it at the column just drawn.
    Rotor.Tell([this] {
        TimePlot().Jump(Rod, M.Values().RodAngle * PxPerRad(), Slot(&Core::Palette::HubColor));
        DrawEnergyJump();
    });
    Button("Command_Change")->setText("Change");
    // The name of the quality factor opens the settings as the values do.
    QLabel* quality = Find("Label_Quality");
    quality->setCursor(Qt::PointingHandCursor);
    Toolkit::OnClick(quality, [this] { OpenSettings(); });
    LayOutEnergyPlots();
}

int Energy::TimeScaleFor(double f) {
    if (!(f < 1)) return 3;
    return std::clamp(Core::RoundToInt(3 * f + 0.6), 1, 14);
}

// A column is 1/C of a drive period in four sub-frames; a slow drive takes more steps, slowing down makes them
// smaller.
void Energy::SetSystTimeStep() {
    const int s = std::min(Core::RoundToInt(6 * (4 + 3 * M.Values().ExcitationPeriod)), 100);
    C.SetTimeStep({.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = s * 2});
}

// Two columns per timer event at the faster settings.
void Energy::Tick() {
    EnergyView::Tick();
    if (SystRunning() && S.Options.SpeedValue > 0 && !M.Values().Broken) EnergyView::Tick();
}

Core::BoxText Energy::BrokenWarning() const {
    return WarnBroken();
}

bool Energy::MayLeaveFor(Lab::WindowId target) {
    return target != Lab::Win::Spectr || MayShowSpectrum(this, M);
}

// --- Scales and energies ---

Lab::EnergyScales Energy::ScalesFor(Control& control, int periods) {
    const Session& S = control.Shared();
    const Model& M = control.Rotor();
    const double k = M.Values().StiffnessCoef, f = M.Values().ExcitationFrequency;
    const double floor = FloorDeg * Core::RadPerDeg;
    const std::initializer_list<Lab::MagnitudeBand> none{};
    if (!S.Options.AutoScale) {
        // The custom velocity is in natural units: v T/T0 in the drive's, and the energy scale holds its square.
        const double a = std::max(double(S.Options.CustomMaxAngle), LeastCustom);
        const double v = std::max(double(S.Options.CustomMaxAngVelocity), LeastCustom) / f;
        return {.Angle = Lab::Axis(a, float(a * Core::DegPerRad), {{1, "0.0"}, {10, "#.0"}}, "###"),
                .Velocity = v,
                .Energy = std::max(v * v, k * a * a)};
    }
    if (M.Values().StartSteady) {
        const double a = Lab::Floored(M.Values().SteadyAmplitude, floor);
        return {.Angle = Lab::Axis(a, M.Values().SteadyAmplitudeDeg, none, "###"),
                .Velocity = Lab::Floored(M.Values().SteadyVelAmplitude, floor),
                .Energy = Lab::Floored(M.Values().SteadyMaxEnergy, k * floor * floor)};
    }
    control.LookAhead(periods);
    if (M.Ahead().Angle > float(BreakLimit))
        return {.Angle = Lab::Axis(Lab::Floored(M.Values().BreakAngle, floor), std::fabs(M.Values().BreakAngleDeg),
                                   none, "###"),
                .Velocity = Lab::Floored(M.Values().BreakVelocity, floor),
                .Energy = Lab::Floored(M.Values().BreakEnergy, k * floor * floor)};
    // A rotor at rest gives no maximum to scale by and is shown on the floor's scales; any swing, however small,
    // fills its plots.
    const auto orFloor = [](double maximum, double least) {
        const double m = std::fabs(maximum);
        return m > 0 && std::isfinite(m) ? m : least;
    };
    const float angleDeg = M.Ahead().Angle > 0 ? M.Ahead().AngleDeg : float(FloorDeg);
    return {.Angle = Lab::Axis(orFloor(M.Ahead().Angle, floor), angleDeg, {{1, "0.0"}, {10, "#.0"}}, "###"),
            .Velocity = orFloor(M.Ahead().AngVelocity, floor),
            .Energy = orFloor(M.Ahead().Energy, k * floor * floor)};
}

Lab::Energies Energy::EnergiesNow() const {
    const double twist = M.Motion().Angle - M.Values().RodAngle;
    return {.Potential = M.Values().StiffnessCoef * twist * twist,
            .Kinetic = M.Motion().AngVelocity * M.Motion().AngVelocity};
}

// The well about the rod's positive position; its twin about the negative one is drawn beside it.
double Energy::WellPotential(double angle) const {
    const double twist = angle - M.Values().RodAmplitude;
    return M.Values().StiffnessCoef * twist * twist;
}

void Energy::DrawEnergyWell() {
    const double k = M.Values().StiffnessCoef, a = M.Values().RodAmplitude;
    Well().DrawPotential([k, a](double x) { return k * (x + a) * (x + a); }, Slot(&Core::Palette::PotentialColor),
                         CurveWidth());
    EnergyView::DrawEnergyWell();
}

// The rod's level in the time plot, while it lies inside the angle scale.
void Energy::DrawColumnMarks() {
    Lab::DrawRodLevel(*this, Rod, M.Values().RodAngle, M.Values().RodAmplitude, Slot(&Core::Palette::HubColor));
}

Core::Color Energy::TrajectoryColor(const Core::Palette& colors) const {
    return S.Options.ShowPoincare ? colors.PhaseSectionColor : colors.PhaseColor;
}

void Energy::PeriodEnded() {
    if (S.Options.ShowPoincare && !M.Values().StartSteady)
        Lab::MarkSection(Plane(), M.Sections(), true,
                         {.Mark = Slot(&Core::Palette::PoincareColor), .Width = CurveWidth()});
}

void Energy::RestartEnergyCurves() {
    // The equilibrium positions of the rotor with the rod at either side.
    const QColor hub = Slot(&Core::Palette::HubColor);
    Plane().Mark(-M.Values().RodAmplitude, 0, hub, CurveWidth() + 1);
    Plane().Mark(M.Values().RodAmplitude, 0, hub, CurveWidth() + 1);
    if (!M.Values().StartSteady && S.Options.ShowHistory)
        Lab::DrawSectionHistory(Plane(), M.Sections(),
                                {.Mark = Slot(&Core::Palette::PoincareColor), .Width = CurveWidth()});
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
    SetGoCaption("Go");
    EnableGo(true);
    C.LoadExample({.Drive = Core::ParameterText(e.Period, Number),
                   .Amplitude = Core::ParameterText(e.Amplitude, Number),
                   .Quality = Core::ParameterText(e.Quality, e.QualityPattern),
                   .Angle = Core::ParameterText(0, "0.0"),
                   .Velocity = Core::ParameterText(0, "0.0"),
                   .AutoScale = true,
                   .StartSteady = e.Steady,
                   .Decompose = false,
                   .AfterFull = Core::AfterFull::Pause});
    TimeScale().Show(e.Periods);
    SettleExample([this] { Phys().PlaceAtGlideStart(); });
    Button("Command_Go")->setFocus(Qt::OtherFocusReason);
}

} // namespace Square
