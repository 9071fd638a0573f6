#include "Torsion/Plots.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Torsion/PanelRows.h"
#include "Torsion/Syst.h"

#include <array>
#include <cmath>

namespace Torsion {

namespace {

constexpr FrictionTexts Friction{
    .Info = {.Halves = "  the amplitude of oscillations halves during  ",
             .Ratio = "  each next in turn maximal deflection equals  ",
             .Overdamped = "  initially excited pendulum returns to the equilibrium position without oscillations"}};

constexpr int SubframesPerColumn = 8;
// The least automatic scales.
constexpr Lab::FreeScaleFloors Floors{.FloorDeg = 1, .VelocityWithAngle = true};

const std::array<Lab::FreeExample, Plots::ExampleCount> Examples{
    {ShownOver(FreeOscillations, 10), ShownOver(ViscousDamping, 12), ShownOver(CriticalDamping, 4)}};

// The window of the time plots.
Lab::SystSpec PlotsWindow() {
    using Lab::SystMenu;
    return Lab::SystSpec{
        .Name = Lab::Win::Plots,
        .Code = Core::FormCode::Pl,
        .View = Lab::ViewKind::Plots,
        .Caption = " Plots of Time Dependence",
        .WindowTwips = {12525, 8670},
        .SettingsAtTwips = {7425, 420},
        .Layout = {.ExitButton = "Command_Exit_Ph",
                   .SpeedBar = "Speed_Scroll1",
                   .Panel = Lab::PanelLayout::TwoColumns,
                   .PropertiesFrame = "Frame3D4",
                   .InitialFrame = "Frame3D5",
                   .Properties = {{"Label_Q_Name", " Quality Factor:", Rows::Quality, nullptr, nullptr, true}},
                   .Initial = {{"Label_Ang_Name", " Deflection Angle:", Rows::Angle, "Label10", " (in degrees)", true},
                               {"Label_Vel_Name", " Angular Velocity:", Rows::Velocity, "Label12",
                                " (natural frequency units)", true}},
                   .Info = " ",
                   .StepButton = true,
                   .ButtonsPerRow = 3,
                   .OptionsButton = true,
                   .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 4},
                   .AnimationFrame = "Frame3D6",
                   .SkipUnitLabel = "Label20",
                   .SkipUnit = "natural periods ",
                   .Skip = {.MaxDigits = 3, .DigitWarning = "You ought to input a digit!"},
                   .Results = {{"Label_T", "Time:", Lab::TimeRow},
                               {"Label23", "Maximal Deflection:", Rows::MaxAngle},
                               {"Label2", "Maximal Velocity:", Rows::MaxVel}},
                   .PictureTwips = {3375, 3495},
                   .Geometry = {.ArcFraction = 0.65}},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                          SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .PauseForExamples = Lab::ExamplesPause::OnMenu,
                  .Examples = {{.Items = {{"Mnu_Ex_Free", "&Oscillations without Friction"},
                                          {"Mnu_Ex_Damping", "&Damping by Viscous Friction"},
                                          {"Mnu_Ex_Critical", "&Motion at Critical Damping"}}}},
                  .ViewMenu = {{"Mnu_System", "The Physical &System", Lab::Win::Syst},
                               {"Mnu_Phase", "Phase &Trajectory", Lab::Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Lab::Win::Energy}},
                  .ManualCaption = "&Manual",
                  .HelpMenu = Lab::StandardHelpMenu(
                      {.Names = Lab::HelpNames::Long, .Separators = Lab::HelpSeparators::Separator}),
                  .Context = Lab::StandardContextMenu()},
    };
}

} // namespace

const Lab::PlotsSpec& PlotsSpec() {
    using Lab::SystMenu;
    static const Lab::PlotsSpec spec{
        .View = PlotsWindow(),
        .ChartsCaption = "      Deflection Angle and Angular Velocity",
        .DefaultPeriods = 10,
        .StepTicks = 2,
        .Legend = {{.Lines = {{&Core::Palette::AngleColor, 1.0 / 3}, {&Core::Palette::VelocityColor, 2.0 / 3}},
                    .Text = "Angle\nVelocity"}},
    };
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , PlotsView(windows, PlotsSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    Places().ExitUnderResults(); // the dial is too high to leave Exit room under it
}

Core::BoxText Plots::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

int Plots::TimeScaleFor(const Session& s, const Model& m) {
    if (!s.FrictionOn) return 12;
    int n = Core::RoundToInt(1 / m.InvQ() + 2);
    if (n < 3) n = 3;
    if (n > 24) n = Core::RoundToInt(0.7 * n);
    return n > 24 ? 24 : n;
}

void Plots::SetSystTimeStep() {
    C.SetTimeStep(Rotor,
                  {.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = 40});
}

Lab::PlotScales Plots::FitScales() {
    const Lab::FreeScaleMaxima max = C.FitScales(Floors);
    const double angle = max.Angle, velocity = max.Velocity;
    return {.Angle = Lab::Axis(angle, max.AngleDeg, {{1, "#.0#"}, {10, "0.0"}}, "###"),
            .Velocity = Lab::Axis(velocity, velocity, {{1, "#.0#"}, {10, "0.0"}}, "##")};
}

void Plots::ShowSystProperties() {
    ShowPanel(*this, {S, M}, Friction);
}

void Plots::ApplyExample(int index) {
    const Lab::FreeExample& e = Examples[size_t(index)];
    const float shown = float(M.Motion().Angle);
    C.LoadExample(e);
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    ResetSystMotion();
    Phys().NoteGlideStart(shown);
    LayOutPlots();
    DrawPlotsAxes();
    DrawSystDial();
    SetGoCaption("Go");
}

} // namespace Torsion
