#include "Dry/Tutor.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Sizes.h"
#include "Common/Toolkit/Wiring.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace Dry {

namespace {

struct Preset {
    double DeadZone;
    const char* DeadZonePattern;
    double Quality;
    const char* QualityPattern;
    bool Friction;
    double Velocity;
    const char* VelocityPattern;
    double Angle;
    const char* AnglePattern;
};

const std::array<Preset, 5> Presets{{
    {0, "0.0", 18.12, "##.0#", true, 0, "0.0", 160, "##0.0#"},
    {20, "#0.0#", 18.12, "#0.0##", false, 0, "0.0", 0, "#0.0#"},
    {10, "##0.0#", 10, "##0.0#", false, 0, "0.0", 165, "##0.0#"},
    {6, "#0.0#", 20, "##0.0#", true, 0, "0.0", 165, "##0.0"},
    {5, "#0.0#", 0.51, "0.0##", true, 6, "#0.0#", 0, "#0.0#"},
}};

constexpr int CharacteristicPage = 1;

const char* const SystemText =
    "\n    The damping of free oscillations by dry friction is studied here on a torsion spring pendulum like those "
    "in mechanical watches: a balanced rotor attached to an elastic spiral spring whose other end is fixed.\n\n"
    "    Excited by a push or by a deflection, the rotor oscillates freely about the equilibrium position. Without "
    "friction the motion is simple harmonic. Viscous friction, whose torque is proportional to the angular "
    "velocity, damps it exponentially: the extreme deflections form a geometric progression, and the motion lasts, "
    "formally, infinitely long. This page shows such a motion, with viscous friction alone.\n\n"
    "    Dry friction changes the character of damping qualitatively. To study oscillations under dry friction is "
    "the purpose of this program.";

const char* const CharacteristicText =
    "\n    Static dry friction in the bearings resists the torque that tends to turn the wheel: the wheel stays at "
    "rest until this torque reaches a limiting value. Kinetic dry friction, acting while the wheel turns, does not "
    "depend on the angular velocity.\n\n"
    "    In the idealized model the kinetic torque equals the limiting static torque, as the Z-characteristic "
    "below shows: a constant drag torque against the motion, and any torque up to this limit at rest.\n\n"
    "    Static friction can therefore balance the torque of the spring while the deflection lies within the dead "
    "zone; the width of the zone measures the strength of dry friction. Turned by a small angle within the dead "
    "zone and released without a push, the wheel stays at rest at any point of the zone. Click <Go> several times "
    "to see it. The next item deals with deflections beyond the dead zone.";

const char* const DryDampingText =
    "\n    While the rotor turns, dry friction gives a constant torque against the velocity. This torque displaces "
    "the equilibrium position, so each motion to one side is half a cycle of a harmonic oscillation about a "
    "displaced midpoint. When the rotor turns back, the midpoint moves to the opposite boundary of the dead zone.\n\n"
    "    The midpoints alternate at the instants of maximal deflection, so each maximal deflection to the other "
    "side is smaller than the previous one by the width of the dead zone: the maxima form an arithmetic "
    "progression, not a geometric one.\n\n"
    "    When a maximum falls within the dead zone, the pendulum stops dead, at a point of the zone that depends on "
    "the initial conditions.";

const char* const DryViscousText =
    "\n    Real systems always have viscous friction besides dry friction. Both damp the oscillations, but "
    "differently, and their relative roles depend on the system and on the amplitude.\n\n"
    "    The decrement of the amplitude per cycle caused by dry friction does not depend on the amplitude, while "
    "for viscous friction it is proportional to it. At large amplitudes viscous friction dominates, and the maxima "
    "diminish almost exponentially.\n\n"
    "    When the amplitude falls to about the product of the quality factor and the half-width of the dead zone, "
    "dry friction takes over: the decrease becomes almost linear, and the pendulum stops dead after a finite number "
    "of cycles, at a point of the dead zone that depends on the initial conditions. This explains accidental "
    "errors in the readings of some measuring instruments.";

const char* const CriticalText =
    "\n    At heavy viscous friction the motion after a disturbance becomes non-oscillatory. The transition occurs "
    "at a damping constant equal to the natural frequency, that is at Q = 1/2.\n\n"
    "    Near Q = 1/2 or less, the needle of the overdamped pendulum moves towards the nearest boundary of the dead "
    "zone without oscillations.\n\n"
    "    The critical value Q = 1/2 gives the fastest return to rest; it is used in needle instruments such as a "
    "moving-coil galvanometer. With dry friction, however, the needle finally shows not the point of the measured "
    "value but some point of the dead zone around it.";

QLabel* AxisLabel(QWidget* parent, const char* name, const char* text) {
    QLabel* l = Toolkit::Label(parent, name, text);
    l->setFont(Toolkit::Font(Toolkit::Face::Sans, 8.25, true));
    l->adjustSize();
    return l;
}

} // namespace

const Lab::TutorSpec& TutorSpec() {
    using Lab::TutorMenu;
    static const Lab::TutorSpec spec{
        .Caption = " Oscillator with Dry Friction -- Tutorial",
        .WindowTwips = {12300, 9600},
        .ContentsCaption = "Tutorial  - Torsion Oscillator with Dry Friction",
        .Items = {{"Command_Ph_Syst", "Label_System", "The Physical System", 0},
                  {"Command_DryFriction", "Label_DryFriction", "Dry Friction Characteristics", 1},
                  {"Command_DryDamping", "Label_DryDamping", "Damping by Dry Friction", 2},
                  {"Command_Viscous", "Label_Viscous", "Dry and Viscous Friction", 3},
                  {"Command_Critical", "Label_Critical", "Critical Viscous Damping", 4}},
        .Pages = {{.Section = 1,
                   .Title = " 1. About the Physical System",
                   .Text = SystemText,
                   .Back = Lab::PageDisabled,
                   .Preset = 0},
                  {.Section = 2,
                   .Title = " 2. Dry Friction Characteristics",
                   .Text = CharacteristicText,
                   .Below = "Frame_Analog",
                   .Preset = 1},
                  {.Section = 3, .Title = " 3. Damping Caused by Dry Friction", .Text = DryDampingText, .Preset = 2},
                  {.Section = 4, .Title = " 4. Dry and Viscous Friction", .Text = DryViscousText, .Preset = 3},
                  {.Section = 5,
                   .Title = " 5. Critical Viscous Damping",
                   .Text = CriticalText,
                   .More = Lab::PageDisabled,
                   .Preset = 4}},
        .Layout =
            {.ContentsBelow = "Frame_Analog",
             .Info = "To begin the simulation click  < Go >  button. \n"
                     "To get further information click  More >>  button.\n"
                     "To return to the previous item click  << Back  button.\n",
             .PropertiesCaption = "Properties and Initial Conditions",
             .Properties = {{"Label_Dead_Name", " Dead Zone: ", "Label_Dead", "Label_DD",
                             "  ( half-width in degrees ) "},
                            {"Label_Q_Name", " Quality Factor:", "Label_Quality"},
                            {"Label_Ang_Name", " Initial Deflection", "Label_Angle", "Label16", "  ( in degrees )"},
                            {"Label_Vel_Name", " Init. Ang. Velocity", "Label_Velocity", "Label15",
                             "  ( in natural frequency units )"}},
             .PictureTwips = {4335, 4095},
             .Geometry = {.ArrowHalfWidthDivisor = 6, .DoubleRing = false, .BarStartExtra = 1, .AxleDivisor = 2.5},
             .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 2},
             .HeadingPoints = 18,
             .ItemPoints = 14},
        .Behaviour = {.GlideStep = 0.01,
                      .Return = Lab::TutorReturn::RestartPage,
                      .CloseUnloads = true,
                      .ExitToContents = true},
        .Menus = {.Bar = {TutorMenu::File, TutorMenu::Tutorial, TutorMenu::View, TutorMenu::Settings,
                          TutorMenu::Options, TutorMenu::Explanation, TutorMenu::Help, TutorMenu::Spacer,
                          TutorMenu::Quit},
                  .ViewMenu = {{"Mnu_Syst", "Physical &System", Lab::Win::Syst},
                               {"Mnu_Plots", "&Plots of Time Dependence", Lab::Win::Plots},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .HelpMenu = Lab::StandardHelpMenu({.Controls = &Lab::HelpTexts::TutorControls, .Changing = false}),
                  .ContextBack = "<-- Previous item",
                  .ContextSeparator = false},
    };
    return spec;
}

Tutor::Tutor(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics({.LargestOfFirstPeriod = true})}
    , TutorWindow(windows, TutorSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    // Seeded by the time the tutorial loads on the clock in force: a new angle each run, the same on a test's clock.
    , Random(unsigned(Toolkit::TheClock().Now())) {
    QGroupBox* frame = Toolkit::Frame(nullptr, "Frame_Analog", "Z-characteristic of Dry Friction");
    frame->setFont(Toolkit::Font(Toolkit::Face::Sans, 10, true));
    auto* column = new QVBoxLayout(frame);
    Pic_A = new Toolkit::Picture(frame, "Pic_A", Toolkit::PxSize(4095, 1815));
    column->addWidget(Pic_A, 0, Qt::AlignHCenter);
    const int b = Core::RoundToInt(Pic_A->sizeHint().width() / 2.0);
    const int c = Core::RoundToInt(Pic_A->sizeHint().height() / 2.0);
    Pic_A->SetScale(-b, c, b, -c);
    QLabel* zero = AxisLabel(Pic_A, "Label_Z", "0");
    QLabel* velocity = AxisLabel(Pic_A, "Label_Vc", "Ang. Velocity");
    QLabel* torque = AxisLabel(Pic_A, "Label_L", "Drag Torque");
    zero->move(b - zero->width() - 3, c + 2);
    velocity->move(2 * b - velocity->width() - 2, c + 3);
    torque->move(b + 6, 1);
    AddFrame(frame, Place::Below);
    AddContextOwner(Pic_A);
}

void Tutor::SetTutorTimeStep() {
    // 4 calls of 4 sub-frames of 4 steps make one tick; F ticks make a natural period at any speed.
    C.SetTimeStep(
        Rotor,
        {.SubframesPerFrame = 16, .StepsPerSubframe = 4, .Grows = Lab::FreeTimeStep::Slowed::Frames, .PerNotch = 20});
}

void Tutor::LoadPage(const Lab::TutorPage& page) {
    const Preset& p = Presets[size_t(page.Preset)];
    C.LoadExampleParameters({.DeadZone = p.DeadZone,
                             .DeadZonePattern = p.DeadZonePattern,
                             .Quality = p.Quality,
                             .QualityPattern = p.QualityPattern,
                             .Friction = p.Friction,
                             .Angle = p.Angle,
                             .AnglePattern = p.AnglePattern,
                             .Velocity = p.Velocity,
                             .VelocityPattern = p.VelocityPattern,
                             .AutoScale = false});
}

void Tutor::ShowTutorProperties() {
    if (Page() == 0) {
        SetText("Label_Dead_Name", " No Dry Friction");
        SetText("Label_DD", "");
        SetText("Label_Dead", "");
    } else {
        SetText("Label_Dead_Name", " Dead Zone: ");
        SetText("Label_DD", "  ( half-width in degrees ) ");
        SetText("Label_Dead", S.DeadZoneText.substr(0, 8));
    }
    if (S.FrictionOn) {
        SetText("Label_Q_Name", " Quality Factor:");
        SetText("Label_Quality", S.QualityText.substr(0, 8));
    } else {
        SetText("Label_Q_Name", " No Viscous Friction");
        SetText("Label_Quality", "");
    }
    SetText("Label_Angle", S.InitAngleText.substr(0, 8));
    SetText("Label_Velocity", S.InitVelocityText.substr(0, 8));
}

bool Tutor::BeforeGo() {
    if (Page() != CharacteristicPage) return true;
    PlaceTutorRotorInDeadZone();
    return false;
}

void Tutor::PlaceTutorRotorInDeadZone() {
    Phys().NoteGlideStart(float(Picture().Shown().Angle));
    const float r = std::uniform_real_distribution<float>(0.0F, 1.0F)(Random);
    const double a = 2 * (double(r) - 0.5) * M.DeadZone();
    Rotor.PlaceAtRest(a);
    ShowTurningAngles();
    GlideTutorNeedle();
}

void Tutor::CloseBox() {
    TutorWindow::CloseBox();
    // Unloaded: the next opening starts with no section chosen, so Explanation speaks of the friction model.
    if (!isVisible()) C.ForgetTutorSection();
}

void Tutor::DrawFrames() {
    DrawDryFrictionCharacteristic();
}

void Tutor::DrawDryFrictionCharacteristic() {
    Pic_A->SetBackColor(Toolkit::Bgr(S.Colors.PlotBackColor));
    Pic_A->ClearImage();
    Toolkit::Canvas& k = Pic_A->Image();
    const double b = std::fabs(Pic_A->ScaleWidth() / 2), c = std::fabs(Pic_A->ScaleHeight() / 2);
    const double e = Core::RoundToInt(std::fabs(b / 16) + 1);
    const double thin = S.Options.LineWidth();
    const QColor axes = Toolkit::Bgr(S.Colors.SpringColor);
    k.Line(-0.8 * b, 0, 0.8 * b, 0, axes, thin + 1);
    k.Line(0.8 * b, 0, 0.8 * b - e, 0.5 * e, axes, thin + 1);
    k.Line(0.8 * b, 0, 0.8 * b - e, -0.5 * e, axes, thin + 1);
    k.Line(0, -0.9 * c, 0, 0.95 * c, axes, thin + 1);
    k.Line(0, 0.95 * c, 0.5 * e, 0.95 * c - e, axes, thin + 1);
    k.Line(0, 0.95 * c, -0.5 * e, 0.95 * c - e, axes, thin + 1);
    // The drag torque opposes the velocity: the Z, closed by the torque axis between the two levels at rest.
    const QColor z = Toolkit::Bgr(S.Colors.HubColor);
    k.Line(-0.8 * b + e, 0.75 * c, 0, 0.75 * c, z, thin + 2);
    k.Line(0, 0.75 * c, 0, -0.75 * c, z, thin + 2);
    k.Line(0, -0.75 * c, 0.8 * b - e, -0.75 * c, z, thin + 2);
    for (const char* name : {"Label_Z", "Label_Vc", "Label_L"}) {
        auto* label = Toolkit::Named<QLabel>(*Pic_A, name, "label");
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Toolkit::Bgr(S.Colors.VelocityColor));
        label->setPalette(palette);
    }
}

} // namespace Dry
