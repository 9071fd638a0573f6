#include "Torsion/Tutor.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Windows/WindowSet.h"

#include <QGroupBox>

#include <array>

namespace Torsion {

namespace {

struct Preset {
    double Quality;
    const char* QualityPattern;
    bool Friction;
    double Angle;
    const char* AnglePattern;
    double Velocity;
};

const std::array<Preset, 5> Presets{{
    {18.12, "00.00", true, 160, "000.0", 0},
    {18.12, "00.00", false, -115, "000.0", 0},
    {9.065, "0.000", true, 120, "000.0", 0},
    {0.5, "0.0", true, 0, "0.0", 6},
    {18.12, "00.00", true, 125, "000.0", 0},
}};

const char* const SystemText =
    "\n    A torsion spring oscillator, like the balance wheel of a mechanical watch, serves here to study natural "
    "oscillations of a linear system. It consists of a balanced rotor (a flywheel) whose centre of mass lies on the "
    "axis of rotation, attached to an elastic spiral spring; the other end of the spring is fixed.\n\n"
    "    Excited by an initial push or by an initial deflection and then left to itself, the rotor executes free "
    "(natural) oscillations about the equilibrium position. Their period depends on the spring constant and on the "
    "moment of inertia of the rotor; it serves in the program as the natural unit of time.\n\n"
    "    The oscillations are damped by friction. The drag torque of viscous friction is proportional to the angular "
    "velocity, so the motion obeys a linear differential equation, and its damping is described by the quality "
    "factor Q.\n";

const char* const FreeText =
    "\n    After an initial deflection the spring accelerates the rotor towards the equilibrium position. The rotor "
    "passes the equilibrium by its inertia, is slowed down by the spring on the other side, stops and moves back: "
    "these are oscillations.\n\n"
    "    Without friction the oscillations are simple harmonic: the deflection is a sine function of time. The "
    "angular velocity is a sinusoidal function of time too, and it leads the deflection by a quarter of a period: "
    "the velocity is greatest when the rotor passes the equilibrium and zero at the extreme deflections.\n\n"
    "    Without friction the amplitude stays constant; it is fixed by the energy of the initial excitation. The "
    "period does not depend on the amplitude: small and large swings take the same time.";

const char* const DampingText =
    "\n    Under viscous friction the oscillations die out gradually. The successive maximal deflections to one side "
    "form a geometric progression: each of them is the preceding one multiplied by the same factor, smaller than "
    "unity.\n\n"
    "    To verify this, choose a quality factor for which the amplitude halves in an integer number of periods, "
    "say 2 or 4. With Q = 9.1 (more precisely 9.065) the amplitude halves after two cycles, and after two more "
    "cycles it falls to 1/4 of the initial value. Watch the turning angles under the dial.\n\n"
    "    This is the behaviour of an 'underdamped' oscillator. Overdamped and critically damped motion is the "
    "subject of the next item.\n";

const char* const CriticalText =
    "\n    At heavy viscous friction the motion after a disturbance is no longer oscillatory. The transition occurs "
    "when the damping constant equals the natural frequency, that is at Q = 1/2.\n\n"
    "    At Q = 1/2 or smaller the needle moves towards zero without oscillating: it crosses the zero mark at most "
    "once. Here the rotor, pushed from the equilibrium, swings out once and creeps back.\n\n"
    "    The critical value Q = 1/2 gives the fastest arrival at the equilibrium without overshooting. This is why "
    "critical damping is built into needle instruments such as a moving-coil galvanometer: its needle comes to the "
    "reading quickly and without swinging about it.\n";

const char* const AnalogyText =
    "\n    Series LCR--oscillatory circuit is an electromagnetic analogue of the mechanical torsion spring "
    "oscillator.\n\n"
    "    SIMILAR QUANTITIES:\n\n"
    "Angle of deflection -- voltage V(t) across the capacitor C.\n"
    "Angular velocity -- current I(t) =  C dV/dt in the circuit.\n"
    "Viscous friction -- resistance R (Q is proportional to 1/R).\n"
    "Elastic energy of the spring -- electric energy of the capacitor. \n"
    "Kinetic energy of the rotor -- energy of magnetic field in the coil. \n\n"
    "    The voltage across the capacitor of the series circuit obeys the same differential equation as the "
    "deflection of the rotor, so the behaviour of the two systems and all the processes in them are quite "
    "similar: the charged capacitor discharges through the coil, the current overshoots and charges it the other "
    "way, and the resistance damps these electric oscillations as friction damps the rotor.";

const Lab::CircuitStyle CircuitLook{.Labels = {{"Label_L", "L", Lab::CircuitSpot::Coil},
                                               {"Label_C", "C", Lab::CircuitSpot::Capacitor},
                                               {"Label_R", "R", Lab::CircuitSpot::Resistor},
                                               {"Label_Vt", "I(t)", Lab::CircuitSpot::LeftWire},
                                               {"Label_Vc", "Vc(t)", Lab::CircuitSpot::Output}}};

} // namespace

const Lab::TutorSpec& TutorSpec() {
    using Lab::TutorMenu;
    static const Lab::TutorSpec spec{
        .Caption = "Linear Oscillator -- Tutorial",
        .WindowTwips = {11745, 8715},
        .ContentsCaption = "Tutorial  -  Linear Torsion Pendulum",
        .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                  {"Command_Free", "Label_Free", "Oscillations without Friction", 1},
                  {"Command_Damping", "Label_Damping", "Damping by Viscous Friction", 2},
                  {"Command_Critical", "Label_Critical", "Motion at Critical Damping", 3},
                  {"Command_Analog", "Label_Analog", "Electromagnetic Analogue", 4}},
        .Pages = {{.Section = 1,
                   .Title = " 1. About the Physical System",
                   .Text = SystemText,
                   .Footer = true,
                   .Back = Lab::PageDisabled,
                   .Preset = 0},
                  {.Section = 2, .Title = " 2. Zudi Zudizorazudi without Friction", .Text = FreeText, .Preset = 1},
                  {.Section = 3,
                   .Title = " 3. Damping Caused by Viscous Friction",
                   .Text = DampingText,
                   .Footer = true,
                   .Preset = 2},
                  {.Section = 4,
                   .Title = " 4. Motion at Critical Damping",
                   .Text = CriticalText,
                   .Footer = true,
                   .Preset = 3},
                  {.Section = 5,
                   .Title = " 5. Electromagnetic Analogy",
                   .Text = AnalogyText,
                   .Below = "Frame_Analog",
                   .More = Lab::PageContents,
                   .Preset = 4}},
        .Footer = "\nTo start the simulation, click   < Go >  button.\n"
                  "To go to the next item, click    More >>  button.",
        .Layout = {.Info = "To begin the simulation click  < Go >  button. \n"
                           "To get further information click  More >>  button.\n"
                           "To return to the previous item click  << Back  button.\n",
                   .PropertiesCaption = "Properties and Initial Conditions",
                   .Properties = {{"Label_Q_Name", " Quality Factor:", "Label_Quality"},
                                  {"Label_Ang_Name", " Initial Deflection", "Label_Angle", "Label16",
                                   "  ( in degrees )"},
                                  {"Label_Vel_Name", " Init. Angular Velocity", "Label_Velocity", "Label15",
                                   "  (natural frequency units)"}},
                   .PictureTwips = {4350, 4100},
                   .Geometry = {.RotorDivisor = 2.8, .DialOuterFactor = 1.4},
                   .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 4}},
        .Behaviour = {.GlideStep = 0.005,
                      .Return = Lab::TutorReturn::Keep,
                      .CloseEndsProgram = true,
                      .ContentsClearsSection = true},
        .Menus = {.Bar = {TutorMenu::File, TutorMenu::Tutorial, TutorMenu::View, TutorMenu::Settings,
                          TutorMenu::Options, TutorMenu::Explanation, TutorMenu::Help, TutorMenu::Spacer,
                          TutorMenu::Quit},
                  .ViewMenu = {{"Mnu_Syst", "Physical &System", Lab::Win::Syst},
                               {"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .HelpMenu = Lab::StandardHelpMenu({.Controls = &Lab::HelpTexts::TutorControls, .Changing = false}),
                  .ContextBack = "<-- Prev. item"},
    };
    return spec;
}

Tutor::Tutor(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , TutorWindow(windows, TutorSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Circuit(CircuitLook) {
    AddFrame(Circuit.Frame(), Place::Below);
}

void Tutor::SetTutorTimeStep() {
    // 4 calls of 4 sub-frames of 3 steps make one tick; F ticks make a natural period at any speed.
    C.SetTimeStep(
        Rotor,
        {.SubframesPerFrame = 16, .StepsPerSubframe = 3, .Grows = Lab::FreeTimeStep::Slowed::Frames, .PerNotch = 6});
}

void Tutor::LoadPage(const Lab::TutorPage& page) {
    const Preset& p = Presets[size_t(page.Preset)];
    C.LoadExampleParameters({.Quality = p.Quality,
                             .QualityPattern = p.QualityPattern,
                             .Friction = p.Friction,
                             .Angle = p.Angle,
                             .AnglePattern = p.AnglePattern,
                             .Velocity = p.Velocity,
                             .VelocityPattern = "0.0",
                             .AutoScale = false});
}

void Tutor::ShowTutorProperties() {
    if (S.FrictionOn) {
        SetText("Label_Q_Name", " Quality Factor:");
        SetText("Label_Quality", S.QualityText.substr(0, 7));
    } else {
        SetText("Label_Q_Name", " No friction");
        SetText("Label_Quality", "");
    }
    SetText("Label_Angle", S.InitAngleText.substr(0, 7));
    SetText("Label_Velocity", S.InitVelocityText.substr(0, 7));
}

void Tutor::DrawFrames() {
    Circuit.Draw(S.Colors, S.Options);
}

void Tutor::Activated(Core::FormCode /*reason*/) {
    C.ChooseAutomaticScales();
    Phys().ClearTurning();
    ShowTurningAngles();
}

} // namespace Torsion
