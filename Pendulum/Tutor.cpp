#include "Pendulum/Tutor.h"

#include "Pendulum/PendulumShape.h"
#include "Pendulum/WindowIds.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Toolkit/Wiring.h"
#include "Pendulum/HLP_PDL.h"

#include <array>
#include <cmath>

namespace Pendulum {

namespace {

// One timer event is a sixtieth of a natural period: 12 sub-frames of 8 steps of 2 pi / 5760, whatever the speed.
constexpr Core::ViewTiming TutorTiming{.FramesPerPeriod = 60, .SubframesPerFrame = 12, .StepsPerSubframe = 8};

struct Preset {
    double Quality;
    const char* QualityPattern;
    bool Friction;
    double Velocity;
    const char* VelocityPattern;
    double Angle;
    const char* AnglePattern;
    bool Blank;    // the texts begin with a blank, as typed values do
    bool Parabola; // the well shows the linear oscillator's parabola too
};

// The quality factor of small oscillations is shown with one decimal, so that page runs with Q = 18.1.
const std::array<Preset, 5> Presets{{
    {18.12, "#0.00", true, 2.7, "0.0", 0, "0.0", true, false},
    {18.12, "#0.0", true, 0, "0.0", 35, "#0.0", false, true},
    {40, "#0.0", true, 0, "0.0", 155, "##0.0", true, true},
    {10, "#0.0", false, 0, "0.0", 179.999, "##0.0##", true, false},
    {100, "##0.0", true, 2.3, "0.0", 0, "0.0", true, false},
}};

const char* const SystemText =
    "      An ordinary pendulum is the most familiar example of a nonlinear oscillatory system. The simulated model "
    "is a massive bob fixed on a light rigid rod that can turn freely about a horizontal axis. A rigid rod rather "
    "than a flexible string is taken so that full revolutions of the pendulum can be studied as well as its "
    "oscillations.\n"
    "      When the pendulum is deflected, gravity exerts on it a restoring torque proportional to the sine of the "
    "deflection angle. At small deflections the sine nearly equals the angle itself, and the pendulum behaves like a "
    "linear oscillator. Large deflections give a motion that differs clearly from simple harmonic motion: the period "
    "depends on the amplitude, and with enough initial energy the pendulum goes over the top and rotates in a full "
    "circle.\n"
    "\n"
    "      The principal aim of the program is to investigate the peculiarities of the motion that are caused by the "
    "nonlinear character of this system.\n"
    "\n"
    "Click  <Go>  button below to see an example of the motion. ";

const char* const SmallText =
    "      Small oscillations of the pendulum without friction are very nearly sinusoidal: this is simple harmonic "
    "motion, whose frequency equals the square root of the ratio of the free-fall acceleration g to the length of "
    "the pendulum. The program takes the period of small oscillations as its unit of time, and their frequency as "
    "its unit of angular velocity. Friction, the resistance of the air included, is taken proportional to the angular "
    "velocity. It damps small oscillations exponentially: the extreme deflections form a diminishing geometric "
    "progression. The quality factor Q divided by pi is the number of cycles during which the swing of small "
    "oscillations diminishes by the factor e = 2.72.\n"
    "      Near its bottom the potential well of the pendulum is almost parabolic, like the well of a linear "
    "oscillator; both are drawn under the pendulum once the motion has started. At small oscillations the mean "
    "values of the kinetic and the potential energy over a period are equal.\n"
    "\n"
    "Click  <Go>  button to see an example of small oscillations. ";

const char* const LargeText =
    "      At large displacements the potential well of the pendulum differs from the parabola of the linear "
    "oscillator: its upper slopes are less steep. The restoring torque grows more slowly than the deflection, and "
    "beyond 90 degrees it even diminishes.\n"
    "      Therefore the period of the pendulum is longer than that of a linear oscillator with the same curvature of "
    "the well at its bottom. At small swings the two periods are almost equal, but at large swings the pendulum lags "
    "behind the isochronous oscillator. The period of the pendulum grows with its swing, and it grows markedly as "
    "the swing approaches 180 degrees.\n"
    "      The difference shows not only in the period but also in the shape of the oscillations: at a large swing "
    "they are not sinusoidal, and the larger the swing, the more they depart from the sine curve.\n"
    "\n"
    "Click  <Go>  button to see an example of large oscillations. ";

const char* const LimitingText =
    "      Of special interest is the frictionless motion whose swing approaches 180 degrees. It is obtained with an "
    "initial deflection close to 180 degrees and zero initial velocity. Near the inverted position the torque that "
    "tips the pendulum is small, so at first its angular velocity grows very slowly. Then the pendulum accelerates, "
    "passes quickly through the lower equilibrium position and slows down on the opposite side; it climbs slowly, "
    "stays long near the inverted position and slowly starts back. Most of the period is spent near the inverted "
    "position: the potential energy turns into kinetic energy only for a short time, and the mean potential energy "
    "is much greater than the mean kinetic energy.\n"
    "\n"
    "Click <Go> button to see an example of the motion. \n"
    "(Note that the motion starts very slowly.)";

const char* const RevolutionsText =
    "      When the initial energy exceeds the height of the potential barrier, that is, the potential energy of the "
    "inverted pendulum, the pendulum first revolves in full circles. For a start from the equilibrium position the "
    "initial angular velocity that divides rotation from oscillation equals 2 in units of the frequency of small "
    "oscillations: it is the value of the limiting motion of the previous item. The rotation is non-uniform: the "
    "kinetic energy and the angular velocity are greatest at the lower equilibrium position and least at the "
    "inverted position. Friction slows the rotation down until it turns into oscillations. Angles that differ by "
    "360 degrees denote the same position of the pendulum, so the angle is kept within the interval (-180, 180).\n"
    "\n"
    "Click <Go> button to see an example of the motion. \n";

std::string PresetText(double value, const char* pattern, bool blank) {
    return blank ? Core::ParameterText(value, pattern) : Core::Format(value, pattern);
}

} // namespace

const Lab::TutorSpec& TutorSpec() {
    using Lab::TutorMenu;
    static const Lab::TutorSpec spec{
        .Caption = "Rigid Pendulum -- Tutorial",
        .WindowTwips = {12000, 8900},
        .ContentsCaption = "Tutorial  - Oscillations of Rigid Pendulum",
        .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                  {"Command_Small", "Label_Small", "Small Oscillations", 1},
                  {"Command_Large", "Label_Large", "Large Amplitudes", 2},
                  {"Command_Limiting", "Label_Limiting", "Limiting Motion", 3},
                  {"Command_Revolutions", "Label_Revolutions", "Revolutions", 4}},
        .Pages = {{.Section = 1,
                   .Title = " 1. About the Physical System",
                   .Text = SystemText,
                   .Back = Lab::PageDisabled,
                   .Preset = 0},
                  {.Section = 2, .Title = " 2. Small Oscillations of the Pendulum", .Text = SmallText, .Preset = 1},
                  {.Section = 3, .Title = " 3. Oscillations at Large Amplitudes", .Text = LargeText, .Preset = 2},
                  {.Section = 4, .Title = " 4. Limiting Motion of the Pendulum", .Text = LimitingText, .Preset = 3},
                  {.Section = 5,
                   .Title = " 5. Revolutions of the Pendulum",
                   .Text = RevolutionsText,
                   .More = Lab::PageDisabled,
                   .Preset = 4}},
        .Layout = {.Info = "To begin the simulation click  < Go >  button. \n"
                           "To get further information click  More >>  button.\n"
                           "To return to the previous item click  << Back  button.\n",
                   .PropertiesCaption = "Properties and Initial Conditions",
                   .Properties = {{"Label_Q_Name", " Quality Factor Q:", "Label_Quality"},
                                  {"Label_Ang_Name", " Initial Deflection", "Label_Angle", "Label16",
                                   "  ( in degrees )"},
                                  {"Label_Vel_Name", " Init. Ang. Velocity", "Label_Velocity", "Label15",
                                   "  ( in natural frequency units )"}},
                   .PictureTwips = {4350, 4100},
                   .Geometry = {.RotorDivisor = 2.8,
                                .HubDivisor = 14,
                                .BarStartExtra = 1,
                                .Shape = &LargePendulum,
                                .AxleDivisor = 2,
                                .ThickAxleRing = false,
                                .ThickCircles = {{{.Divisor = 1, .Offset = -1, .HubColored = true},
                                                  {.Divisor = 2, .Offset = -1}}}},
                   .Speed = {.Slow = 50, .Fast = 0, .LargeChange = 5},
                   .TextPoints = 10},
        .Behaviour = {.GlideStep = 0.01,
                      .Return = Lab::TutorReturn::RestartPage,
                      .CloseEndsProgram = false,
                      .ContentsClearsSection = true},
        .Menus = {.Bar = {TutorMenu::Tutorial, TutorMenu::View, TutorMenu::Settings, TutorMenu::Options,
                          TutorMenu::Explanation, TutorMenu::Help, TutorMenu::Spacer, TutorMenu::Quit},
                  .ViewMenu = {{"Mnu_Syst", "Physical &System", Win::Syst},
                               {"Mnu_Plots", "Plots of Time &Dependence", Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Win::Energy},
                               {"Mnu_Sep_View"},
                               {"Mnu_Portrait", "&Phase Portrait and T(E)", Win::Portrait},
                               {"Mnu_Spectrum", "Spectrum of &Oscillations", Win::Spectr}},
                  .ViewMenuShowsContents = false,
                  .HelpMenu = Lab::StandardHelpMenu({.Controls = &Lab::HelpTexts::TutorControls, .Changing = false}),
                  .ContextGo = "Start / Stop",
                  .ContextBack = "<-- Prev. item",
                  .ContextSeparator = false,
                  .ContextOptions = false},
    };
    return spec;
}

Tutor::Tutor(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
             Lab::Physics& physics)
    : TutorWindow(windows, TutorSpec(), physics)
    , S(session)
    , M(model)
    , C(control) {
    AddFrame(PotentialWell_.Frame(), Place::Below);
    for (const char* name : {"Pic_Well", "Pic_Marker"})
        if (auto* picture = Toolkit::Named<QWidget>(*PotentialWell_.Frame(), name, "picture")) AddContextOwner(picture);
}

void Tutor::SetTutorTimeStep() {
    C.SetTimeStep(TutorTiming);
}

void Tutor::LoadPage(const Lab::TutorPage& page) {
    const Preset& p = Presets[size_t(page.Preset)];
    C.LoadParameters({.Quality = PresetText(p.Quality, p.QualityPattern, p.Blank),
                      .Angle = PresetText(p.Angle, p.AnglePattern, p.Blank),
                      .Velocity = PresetText(p.Velocity, p.VelocityPattern, p.Blank),
                      .Friction = p.Friction});
}

Lab::DialMarks TutorMarks(const Model& model, const Core::Palette& colors) {
    const ModelValues& m = model.Values();
    Lab::DialMarks marks;
    // The thin lines in the thick marks at the bottom and the top.
    marks.Marks.push_back({0, colors.InitMarkColor});
    marks.Marks.push_back({Core::Pi, colors.InitMarkColor});
    if (m.InitAngle != 0) marks.Marks.push_back({m.InitAngle, colors.InitMarkColor});
    // The largest deflection of an oscillation started by a push; none for the limiting motion or a revolution.
    if (m.InitAngVelocity != 0 && std::fabs(m.InitAngVelocity) != 2 && m.MaxAngle < Core::Pi - 0.000001)
        marks.Marks.push_back({m.MaxAngle, Lab::MarkMagenta});
    return marks;
}

void Tutor::ShowTutorProperties() {
    if (S.FrictionOn) {
        SetText("Label_Q_Name", " Quality Factor Q:");
        SetText("Label_Quality", S.QualityText.substr(0, 8));
    } else {
        SetText("Label_Q_Name", " No Viscous Friction");
        SetText("Label_Quality", "");
    }
    SetText("Label_Angle", S.InitAngleText.substr(0, 8));
    SetText("Label_Velocity", S.InitVelocityText.substr(0, 8));
}

bool Tutor::Parabola() const {
    return Page() >= 0 && Presets[size_t(PageData().Preset)].Parabola;
}

bool Tutor::BeforeGo() {
    if (TutorPageFresh) {
        TutorPageFresh = false;
        ShowBelow("Frame_Well");
        PotentialWell_.Draw(S.Colors, S.Options, Parabola());
        PotentialWell_.MoveMarker(M.Motion().Angle);
    }
    return true;
}

void Tutor::DrawFrames() {
    PotentialWell_.Draw(S.Colors, S.Options, Parabola());
}

Lab::Explanation Tutor::Explain() const {
    // The contents page and the page on the physical system explain the pendulum; the other pages explain themselves.
    if (Page() < 0 || PageData().Section == 1) return {ExplainPhysicalPendulum()};
    return {};
}

void Tutor::CloseBox() {
    // Closed by its box the tutorial comes back as if it were new, on the contents page.
    ShowContents();
    TutorWindow::CloseBox();
}

} // namespace Pendulum
