#include "Gorvel/Tutor.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Dialogs/NumberField.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/Instability.h"
#include "Gorvel/Syst.h"

#include <QFrame>
#include <QGroupBox>

#include <array>
#include <cmath>

namespace Gorvel {

namespace {

struct Preset {
    double Period; // T in natural periods
    double Depth;  // m, percent
    double Quality;
    bool Friction;
    double Angle; // degrees
    double Velocity;
    bool Unmodulated = false; // the weights stay where they are: natural oscillations
};

// Indexed by TutorPage::Preset; the chart page has none.
const std::array<Preset, 8> Presets{{
    {0.5, 0, 18.1, true, 130, 0, true},
    {1, 50, 40, true, 130, 0, true},
    {0.526, 35, 25, false, 60, -1.0397},
    {0.5, 20, 25, true, 25, 0},
    {1.448, 30, 40, true, 25, 0},
    {0.5, 20, 8.34, true, 60, -0.21},
    {0.436334, 30, 15, false, 40, 0.42},
    {0.5, 25, 10, true, 20, 0},
}};

constexpr int SecondPage = 1; // Go moves the weights in first

// A preset value as the parameter texts hold it: a blank, then as many decimals as the value has (at least one).
std::string PresetText(double value) {
    return Core::ParameterText(value, "0.0#####");
}

const char* const SystemText =
    "      To study parametric oscillations in a linear system caused by a periodic modulation of one of its "
    "parameters, we use a torsion spring oscillator: a balanced rotor, like the balance wheel of a watch, attached "
    "to a spiral spring. Two equal weights sit on the rotor's rod, symmetrically about the axis.\n"
    "      Deflected from the equilibrium and released, the rotor executes damped free (natural) oscillations. Their "
    "period depends on the moment of inertia of the rotor and on the spring constant. Damping of natural "
    "oscillations is caused by friction. Viscous friction is characterised by the quality factor Q: Q/pi equals "
    "the number of cycles during which the amplitude of oscillations diminishes by a factor of e = 2.72. \n"
    "Click <Go> button below to see an example of natural\n"
    "oscillations excited by an initial deflection. ";

const char* const InertiaText =
    "      The weights on the rotor can be shifted along the rod symmetrically, both at once, towards the axis or "
    "away from it. Moved towards the axis, they reduce the moment of inertia of the rotor; the spring is the same, "
    "so the natural oscillations become faster: the natural period is shorter.\n"
    "      With the weights half way in, the moment of inertia here is half its value with the weights out, and the "
    "period of natural oscillations is shorter by the factor 1.41 (the square root of 2).\n\n"
    "Click <Go> button below to see an example of natural oscillations at a smaller value of the inertia moment.";

const char* const JumpsText =
    "      If the weights are forced to shift along the rod while the rod rotates, the angular velocity of the rotor "
    "changes. When the shift is fast compared with the natural period, the spring has no time to act during it, "
    "and the angular momentum of the rotor is conserved: moved in, the weights make the rotor turn faster; moved "
    "out, they slow it down.\n"
    "      Here the weights jump in at the middle of every modulation period and out at its end, so the angular "
    "velocity jumps twice per period: watch the rotor speed up when the weights jump in. The jumps come at moments "
    "that feed the swing, so it grows from period to period: this is parametric excitation, the subject of the "
    "next item.\n\n"
    "Click <Go> button below to see how such forced abrupt shifts of the weights influence the angular velocity of "
    "the rod.";

const char* const ResonanceText =
    "      Oscillations caused by modulation of a parameter are called parametric; when they grow, we speak of "
    "parametric resonance. For the most efficient swinging, two cycles of modulation should occur during one "
    "period of natural oscillations.  \n"
    "      To see an example of parametric swinging, click <Go> button below. The weights are moved in towards the "
    "axis when the rotor passes the equilibrium position with its greatest velocity: the rotor is speeded up. They "
    "are moved out at the extreme deflections, where the rotor is at rest, and this costs the rotor no energy. So "
    "every half cycle of the oscillation gains energy from the source that moves the weights.\n"
    "      With friction, the swinging occurs only when the depth of modulation exceeds a threshold: then the energy "
    "gained per cycle exceeds the losses, and in a linear system the amplitude grows without limit.";

const char* const HigherResonanceText =
    "      Similar energy supply to the oscillator is possible not only when two cycles of modulation occur during "
    "one natural period, but also during two, three or any whole number n of natural periods. At small depths of "
    "modulation and weak friction parametric resonance occurs when the period of modulation is T = nTo/2.\n"
    "      Click <Go> to see the resonance n = 3: the weights jump three times less often than at the principal "
    "resonance. The energy is supplied more rarely, so the threshold of the modulation depth is approximately 3 "
    "times larger than for  n = 1 . Here m = 30 % is above it.\n"
    "      The intervals of the period T in which parametric resonance occurs are discussed in the next item.";

const char* const IntervalsText =
    "      At small values of the modulation depth   m   parametric resonance requires T = nTo/2, where To is the "
    "natural period, and  n = 1, 2, ... With greater m the resonance occurs in intervals of T around these values, "
    "and the intervals widen with m.\n"
    "      The upper diagram on the plane m -- T shown here is obtained by a numerical solution. Diagrams below show "
    "the same with increased T scale. \n"
    "      Friction shrinks the intervals, and below a threshold depth they vanish: click <Draw> to see them for "
    "several values of Q. Then type another Q into the box (or set it with the scroll bar) and click <Draw> again. "
    "In the next item oscillations on the boundaries are discussed. ";

const char* const RegenerationText =
    "      Parametric resonance occurs if the energy supplied by the weights during a period exceeds the losses "
    "caused by friction, provided some initial oscillation exists. Above the threshold depth the amplitude grows "
    "indefinitely. At the threshold the supply just covers the losses and the amplitude is steady: this regime is "
    "called parametric regeneration.  \n"
    "      To see an example of parametric regeneration for the principal resonance  n = 1, click  <Go>  button. \n"
    "      The next item treats steady oscillations without friction.";

const char* const SteadyText =
    "      Without friction, steady oscillations of a constant amplitude are possible when the two abrupt changes of "
    "the angular velocity during each cycle of modulation compensate each other. This happens on the boundaries of "
    "the intervals of parametric resonance, for a proper choice of the initial conditions; inside an interval the "
    "oscillations grow, outside it they beat.\n"
    "      To see steady oscillations at the left boundary of the principal resonant interval n = 1, click the "
    "button  <Go>  below. ";

const char* const AnalogyText =
    "      Series LCR--oscillatory circuit is an electromagnetic \n"
    "analogue of the mechanical torsion spring oscillator. \n\n"
    "SIMILAR QUANTITIES:\n\n"
    "Rotor deflection angle -- voltage across the capacitor V(t).\n"
    "Rotor angular velocity -- circuit current  I(t) = CdV/dt.\n"
    "Rotor inertia moment -- coil inductance  L. \n"
    "Spring constant (spring rigidity) -- capacitance  C.\n"
    "Viscous friction -- resistance R (Q is proportional to 1/R).\n\n"
    "      Modulation of the inertia moment of the oscillator corresponds to the modulation of the coil's "
    "inductance: an iron core is moved periodically into the coil and out of it. The electric oscillations grow "
    "when two cycles of modulation occur during one natural period, provided at least weak oscillations already "
    "exist in the circuit.";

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
    .Low = {.Value = 5, .Warning = Lab::Warning("Q value shouldn't be less than 5.0", "WARNING!"), .Refocus = true},
    .High = {.Value = 100},
    .DecimalPresent = Lab::Warning("The decimal sign already present!"),
    .ZeroWarning = Lab::Warning("The zero value of the quality factor doesn't make sense:\n"
                                "it corresponds to infinitely strong viscous friction.",
                                "WARNING!"),
    // An empty box or a lone decimal sign offers the least Q, and the focus moves on.
    .NoNumberText = "5.0",
    .NoNumberRefocus = false,
};

// The modulation phase of the iron core: in the coil while the weights are out.
constexpr double CoreIn = Core::Pi / 2;

} // namespace

std::vector<Lab::ChartSegment> TutorChartRow(double depthPercent, double quality) {
    const Modulation mod(depthPercent / 100);
    std::vector<Lab::ChartSegment> row;
    for (int n = 1; n <= 3; ++n) {
        const double centre = mod.Centre(n);
        if (quality <= 0) {
            const Interval i = FrictionlessInterval(mod, n);
            row.push_back({n, i.Left, i.Right, centre});
        } else if (const auto i = FrictionInterval(mod, n, quality)) {
            row.push_back({n, i->Left, i->Right, centre});
        }
    }
    return row;
}

const Lab::InstabilityChartsSpec& TutorChartsSpec() {
    static const Lab::InstabilityChartsSpec spec{
        .Charts = {{.Name = "P_Curve",
                    .Twips = {4215, 3255},
                    .Left = 0.3,
                    .Right = 1.6,
                    .Grid = {0.4, 0.6, 0.8, 1.0, 1.2, 1.4},
                    .Below = {{0.5, "0.5"}, {1.0, "1.0"}, {1.5, "1.5"}, {1.6, "T"}},
                    .DepthLabels = true},
                   {.Name = "P_Curve1",
                    .Twips = {1335, 3255},
                    .Left = 0.4,
                    .Right = 0.55,
                    .Resonance = 1,
                    .Grid = {0.45, 0.5},
                    .Below = {{0.45, "0.45"}, {0.5, "0.5"}},
                    .DepthLabels = true},
                   {.Name = "P_Curve2",
                    .Twips = {1335, 3255},
                    .Left = 0.87,
                    .Right = 1.02,
                    .Resonance = 2,
                    .Grid = {0.9, 0.95, 1.0},
                    .Below = {{0.9, "0.9"}, {1.0, "1.0"}}},
                   {.Name = "P_Curve3",
                    .Twips = {1335, 3255},
                    .Left = 1.37,
                    .Right = 1.52,
                    .Resonance = 3,
                    .Grid = {1.4, 1.45, 1.5},
                    .Below = {{1.4, "1.4"}, {1.5, "1.5"}}}},
        .TopDepth = 80,
        .DepthDivisions = 8,
        .Depths = {{80, "80"}, {40, "40"}, {0, "0"}},
        .Series = {{35, Core::Rgb(128, 128, 0), "35"},
                   {20, Core::Rgb(255, 0, 255), ",  20"},
                   {10, Core::Rgb(0, 255, 255), ",  10"},
                   {6, Core::Rgb(0, 128, 0), ",  6"}},
    };
    return spec;
}

const Lab::TutorSpec& TutorSpec() {
    using Lab::TutorMenu;
    static const Lab::TutorSpec spec{
        .Caption = "Parametric Resonance -- Tutorial",
        .WindowTwips = {12300, 9600},
        .ContentsCaption = "Tutorial  -  Parametric Oscillations",
        .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                  {"Command_Gorvel_Res", "Label_Gorvel_Res", "Parametric Excitation", 3},
                  {"Command_Curves", "Label_Res_Curves", "Conditions of Resonance", 5},
                  {"Command_Steady", "Label_Steady", "Steady Oscillations", 6},
                  {"Command_Analog", "Label_Analog", "Electromagnetic Analogy", 8}},
        .Pages = {{.Section = 1,
                   .SubPage = 1,
                   .Title = " 1. About the Physical System (1 of 3)",
                   .Text = SystemText,
                   .Back = Lab::PageDisabled,
                   .Preset = 0},
                  {.Section = 1,
                   .SubPage = 2,
                   .Title = " 1. About the Physical System (2 of 3)",
                   .Text = InertiaText,
                   .ViewMenu = false,
                   .Preset = 1},
                  {.Section = 1,
                   .SubPage = 3,
                   .Title = " 1. About the Physical System (3 of 3)",
                   .Text = JumpsText,
                   .ViewMenu = false,
                   .Preset = 2},
                  {.Section = 2,
                   .SubPage = 1,
                   .Title = " 2. Parametric Resonance (1 of 2)",
                   .Text = ResonanceText,
                   .Preset = 3},
                  {.Section = 2,
                   .SubPage = 2,
                   .Title = " 2. Parametric Resonance (2 of 2)",
                   .Text = HigherResonanceText,
                   .Preset = 4},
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
                   .Preset = 5},
                  {.Section = 4,
                   .SubPage = 2,
                   .Title = " 4. Steady Oscillations without Friction (2 of 2)",
                   .Text = SteadyText,
                   .Preset = 6},
                  {.Section = 5,
                   .SubPage = 1,
                   .Title = " 5. Electromagnetic Analogy",
                   .Text = AnalogyText,
                   .Below = "Frame_Analog",
                   .More = Lab::PageDisabled,
                   .ViewMenu = false,
                   .Preset = 7}},
        .Layout = {.Info = "To begin the simulation click  < Go >  button. \n"
                           "To get further information click  More -->  button.\n"
                           "To return to the previous item click  <-- Back  button.\n",
                   .PropertiesCaption = "Properties of the System:",
                   .Properties = {{"Label_Period_Name", " Period of Modulation:", "Label_Frequency",
                                   "Label_Period_Unit", "  ( T in natural periods To) "},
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
                                .Rotor = Lab::RotorKind::Weighted,
                                .ZeroMarkExtra = 3},
                   .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 2},
                   .BackCaption = " <-- Bac&k",
                   .MoreCaption = " &More -->",
                   .GoHintRunning = "Click to make a pause in the simulation",
                   .GoHintPaused = "Click to start or to proceed the simulation",
                   .BackHint = "Click to return to the previous item",
                   .MoreHint = "Click to go further",
                   .ContentsHint = "Click to open the Contents of the Tutorial",
                   .ExitHint = "Click to return to the Title page"},
        .Behaviour = {.GlideStep = 0.01, .Return = Lab::TutorReturn::Keep, .CloseUnloads = true},
        .Menus = {.Bar = {TutorMenu::Tutorial, TutorMenu::View, TutorMenu::Settings, TutorMenu::Options,
                          TutorMenu::Help, TutorMenu::Spacer, TutorMenu::Quit},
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
    Rotor.Tell({.Switched = [this] { RedrawTutorRotor(); }}); // the weights are drawn where they jumped to
}

bool Tutor::Unmodulated() const {
    return Page() >= 0 && PageData().Animated && Presets[size_t(PageData().Preset)].Unmodulated;
}

void Tutor::SetTutorTimeStep() {
    // Four sub-frames a tick and 30 ticks a modulation period at every speed; slower speeds integrate finer.
    C.SetTimeStep(30, 4, 60);
}

void Tutor::LoadPage(const Lab::TutorPage& page) {
    if (!page.Animated) {
        // The chart page loads no parameters: it draws the intervals without friction at once.
        OpenChartPage();
        return;
    }
    const Preset& p = Presets[size_t(page.Preset)];
    if (page.Section == 1 && page.SubPage == 3) C.ChooseAfterFull(Core::AfterFull::DrawOver);
    C.LoadPreset({.Period = PresetText(p.Period),
                  .Depth = PresetText(p.Depth),
                  .Quality = PresetText(p.Quality),
                  .Angle = PresetText(p.Angle),
                  .Velocity = PresetText(p.Velocity),
                  .Friction = p.Friction},
                 p.Unmodulated);
}

void Tutor::ShowTutorProperties() {
    if (S.FrictionOn) {
        SetText("Label1", " Quality Factor  Q:");
        SetText("Label_Quality", "  " + S.QualityText);
    } else {
        SetText("Label1", " No friction");
        SetText("Label_Quality", "");
    }
    if (Unmodulated()) {
        SetText("Label_Frequency", "  None");
        SetText("Label_Amplitude", "  None");
    } else {
        SetText("Label_Frequency", "  " + Core::Format(Core::TextValue(S.ExcitationPeriodText), "0.0##"));
        SetText("Label_Amplitude", "  " + S.DepthText);
    }
}

std::string Tutor::TurningText(double d) const {
    if (std::fabs(d) >= 10000) return {};
    return Lab::ParametricTurningText(d);
}

Core::BoxText Tutor::BrokenWarning() const {
    return WarnBroken();
}

bool Tutor::BeforeGo() {
    // Natural oscillations with the weights in: they move in before the motion starts, keeping the momentum.
    if (Page() == SecondPage && M.InertiaState() == Inertia::Large) {
        C.SwitchWeightsTo(Inertia::Small);
        RedrawTutorRotor();
    }
    return true;
}

void Tutor::Redrawn() {
    if (Page() >= 0 && PageData().Section == 5)
        AnalogyCircuit().MoveCore(M.InertiaState() == Inertia::Large ? CoreIn : -CoreIn, S.Colors);
}

void Tutor::Activated(Core::FormCode /*reason*/) {
    C.ChooseAutomaticScales();
    Rotor.SetBroken(false);
    if (Page() < 0) return;
    if (!PageData().Animated) {
        // The charts are drawn anew, from the intervals without friction.
        ShowPage(Page());
        return;
    }
    // Back at the last period start with the weights out; the first pages stay unmodulated.
    Rotor.RestoreSystState();
    C.SetManualMode(Unmodulated());
    DrawTutorDial();
    GlideTutorNeedle();
}

} // namespace Gorvel
