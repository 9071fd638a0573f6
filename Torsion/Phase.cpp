#include "Torsion/Phase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Torsion/PanelRows.h"
#include "Torsion/Plots.h"
#include "Torsion/Syst.h"

#include <array>
#include <cmath>

namespace Torsion {

namespace {

constexpr FrictionTexts Friction{
    .Info = {.Halves = "  the amplitude of natural oscillations halves during  ",
             .HalvesEnd = "  cycles",
             .Ratio = "  next maximal deflection equals  ",
             .Overdamped = "  the pendulum returns to the equilibrium position without oscillations"}};

constexpr int SubframesPerSixth = 4;
// The least automatic scales.
constexpr Lab::FreeScaleFloors Floors{.FloorDeg = 0.01, .VelocityWithAngle = true};

// As the time plots' examples, the rotor of free oscillations deflected to the other side, and the velocity of the
// first two written with a blank for its sign.
constexpr Lab::FreeExample Signed(Lab::FreeExample example, int periods) {
    example.Periods = periods;
    example.VelocityPattern = " 0.0";
    return example;
}
constexpr Lab::FreeExample FromTheLeft(Lab::FreeExample example) {
    example.Angle = -example.Angle;
    return example;
}

const std::array<Lab::FreeExample, Phase::ExampleCount> Examples{
    {Signed(FromTheLeft(FreeOscillations), 4), Signed(ViscousDamping, 8), ShownOver(CriticalDamping, 3)}};

Lab::SystSpec PhaseWindow() {
    // The window of the time plots, with the phase plane in place of the charts.
    Lab::SystSpec view = Lab::PhaseWindowOf(PlotsSpec().View);
    view.Layout.Skip.DigitWarning = Lab::SkipRules{}.DigitWarning;
    view.Caption = " Phase Trajectory";
    view.Layout.WaitBarWhileSkipping = true;
    view.WindowTwips = {12360, 8850};
    view.SettingsAtTwips = {7425, 420};
    view.Layout.Results = {{"Label_T", "Time:", Lab::TimeRow},
                           {"Label_RevR", "Maximal Deflect.:", Rows::MaxAngle},
                           {"Label21", "Maximal Velocity", Rows::MaxVelocity}};
    view.Layout.PictureTwips = {3735, 3735};
    view.Layout.Figures = {.Left = false, .Right = false};
    view.Menus.ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                           {"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                           {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}};
    return view;
}

} // namespace

const Lab::PhaseSpec& PhaseSpec() {
    static const Lab::PhaseSpec spec{
        .View = PhaseWindow(),
        .PlaneTwips = {2535, 2295},
        .AngleStripTwips = 5180,
        .VelocityStripTwips = 7815,
        .RowsExtra = 7,
        .TimeScale = {.Minimum = 1,
                      .Maximum = 16,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 16",
                      .DigitWarning = "You ought to input a digit !"},
        .DefaultPeriods = 6,
        .SubframesPerSixth = SubframesPerSixth,
        .SixthsPerTick = 1,
        .StepTicks = 3,
    };
    return spec;
}

Phase::Phase(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , PhaseView(windows, PhaseSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    Places().ExitUnderResults(); // as in the plots view
    SkipRowInFrame("Frame3D8", "Skip Animation");
    // The high dial leaves room under the buttons, which keeps the row under the panel low.
    AnimationUnderButtons();
    TimeScale().Show(TimeScaleFor(S, M));
    LayOutPhasePlots();
}

Core::BoxText Phase::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

int Phase::TimeScaleFor(const Session& s, const Model& m) {
    if (!s.FrictionOn) return 6;
    int n = Core::RoundToInt((1 / m.InvQ() + 2) / 2);
    if (n < 2) n = 2;
    if (n > 12) n = Core::RoundToInt(0.7 * n);
    return n > 12 ? 12 : n;
}

void Phase::SetSystTimeStep() {
    C.SetTimeStep(Rotor,
                  {.FramesPerPeriod = RowsPerPeriod(), .SubframesPerFrame = 3 * SubframesPerSixth, .PerNotch = 60});
}

Lab::PlotScales Phase::FitScales() {
    const Lab::FreeScaleMaxima max = C.FitScales(Floors);
    const double angle = max.Angle, velocity = max.Velocity;
    return {.Angle = Lab::Axis(angle, max.AngleDeg, {{1, "#.0#"}, {10, "0.0"}}, "###"),
            .Velocity = Lab::Axis(velocity, velocity, {{1, "#.0#"}, {10, "0.0"}}, "##")};
}

void Phase::ShowSystProperties() {
    ShowPanel(*this, {S, M}, Friction);
}

void Phase::ApplyExample(int index) {
    const Lab::FreeExample& e = Examples[size_t(index)];
    const float shown = float(M.Motion().Angle);
    C.LoadExample(e);
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    ResetSystMotion();
    Phys().NoteGlideStart(shown);
    DrawSystDial();
    LayOutPhasePlots();
    DrawPhaseAxes();
    SetGoCaption("Go");
}

} // namespace Torsion
