#include "Square/Phase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/Driven/DrivenWindows.h"
#include "Common/Lab/Phase/SectionMarks.h"
#include "Common/Lab/View/LabelTexts.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Square {

namespace {

constexpr int SubframesPerSixth = 4;
constexpr const char* Plain = "     Angular Velocity";
constexpr const char* Decomposed = "    Angular Velocity in Transient (Sum of Steady and Natural Oscillations)";

struct Example {
    const char* Prompt;
    double Period;
    double Amplitude;
    double Quality;
    const char* QualityPattern;
    double Angle;
    const char* AnglePattern;
    const char* VelocityPattern;
    int Periods;
    bool Steady;
    Core::AfterFull Mode;
};

constexpr Core::AfterFull Over = Core::AfterFull::DrawOver;
constexpr Core::AfterFull Stop = Core::AfterFull::Pause;
constexpr const char* Number = "##0.0#";

const std::array<Example, Phase::ExampleCount> Examples{{
    {"At frequent constrained jumps of the rod ( T << To ) the rotor doesn't manage to turn much towards the rod "
     "during an interval between the jumps, so that the strain of the spring remains nearly constant between the "
     "jumps.  That's why the rotor turns with constant acceleration, and its angular velocity grows linearly. ",
     0.25, 75, 30, "##0.0", 0, "0.0", "0.0", 5, true, Stop},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of "
     "the external force steady oscillations occur mainly with the natural period due to resonance of the "
     "oscillator caused by this harmonic of the external force.  ",
     3, 25, 8, Number, 0, "0.0", "0.0", 2, true, Stop},
    {"This example shows that at coincidence of the natural period with the period of one of the even harmonics of "
     "the external force the rotor executes several complete natural oscillations (two in the example) about each of "
     "the displaced equilibrium positions.  ",
     4, 55, 8, Number, 0, "0.0", "0.0#", 2, true, Stop},
    {"This example shows that at relatively seldom jumps of the rod steady-state forced oscillations of the rotor can "
     "be treated as its natural damped oscillations, occurring by turns about equilibrium positions, displaced with "
     "the rod to one or to the other side.",
     7, 45, 5, Number, 0, "0.0", "0.0", 2, true, Stop},
    {"This example shows how at a heavy friction the square-wave input impulses (produced by the jumps of the rod) "
     "are transformed by the oscillator into the distorted output impulses, i.e. in resulting periodic steady motion "
     "of the rotor.  Note how the fronts of the impulses are distorted.",
     5, 55, 1, Number, 65, "##0.0#", "0.0", 3, true, Over},
    {"This example shows that at coincidence of the natural period with the period of the external force of the "
     "square-wave time dependence forced oscillations are almost sinusoidal, and their amplitude gradually increases "
     "due to resonance of the oscillator with the first harmonic of the square-wave external force. ",
     1, 15, 7, Number, 0, "0.0", "0.0", 6, false, Over},
    {"This example shows that at coincidence of the natural period with the period of one of the odd harmonics of "
     "the external force the swing of forced oscillations gradually increases due to the resonant response of the "
     "oscillator to this harmonic of the external force.    ",
     3, 25, 15, Number, 0, "0.0", "0.0", 3, false, Stop},
    {"This example shows that at relatively seldom jumps of the driving rod forced oscillations of the rotor can be "
     "treated as its natural damped oscillations occurring by turns about equilibrium positions displaced with the "
     "rod to one or to the other side. ",
     7, 45, 5.5, "#0.0#", 0, "0.0", "0.0", 2, false, Stop},
}};

Lab::SystSpec PhaseWindow() {
    Lab::SystSpec view = Lab::DrivenPhaseWindow(PlotsSpec().View, "Label22");
    view.Layout.Properties = {
        {"Label3", " External Period T", Lab::DrivenRows::Drive, "Label15", " ( in natural periods  To )   ", true},
        {"Label16", " Extern. Amplitude", Lab::DrivenRows::Amplitude, "Label17", " (degrees of rod deflect.)", true},
        {"Label_Q_Name", " Quality Factor:", Lab::DrivenRows::Quality, nullptr, nullptr, true}};
    view.Layout.Initial = {
        {"Label9", " Deflection Angle:", Lab::DrivenRows::Angle, "Label10", " ( in degrees )", true},
        {"Label11", " Angular Velocity:", Lab::DrivenRows::Velocity, "Label12", " (natural frequency units)", true}};
    view.Layout.SkipUnit = "periods of rod oscillations";
    view.Layout.Geometry.RotorDivisor = 2.8;
    view.Menus.Examples = {{nullptr,
                            nullptr,
                            {{"Mnu_St_Frequent", "&Steady Oscillations at T << To"},
                             {"Mnu_St_Resonance", "     ...        at &Resonance T = 3To"},
                             {"Mnu_St_Even", "     ...        at T = &4To"},
                             {"Mnu_St_Seldom", "     ...        at &T >> To"},
                             {"Mnu_St_Friction", "     ...        with Heavy &Friction"},
                             {"Mnu_Tr_Resonance", "&Transient at Resonance T = To"},
                             {"Mnu_Tr_Third", "     ...        at Resonance T = &3To"},
                             {"Mnu_Tr_Seldom", "     ...        &at  T >> To"}}}};
    view.Menus.ViewMenu.push_back({"Mnu_Spectr", "Spectrum &Transformation", Lab::Win::Spectr});
    return view;
}

} // namespace

const Lab::PhaseSpec& PhaseSpec() {
    static const Lab::PhaseSpec spec = [] {
        Lab::PhaseSpec phase = Lab::DrivenPhaseSpec(PhaseWindow());
        phase.RowsExtra = 5;
        phase.TimeScale.Unit = "(external periods)";
        phase.DefaultPeriods = 6;
        phase.SubframesPerSixth = SubframesPerSixth;
        phase.SixthsPerTick = 1;
        phase.StepTicks = 3;
        phase.ContextStepTicks = 1;
        return phase;
    }();
    return spec;
}

Phase::Phase(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<Physics>(Model::Course::DecomposedInTransient, RodMarksShown::Always)}
    , PhaseView(windows, PhaseSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Panel(*this, Rotor, [this] { return Readout(S, M); }) {
    // The rod jumps in the middle and at the end of a period, drawn across the row just drawn.
    Rotor.Tell(
        [this] { AngleStrip().Jump(Rod, M.Values().RodAngle * Plane().PxPerRad(), Slot(&Core::Palette::HubColor)); });
    TimeScale().Show(TimeScaleFor(M.Values().ExcitationFrequency));
    LayOutPhasePlots();
}

int Phase::TimeScaleFor(double f) {
    if (!(f < 1)) return 6;
    return std::clamp(Core::RoundToInt(6 * f + 0.6), 1, 16);
}

// A tick is pi/C of drive phase in four sub-frames; a slow drive takes more steps, slowing down makes them smaller.
void Phase::SetSystTimeStep() {
    const int s = std::min(Core::RoundToInt(0.2 * (4 + 3 * M.Values().ExcitationPeriod)) + 3, 20);
    C.SetTimeStep({.FramesPerPeriod = RowsPerPeriod(), .SubframesPerFrame = 3 * SubframesPerSixth, .PerNotch = s * 4});
}

bool Phase::MayLeaveFor(Lab::WindowId target) {
    return target != Lab::Win::Spectr || MayShowSpectrum(this, M);
}

// --- Curves ---

void Phase::RestartPhaseCurves() {
    // The equilibrium positions of the rotor with the rod at either side.
    const QColor hub = Slot(&Core::Palette::HubColor);
    Plane().Mark(-M.Values().RodAmplitude, 0, hub, CurveWidth() + 1);
    Plane().Mark(M.Values().RodAmplitude, 0, hub, CurveWidth() + 1);
    SetText("Label_Pos", "");
    SetText("Label_Neg", "");
    if (!M.Values().StartSteady && S.Options.ShowHistory)
        Lab::DrawSectionHistory(Plane(), M.Sections(),
                                {.Mark = Slot(&Core::Palette::PoincareColor), .Width = CurveWidth()});
    PhaseView::RestartPhaseCurves();
    const double pxa = Plane().PxPerRad(), pxv = Plane().PxPerVel();
    Rod.Start(M.Values().RodAngle * pxa);
    const double s = M.Values().SteadyStartAngle, w = M.Values().SteadyStartVelocity;
    SteadyAngle.Start(s * pxa);
    SteadyVelocity.Start(w * pxv);
    NaturalAngle.Start((M.Motion().Angle - s) * pxa);
    NaturalVelocity.Start((M.Motion().AngVelocity - w) * pxv);
}

void Phase::DrawTrajectory() {
    const QColor color = Slot(S.Options.ShowPoincare ? &Core::Palette::PhaseSectionColor : &Core::Palette::PhaseColor);
    Plane().Segment(M.Motion().Angle, M.Motion().AngVelocity, color, CurveWidth());
}

void Phase::DrawPhaseColumn() {
    if (M.Values().Decompose) {
        Lab::StripChart& strip = VelocityStrip();
        const double px = Plane().PxPerVel(), w = M.Values().SteadyCompanionVelocity;
        strip.Segment(SteadyVelocity, w * px, Slot(&Core::Palette::SteadyColor));
        strip.Segment(NaturalVelocity, (M.Motion().AngVelocity - w) * px, Slot(&Core::Palette::NaturalColor));
    }
    PhaseView::DrawPhaseColumn();
}

void Phase::DrawPhaseRow() {
    Lab::StripChart& strip = AngleStrip();
    const double px = Plane().PxPerRad();
    // The rod's level, a column of points with the jumps between them.
    Rod.Start(M.Values().RodAngle * px);
    if (M.Values().StartSteady || M.Ahead().Angle > float(M.Values().RodAmplitude))
        strip.Dot(Rod.Y, Slot(&Core::Palette::HubColor));
    if (M.Values().Decompose) {
        const double s = M.Values().SteadyCompanionAngle;
        strip.Segment(SteadyAngle, s * px, Slot(&Core::Palette::SteadyColor));
        strip.Segment(NaturalAngle, (M.Motion().Angle - s) * px, Slot(&Core::Palette::NaturalColor));
    }
    PhaseView::DrawPhaseRow();
}

// The section at the period's end: its values, and with the marks on, the previous section circled again and the new
// one marked and circled.
void Phase::PeriodEnded() {
    Lab::ShowSection(*this, M.Motion(), M.Values().ExcitationFrequency);
    if (!S.Options.ShowPoincare) return;
    Lab::MarkSection(Plane(), M.Sections(), !M.Values().StartSteady,
                     {.Mark = Slot(&Core::Palette::PoincareColor), .Width = CurveWidth()});
}

// --- Labels ---

void Phase::ShowSystProperties() {
    Lab::ShowPhaseProperties(*this,
                             {.Plain = Plain,
                              .Decomposed = Decomposed,
                              .Decompose = M.Values().Decompose,
                              .ShowPoincare = S.Options.ShowPoincare},
                             Panel, {});
}

void Phase::EndSkip() {
    PhaseView::EndSkip();
    if (S.Options.ShowPoincare) Lab::ShowSection(*this, M.Motion(), M.Values().ExcitationFrequency);
}

// --- Examples ---

Core::BoxText Phase::ExamplePrompt(int index) const {
    return {.Title = "", .Text = Examples[size_t(index)].Prompt};
}

void Phase::ApplyExample(int index) {
    const Example& e = Examples[size_t(index)];
    Pause();
    SetGoCaption("Go");
    EnableGo(true);
    C.LoadExample({.Drive = Core::ParameterText(e.Period, Number),
                   .Amplitude = Core::ParameterText(e.Amplitude, Number),
                   .Quality = Core::ParameterText(e.Quality, e.QualityPattern),
                   .Angle = Core::ParameterText(e.Angle, e.AnglePattern),
                   .Velocity = Core::ParameterText(0, e.VelocityPattern),
                   .StartSteady = e.Steady,
                   .Decompose = false,
                   .AfterFull = e.Mode});
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    Phys().PlaceAtGlideStart();
    DrawSystDial();
    ResetSystMotion();
    LayOutPhasePlots();
    DrawPhaseAxes();
    Button("Command_Go")->setFocus(Qt::OtherFocusReason);
}

} // namespace Square
