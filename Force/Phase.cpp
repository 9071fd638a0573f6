#include "Force/Phase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/Driven/DrivenWindows.h"
#include "Common/Lab/Phase/SectionMarks.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Toolkit/Look.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Force {

namespace {

constexpr int SubframesPerSixth = 8;
constexpr const char* Plain = "    Angular Velocity and the Driving Torque";
constexpr const char* Decomposed = "    Angular Velocity and its Components (Steady-state and Natural Oscillations)";
const QColor EllipseBlue(0, 0, 255);

// Switches of an example: on, off, or as they were.
enum class Switch { Keep, On, Off };

struct Example {
    const char* Prompt;
    double Frequency;
    const char* FrequencyPattern;
    double Amplitude;
    double Quality; // 0: the text is kept
    const char* QualityPattern;
    bool Friction;
    double Angle;
    const char* AnglePattern;
    int Periods;
    bool Decompose;
    bool Poincare;
    Switch History;
    Core::AfterFull Mode;
};

constexpr Core::AfterFull Over = Core::AfterFull::DrawOver;
constexpr Core::AfterFull Stop = Core::AfterFull::Pause;
constexpr Switch Keep = Switch::Keep, On = Switch::On, Off = Switch::Off;

constexpr const char* Beats =
    "This example shows that near resonance the transient process has the character of beats whose frequency equals "
    "the difference between the frequency of the external force and the natural frequency.  Due to friction these "
    "beats gradually damp away. ";
constexpr const char* Sections =
    "In this example Poincare sections of the phase trajectory are singled out by bright points in the phase plane.   "
    "These sections correspond to the instants, in which the driving rod crosses the zero point of the dial moving "
    "from the left to the right.   ";

const std::array<Example, Phase::ExampleCount> Examples{{
    {"This example shows the transient process of resonant swinging of the oscillator for the case of zero initial "
     "conditions (from the state of rest in equilibrium position).   Pay attention to the character of growth of the "
     "amplitude and to the phase relationships between oscillations of the rotor and those of the exciting rod.  ",
     1, "0.0", 15, 7, "#0.0", true, 0, "0.0", 8, false, false, Keep, Stop},
    {"This example shows the plots of forced steady-state oscillations and natural damped oscillations of the same "
     "frequency whose superposition produces the transient with monotonous growth of the amplitude. ",
     1, "0.0", 15, 7, "0.0", true, 0, "0.0", 8, true, false, Keep, Stop},
    {"This example shows that at exact tuning to resonance in the absence of friction the amplitude of forced "
     "oscillations is growing linearly in time.  ",
     1, "0.0", 8, 0, nullptr, false, 0, "0.0", 10, false, false, Keep, Stop},
    {"This example shows that at exact tuning to resonance the amplitude can diminish for some time even in the "
     "absence of friction.  It will be so if at the moment when the external force is activated the rotor is "
     "displaced to the right from the equilibrium position. ",
     1, "0.0", 8, 0, nullptr, false, 125, "##0.0", 10, false, false, Keep, Stop},
    {Beats, 0.8, "0.0#", 25, 30, "#0.0", true, 0, "0.0", 8, false, false, On, Over},
    {"In this example the plots of steady-state oscillations and of natural damped oscillations are shown.  The "
     "superposition of these oscillations produces a transient process that has the character of gradually fading "
     "beats. ",
     0.8, "0.0", 25, 30, "#0.0", true, 0, "0.0", 8, true, false, On, Stop},
    {Sections, 0.8, "0.0", 25, 30, "#0.0", true, 0, "0.0", 8, false, true, On, Over},
    {"This example shows that near resonance the transient process has the character of beats whose frequency equals "
     "the difference between the frequency of the external driving force and the natural frequency.  Due to friction "
     "these beats gradually damp away.  ",
     1.25, "0.0#", 25, 60, "#0.0", true, 0, "0.0", 10, false, false, On, Over},
    {"We can see in this example how at slow motion of the driving rod the flywheel follows the rod executing rather "
     "rapid natural damped oscillations about some middle equilibrium position that moves to and fro together with "
     "the rod.  Note how the loops of the phase trajectory gradually shrink, and the curve tends to the ellipse that "
     "corresponds to the steady-state oscillations. ",
     0.25, "0.0#", 45, 30, "#0.0", true, 0, "0.0", 4, false, false, Off, Over},
    {"In this example the plots of relatively slow steady-state oscillations and rapid natural damped oscillations "
     "are shown.  The superposition of these oscillations produces the observed transient process. ",
     0.25, "0.0#", 45, 10, "#0.0", true, 0, "0.0", 3, true, false, Off, Stop},
    {"In the case of rapid constrained oscillations of the driving rod the transient process can be considered as "
     "steady-state forced oscillations of small amplitude (which occur in the opposite phase with oscillations the "
     "rod) superimposed on rather slow natural damped oscillations.  Pay attention how the loops of the phase curve "
     "gradually shrink, tending to merge together to the ellipse corresponding to the steady-state oscillations. ",
     6, "0.0", 75, 10, "#0.0", true, 0, "0.0", 12, false, false, On, Over},
    {"This example shows the plots of relatively rapid steady-state oscillations and slow natural damped oscillations "
     "whose superposition produces the observed transient process. ",
     4, "0.0", 75, 10, "#0.0", true, 0, "0.0", 8, true, false, On, Stop},
    {"In this example Poincare sections of the phase trajectory are singled out by bright points in the phase plane.   "
     "These sections correspond to the time moments, at which the driving rod crosses the zero point of the dial "
     "moving from the left to the right.   ",
     6, "#0.0", 75, 40, "#0.0", true, 0, "0.0", 12, false, true, On, Over},
    {"At relatively rapid constrained oscillations of the driving rod the transient process can be considered as "
     "steady-state forced oscillations of a small amplitude (occurring in the opposite phase with the rod) "
     "superimposed on rather slow natural damped oscillations.  ",
     6, "#0.0", 75, 10, "#0.0", false, 0, "0.0", 6, false, false, On, Stop},
}};

Lab::SystSpec PhaseWindow() {
    Lab::SystSpec view = Lab::DrivenPhaseWindow(PlotsSpec().View, "Label21");
    Lab::ReplaceRule(view.Layout.Results, Lab::DrivenRows::Steady, Lab::DrivenRows::PhaseSteady);
    view.Layout.SkipUnit = "periods of external torque";
    view.Layout.SkipUnitLabel = "Label20"; // Label21 is the steady amplitude's name
    view.Layout.Geometry.HubDivisor = 11;
    view.Layout.Geometry.RingDivisor = 8;
    view.Menus.Examples = {{"Mnu_Resonance",
                            "&Swinging at Resonance",
                            {{"Mnu_Res_Rest", "from the State of &Rest"},
                             {"Mnu_Res_Decomp", "same with &Decomposition"},
                             {"Mnu_Res_Con_Rest", "from Rest without &Friction"},
                             {"Mnu_Res_Conser", "same with &Init. Deflection"}}},
                           {"Mnu_Near_Resonance",
                            "&Near Resonance",
                            {{"Mnu_Near_Below", "&Below Resonance"},
                             {"Mnu_Near_Decomp", "same with &Decomposition"},
                             {"Mnu_Near_Poinc", "same with &Poincare Sections"},
                             {"Mnu_Near_Over", "&Over Resonance"}}},
                           {"Mnu_Far_Res",
                            "&Far from Resonance",
                            {{"Mnu_Low_Freq", "&Low Frequency"},
                             {"Mnu_Low_Decomp", "same with &Decomposition"},
                             {"Mnu_High_Freq", "&High Frequency"},
                             {"Mnu_High_Decomp", "&same with Decomposition"},
                             {"Mnu_High_Poinc", "same with &Poincare Sections"},
                             {"Mnu_High_Conser", "High Frequency without &Friction"}}}};
    return view;
}

} // namespace

const Lab::PhaseSpec& PhaseSpec() {
    static const Lab::PhaseSpec spec = [] {
        Lab::PhaseSpec phase = Lab::DrivenPhaseSpec(PhaseWindow());
        phase.RowsExtra = 0;
        phase.TimeScale.Unit = "(extern. periods)";
        phase.DefaultPeriods = 8;
        phase.SubframesPerSixth = SubframesPerSixth;
        phase.SixthsPerTick = 6;
        phase.StepTicks = 1;
        return phase;
    }();
    return spec;
}

Phase::Phase(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics<Physics>()}
    , PhaseView(windows, PhaseSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Panel(*this, Rotor, [this] { return Readout(S, M); }) {
    TimeScale().Show(TimeScaleAtLoad(M.Values().ExcitationFrequency));
    LayOutPhasePlots();
}

int Phase::TimeScaleAtLoad(double r) {
    if (r >= 0.5 && r <= 2) return 8;
    return std::clamp(Core::RoundToInt(std::min(4 * r, 1000.0)), 1, 20);
}

// About two natural periods for a fast drive, beyond the 1 .. 16 a user may type.
int Phase::TimeScaleFor(double r) {
    if (r > 0.5 && r < 2) return 8;
    const int n = std::max(2, Core::RoundToInt(std::min(4 * r, 1000.0)));
    return n > 16 ? Core::RoundToInt(2 * std::floor(std::min(r, 500.0) + 0.5)) : n;
}

// A sixth of the cycle is 8 sub-frames, pi/C of drive phase; slowing down makes the steps smaller.
void Phase::SetSystTimeStep() {
    C.SetTimeStep({.FramesPerPeriod = RowsPerPeriod(), .SubframesPerFrame = 3 * SubframesPerSixth, .PerNotch = 40});
}

// --- Curves ---

void Phase::RestartPhaseCurves() {
    if (!M.Values().UnboundedResonance)
        Plane().Ellipse(M.Values().SteadyAmplitude, M.Values().SteadyVelAmplitude, EllipseBlue, CurveWidth());
    DrawHistory();
    PhaseView::RestartPhaseCurves();
    RodAngle.Start(0);
    RodVelocity.Start(0);
    const double pxa = Plane().PxPerRad(), pxv = Plane().PxPerVel();
    const double s = M.SteadyAngleAt(0), w = M.SteadyVelocityAt(0);
    SteadyAngle.Start(s * pxa);
    SteadyVelocity.Start(w * pxv);
    NaturalAngle.Start((M.Motion().Angle - s) * pxa);
    NaturalVelocity.Start((M.Motion().AngVelocity - w) * pxv);
}

// The sections of every stored period, in small circles filled with the dial's colour.
void Phase::DrawHistory() {
    if (M.Values().StartSteady || !S.Options.ShowHistory) return;
    Lab::DrawSectionHistory(Plane(), M.Sections(),
                            {.Mark = Slot(&Core::Palette::PoincareColor), .Fill = Slot(&Core::Palette::DialBackColor)});
}

void Phase::DrawTrajectory() {
    const QColor color = S.Options.ShowPoincare ? Toolkit::Bgr(S.InForce(Model::Own).PoincareTraceColor)
                                                : Slot(&Core::Palette::PhaseColor);
    Plane().Segment(M.Motion().Angle, M.Motion().AngVelocity, color, CurveWidth());
}

void Phase::DrawPhaseColumn() {
    Lab::StripChart& strip = VelocityStrip();
    const double px = Plane().PxPerVel();
    if (M.Values().Decompose) {
        const double s = float(M.SteadyVelocityAt(M.Values().ExcitationPhase));
        strip.Segment(SteadyVelocity, s * px, Slot(&Core::Palette::SteadyColor));
        strip.Segment(NaturalVelocity, float(M.Motion().AngVelocity - s) * px, Slot(&Core::Palette::NaturalColor));
    } else if (M.Ahead().Angle > float(M.Values().RodAmplitude)) {
        // The rod's deflection at the velocity's scale stands for the driving torque.
        strip.Segment(RodVelocity, M.Values().RodAngle * px, Slot(&Core::Palette::HubColor));
    }
    PhaseView::DrawPhaseColumn();
}

void Phase::DrawPhaseRow() {
    Lab::StripChart& strip = AngleStrip();
    const double px = Plane().PxPerRad();
    if (M.Values().Decompose) {
        const double s = float(M.SteadyAngleAt(M.Values().ExcitationPhase));
        strip.Segment(SteadyAngle, s * px, Slot(&Core::Palette::SteadyColor));
        strip.Segment(NaturalAngle, float(M.Motion().Angle - s) * px, Slot(&Core::Palette::NaturalColor));
    } else if (M.Ahead().Angle > float(M.Values().RodAmplitude)) {
        strip.Segment(RodAngle, M.Values().RodAngle * px, Slot(&Core::Palette::HubColor));
    }
    PhaseView::DrawPhaseRow();
}

// The section at the period's end: its values, and with the marks on, the previous section circled again and the new
// one marked and circled.
void Phase::PeriodEnded() {
    Lab::ShowSection(*this, M.Motion(), M.Values().ExcitationFrequency);
    if (!S.Options.ShowPoincare) return;
    // Once the history has been drawn, the circles are filled with the dial's colour.
    Lab::SectionLook look{.Mark = Slot(&Core::Palette::PoincareColor)};
    if (S.Options.ShowHistory && !M.Values().StartSteady) look.Fill = Slot(&Core::Palette::DialBackColor);
    Lab::MarkSection(Plane(), M.Sections(), !M.Values().StartSteady, look);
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
    EnableGo(true);
    C.LoadExample(
        {.Drive = Core::ParameterText(e.Frequency, e.FrequencyPattern),
         .Amplitude = Core::ParameterText(e.Amplitude, "#0.0"),
         .Quality = e.Quality > 0 ? std::optional(Core::ParameterText(e.Quality, e.QualityPattern)) : std::nullopt,
         .Angle = Core::ParameterText(e.Angle, e.AnglePattern),
         .Velocity = Core::ParameterText(0, "0.0"),
         .Friction = e.Friction,
         .AutoScale = true,
         .StartSteady = false,
         .Decompose = e.Decompose,
         .AfterFull = e.Mode,
         .ShowPoincare = e.Poincare,
         .ShowHistory = e.History == Keep ? std::nullopt : std::optional(e.History == On)});
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    Phys().PlaceAtGlideStart();
    DrawSystDial();
    ResetSystMotion();
    LayOutPhasePlots();
    DrawPhaseAxes();
    SetGoCaption("Go");
    // The example starts at once.
    GoOrPause();
}

} // namespace Force
