#include "Lintum/Tutor.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Dialogs/NumberField.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/Instability.h"

#include <QFrame>
#include <QGroupBox>

#include <array>
#include <cmath>

namespace Lintum {

namespace {

struct Value {
    double Number;
    const char* Pattern;
};

struct Preset {
    Value Period; // T in natural periods
    Value Depth;  // m, percent
    Value Quality;
    bool Friction;
    Value Angle; // degrees
    Value Velocity;
};

// Indexed by TutorPage::Preset; the chart page has none.
const std::array<Preset, 7> Presets{{
    {{0.5, "#0.0"}, {0, "##0.0#"}, {18.1, "#0.0#"}, true, {130, "##0.0#"}, {0, "##0.0#"}},
    {{1.3, "#0.0#"}, {50, "##0.0#"}, {40, "##0.0#"}, true, {130, "##0.0#"}, {0, "##0.0#"}},
    {{0.5, "#0.0#"}, {20, "##0.0#"}, {20, "##0.0#"}, true, {15, "##0.0#"}, {0, "##0.0#"}},
    {{0.969, "#0.0###"}, {30, "##0.0#"}, {200, "##0.0"}, true, {25, "##0.0#"}, {0, "##0.0#"}},
    {{0.412, "0.0###"}, {30, "##0.0#"}, {8.62, "#0.0##"}, true, {40, "##0.0#"}, {0.28, "#0.0##"}},
    {{0.47286, "0.0#####"}, {10, "##0.0#"}, {20, "##0.0##"}, false, {35, "##0.0#"}, {0.55, "#0.0##"}},
    {{0.412, "##.0###"}, {30, "##0.0#"}, {15, "##0.0#"}, true, {25, "##0.0#"}, {0.28, "#0.0##"}},
}};

std::string Text(const Value& v) {
    return Core::ParameterText(v.Number, v.Pattern);
}

const char* const SystemText =
    "      To study parametric oscillations in a linear system we use a torsion spring oscillator: a balanced rotor "
    "attached to a spiral spring, like the balance wheel in mechanical watches. Two equal weights sit on the rotor's "
    "rod, symmetrically about the axis.\n"
    "      An initial push or an initial deflection excites damped free oscillations about the equilibrium position. "
    "Their period depends on the moment of inertia of the rotor and on the spring constant.\n"
    "      The damping is caused by viscous friction, characterised by the quality factor Q: Q/pi is the number of "
    "cycles during which the amplitude of oscillations diminishes by the factor e = 2.72.\n\n"
    "Click <Go> button below to see an example of natural oscillations excited by an initial deflection.";

const char* const InertiaText =
    "      The weights can be shifted along the rod symmetrically, changing the moment of inertia of the rotor. When "
    "they are moved periodically, oscillations are excited under certain conditions. Such oscillations are called "
    "parametric: they are caused by the modulation of a parameter of the system.\n"
    "      In this program the moment of inertia is modulated smoothly: the distance of the weights from the axis "
    "follows the law L(t) = Lo[1 + m sin(wt)], where Lo is the mean distance and m the depth of modulation.\n\n"
    "Click <Go> button below to see oscillations with a changing moment of inertia.";

const char* const ResonanceText =
    "      When parametric oscillations grow, we speak of parametric resonance. The most efficient swinging occurs "
    "when two cycles of modulation take place during one period of natural oscillations, with the proper phase "
    "relation: the weights move towards the axis while the rotor passes the equilibrium position with its maximal "
    "velocity, and back near the extreme deflections.\n"
    "      With friction the depth of modulation must exceed a threshold; above it the swing grows without limit in "
    "a linear system.\n\n"
    "Click <Go> button below to see an example of parametric swinging.";

const char* const HigherResonanceText =
    "      Energy is also supplied to the oscillator when two cycles of modulation occur during two, three or "
    "another whole number of natural periods. At small depths of modulation and weak friction parametric resonance "
    "occurs at T = nTo/2, where n = 1, 2, 3 ...\n"
    "      The example shown here is the case n = 2: one cycle of modulation during each natural period. Its "
    "threshold of the modulation depth is considerably larger than for n = 1.\n"
    "      The intervals of T in which parametric resonance occurs are the subject of the next item.\n\n"
    "Click <Go> button below to see parametric resonance at n = 2.";

const char* const IntervalsText =
    "      At small values of the modulation depth m parametric resonance requires T = nTo/2 (n = 1, 2, 3...), "
    "provided the friction is weak enough. As m grows the resonance occurs in intervals of T around these values, "
    "and the intervals widen.\n"
    "      The diagram on the plane m -- T shown here is obtained by an approximate formula. The width of the "
    "interval n = 2 grows as m squared. The lower diagrams show the same with an enlarged T scale.\n"
    "      Friction makes the intervals narrower, and below a threshold of m they vanish. Click <Draw> to see the "
    "intervals for several values of Q; then type another value into the box, or set it with the scroll bar, and "
    "click <Draw> again.";

const char* const RegenerationText =
    "      Parametric resonance occurs when the energy supplied during a period by the source that moves the weights "
    "exceeds the losses caused by friction, provided some initial oscillation exists. Above the threshold the "
    "amplitude grows indefinitely.\n"
    "      At the threshold the supply just covers the losses and the oscillations are steady. This is called "
    "parametric regeneration.\n\n"
    "Click <Go> button below to see parametric regeneration at the principal resonance n = 1.";

const char* const SteadyText =
    "      Without friction, steady oscillations of a constant amplitude are possible only when the abrupt changes "
    "of the angular velocity that occur twice during a cycle of modulation compensate each other. This happens at "
    "the boundaries of the frictionless intervals of resonance, and it needs a proper choice of the period T and of "
    "the initial conditions.\n\n"
    "Click <Go> button below to see such oscillations at the left boundary of the interval n = 1.";

const char* const AnalogyText =
    "      Series LCR--oscillatory circuit is an electromagnetic analogue of the mechanical torsion spring "
    "oscillator.\n\n"
    "SIMILAR QUANTITIES:\n\n"
    "Rotor deflection angle -- voltage across the capacitor V(t).\n"
    "Rotor angular velocity -- circuit current  I(t) = CdV/dt.\n"
    "Rotor inertia moment -- coil inductance  L. \n"
    "Spring constant (spring rigidity) -- capacitance  C.\n"
    "Viscous friction -- resistance R (Q is proportional to 1/R).\n\n"
    "      Modulation of the moment of inertia corresponds to moving an iron core periodically into the coil and "
    "out of it. The excitation is most favourable with two cycles of modulation during one natural period, and it "
    "needs at least weak oscillations already existing in the circuit.\n\n"
    "Click <Go> button below to see the circuit's analogue at work.";

const Lab::NumberField QualityField{
    .Box = "Text_Q",
    .Bar = "Scroll_Q",
    .BarMin = 500,
    .BarMax = 10000,
    .SmallChange = 10,
    .LargeChange = 100,
    .BarFactor = 100,
    .BarPattern = "#0.0##",
    .TypedPattern = "#0.0##",
    .Low = {.Value = 5, .Warning = Lab::Warning("Q value shouldn't be less than 5.0")},
    .High = {.Value = 100},
    .DecimalPresent = Lab::Warning("The decimal delimiter already present!"),
    .ZeroWarning = Lab::Warning("Zero value of the quality factor doesn't make sense:\n"
                                "it corresponds to an infinitely strong viscous friction."),
};

constexpr int ChartPage = 4;

} // namespace

std::vector<Lab::ChartSegment> TutorChartRow(double depthPercent, double quality) {
    const ChartRow r = ChartRowAt(float(depthPercent), quality);
    std::vector<Lab::ChartSegment> row;
    if (r.Resonance1.Exists()) row.push_back({1, r.Resonance1.Left, r.Resonance1.Right, r.Centre1});
    if (r.Resonance2.Exists()) row.push_back({2, r.Resonance2.Left, r.Resonance2.Right, r.Centre2});
    return row;
}

const Lab::InstabilityChartsSpec& TutorChartsSpec() {
    static const Lab::InstabilityChartsSpec spec{
        .Charts = {{.Name = "P_Curve",
                    .Twips = {4215, 3375},
                    .Left = 0.3,
                    .Right = 1.1,
                    .Grid = {0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
                    .Below = {{0.3, "0.3"}, {0.5, "0.5"}, {1.0, "1.0"}, {1.1, "T"}},
                    .DepthLabels = true},
                   {.Name = "P_Curve1",
                    .Twips = {1935, 3255},
                    .Left = 0.4,
                    .Right = 0.6,
                    .Resonance = 1,
                    .Grid = {0.45, 0.5, 0.55},
                    .Below = {{0.4, "0.4"}, {0.5, "0.5"}, {0.6, "0.6"}},
                    .DepthLabels = true},
                   {.Name = "P_Curve2",
                    .Twips = {2055, 3255},
                    .Left = 0.9,
                    .Right = 1.1,
                    .Resonance = 2,
                    .Grid = {0.95, 1.0, 1.05},
                    .Below = {{0.9, "0.9"}, {1.0, "1.0"}, {1.1, "1.1"}}}},
        .TopDepth = 30,
        .DepthDivisions = 6,
        .Depths = {{30, "30"}, {15, "15"}, {0, "0"}},
        .Series = {{55, Core::Rgb(128, 128, 0), "55"},
                   {15, Core::Rgb(255, 0, 255), ",  15"},
                   {8, Core::Rgb(0, 255, 255), ",  8"},
                   {5, Core::Rgb(0, 128, 0), ",  5"}},
    };
    return spec;
}

const Lab::TutorSpec& TutorSpec() {
    using Lab::TutorMenu;
    static const Lab::TutorSpec spec{
        .Caption = "Tutorial",
        .WindowTwips = {12300, 9600},
        .ContentsCaption = "Tutorial  -  Parametric Oscillations",
        .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                  {"Command_Gorvel_Res", "Label_Gorvel_Res", "Parametric Excitation", 2},
                  {"Command_Curves", "Label_Res_Curves", "Conditions of Resonance", ChartPage},
                  {"Command_Steady", "Label_Steady", "Steady Oscillations", 5},
                  {"Command_Analog", "Label_Analog", "Electromagnetic Analogy", 7}},
        .Pages = {{.Section = 1,
                   .SubPage = 1,
                   .Title = " 1. About the Physical System (1 of 2)",
                   .Text = SystemText,
                   .Back = Lab::PageDisabled,
                   .Preset = 0},
                  {.Section = 1,
                   .SubPage = 2,
                   .Title = " 1. About the Physical System (2 of 2)",
                   .Text = InertiaText,
                   .ViewMenu = false,
                   .Preset = 1},
                  {.Section = 2,
                   .SubPage = 1,
                   .Title = " 2. Parametric Resonance (1 of 2)",
                   .Text = ResonanceText,
                   .Preset = 2},
                  {.Section = 2,
                   .SubPage = 2,
                   .Title = " 2. Parametric Resonance (2 of 2)",
                   .Text = HigherResonanceText,
                   .Preset = 3},
                  {.Section = 3,
                   .SubPage = 1,
                   .Title = " 3. Intervals of Parametric Resonance",
                   .Text = IntervalsText,
                   .Below = nullptr,
                   .Cover = "Frame_Curves",
                   .Dialog = "Frame_Dialog",
                   .ViewMenu = false,
                   .Animated = false,
                   .GoCaption = "&Draw"},
                  {.Section = 4,
                   .SubPage = 1,
                   .Title = " 4. Parametric Regeneration (1 of 2)",
                   .Text = RegenerationText,
                   .Preset = 4},
                  {.Section = 4,
                   .SubPage = 2,
                   .Title = " 4. Steady Oscillations without Friction (2 of 2)",
                   .Text = SteadyText,
                   .Preset = 5},
                  {.Section = 5,
                   .SubPage = 1,
                   .Title = " 5. Electromagnetic Analogy",
                   .Text = AnalogyText,
                   .Below = "Frame_Analog",
                   .More = Lab::PageDisabled,
                   .ViewMenu = false,
                   .Preset = 6}},
        .Layout = {.Info = "To begin the simulation click  < Go >  button. \n"
                           "To get further information click  More -->  button.\n"
                           "To return to the previous item click  <-- Back  button.\n",
                   .PropertiesCaption = "Properties of the System:",
                   .Properties = {{"Label_Period_Name", " Period of Modulation:", "Label_Frequency",
                                   "Label_Period_Unit", "  ( T in natural period units To) "},
                                  {"Label_Depth_Name", " Depth of Modulation:", "Label_Amplitude", "Label_Depth_Unit",
                                   "  ( m  value in percent )"},
                                  {"Label1", " Quality Factor  Q:", "Label_Quality"}},
                   .PictureTwips = {4215, 4030},
                   .Geometry = {.RotorDivisor = 2.75,
                                .HubDivisor = 14,
                                .RingDivisor = 8,
                                .SpringOuterDivisor = 3,
                                .SpringInnerDivisor = 6,
                                .BarStartExtra = 1,
                                .Rotor = Lab::RotorKind::Weighted},
                   .RightFigure = true,
                   .Speed = {.Slow = -12, .Fast = 2, .LargeChange = 2},
                   .BackCaption = "<-- Bac&k",
                   .MoreCaption = "&More -->",
                   .GoHintRunning = "Click to make a pause in the simulation",
                   .GoHintPaused = "Click to start or to proceed the simulation",
                   .BackHint = "Click to return to the previous item",
                   .MoreHint = "Click to go further",
                   .ContentsHint = "Click to open the Contents of the Tutorial",
                   .ExitHint = "Click to return to the Title page"},
        .Behaviour = {.GlideStep = 0.02,
                      .Return = Lab::TutorReturn::Keep,
                      .CloseUnloads = true,
                      .ExitToContents = true},
        .Menus = {.Bar = {TutorMenu::Tutorial, TutorMenu::View, TutorMenu::Settings, TutorMenu::Options,
                          TutorMenu::Help, TutorMenu::Close, TutorMenu::Spacer, TutorMenu::Quit},
                  .ViewMenu = {{"Mnu_Syst", "Physical &System", Lab::Win::Syst},
                               {"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy},
                               {"Mnu_Sep0"},
                               {"Mnu_Spectr", "Spectrum of &Oscillations", Lab::Win::Spectr}},
                  .HelpMenu = Lab::StandardHelpMenu(
                      {.Controls = &Lab::HelpTexts::TutorControls, .Changing = false, .About = "A&bout..."}),
                  .ContextBack = "<-- Previous item"},
    };
    return spec;
}

Tutor::Tutor(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , ParametricTutor(windows, TutorSpec(),
                      {.Charts = TutorChartsSpec(), .Row = TutorChartRow, .Quality = QualityField},
                      control.Shared().Colors, control.Shared().Options, Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    // The speed returns to its default when the tutorial first opens.
    C.ChooseSpeed(-2);
}

void Tutor::SetTutorTimeStep() {
    // Four sub-frames a tick and 60 ticks a modulation period, as in the physical-system view.
    C.SetTimeStep(60, 4, 60);
}

void Tutor::LoadPage(const Lab::TutorPage& page) {
    if (!page.Animated) {
        // The chart page loads no parameters: it draws the zones without friction at once.
        OpenChartPage();
        return;
    }
    const Preset& p = Presets[size_t(page.Preset)];
    C.LoadPreset({.Period = Text(p.Period),
                  .Depth = Text(p.Depth),
                  .Quality = Text(p.Quality),
                  .Angle = Text(p.Angle),
                  .Velocity = Text(p.Velocity),
                  .Friction = p.Friction});
}

void Tutor::ShowTutorProperties() {
    if (S.FrictionOn) {
        SetText("Label1", " Quality Factor  Q:");
        SetText("Label_Quality", S.QualityText.substr(0, 8));
    } else {
        SetText("Label1", " No friction");
        SetText("Label_Quality", "");
    }
    if (Page() == 0) {
        SetText("Label_Frequency", "   None");
        SetText("Label_Amplitude", "   None");
    } else {
        SetText("Label_Frequency", "   " + Core::Format(Core::TextValue(S.ExcitationPeriodText), "0.0###"));
        SetText("Label_Amplitude", S.DepthText.substr(0, 8));
    }
}

std::string Tutor::TurningText(double d) const {
    if (std::fabs(d) >= 10000) return {};
    return " " + Lab::ParametricTurningText(d);
}

Core::BoxText Tutor::BrokenWarning() const {
    return WarnBroken();
}

void Tutor::Redrawn() {
    if (Page() >= 0 && PageData().Section == 5) AnalogyCircuit().MoveCore(M.ExcitationPhase(), S.Colors);
}

void Tutor::Activated(Core::FormCode /*reason*/) {
    C.ChooseAutomaticScales();
    Rotor.SetBroken(false);
    if (Page() < 0) return;
    if (!PageData().Animated) {
        // The charts are drawn anew, from the zones without friction.
        ShowPage(Page());
        return;
    }
    Rotor.RestoreSystState();
    DrawTutorDial();
    GlideTutorNeedle();
}

} // namespace Lintum
