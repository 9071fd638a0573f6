#include "Dry/Plots.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Dry/PanelRows.h"
#include "Dry/Syst.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace Dry {

namespace {

constexpr int SubframesPerColumn = 8;
// The least automatic scales.
constexpr Lab::FreeScaleFloors Floors{.FloorDeg = 0.01, .LeastVelocity = 0.001, .VelocityWithAngle = true};

const std::array<Lab::FreeExample, Plots::ExampleCount> Examples{{
    {"This example shows damping of free oscillations caused by dry friction.  The oscillator is excited by an "
     "initial displacement of the flywheel from the equilibrium position. ",
     10.0, "#0.0", 18.12, "#0.0#", false, 145.0, "##0.0", 0.0, "0.0", 5, true},
    {"In this example the early stage of damping is caused mainly by viscous friction.  When the amplitude becomes "
     "small enough, dry friction becomes more essential and causes final halt. ",
     5.0, "0.0", 18.12, "##0.0#", true, 165.0, "##0.0", 0.0, "0.0", 10, false},
    {"This example shows how the flywheel of a critically damped oscillator moves to the nearest boundary of the "
     "dead zone after excitation by an initial push. ",
     15.0, "#0.0", 0.51, "#0.0#", true, 0.0, "##0.0", 6.5, "#0.0#", 4, true},
}};

// The window of the time plots.
Lab::SystSpec PlotsWindow() {
    using Lab::SystMenu;
    return Lab::SystSpec{
        .Name = Lab::Win::Plots,
        .Code = Core::FormCode::Pl,
        .View = Lab::ViewKind::Plots,
        .Caption = "Plots of Time Dependence",
        .WindowTwips = {12300, 9600},
        .SettingsAtTwips = {7425, 420},
        .Layout =
            {.ExitButton = "Command_Exit_Ph",
             .SpeedBar = "Speed_Scroll1",
             .Panel = Lab::PanelLayout::TwoColumns,
             .Properties = {{"Label_Dead_Name", " Dead Zone:", Rows::DeadZone, "Label4", "  ( half-width in degrees )"},
                            {"Label_Q_Name", " Quality Factor:", Rows::Quality, nullptr, nullptr, true}},
             .Initial = {{"Label_Ang_Name", " Deflection Angle:", Rows::Angle, "Label10", " ( in degrees )", true},
                         {"Label_Vel_Name", " Angular Velocity:", Rows::Velocity, "Label12",
                          " (in natural frequency units)", true}},
             .StepButton = true,
             .ButtonsPerRow = 3,
             .OptionsButton = true,
             .Speed = {.Slow = -30, .Fast = 2, .LargeChange = 2},
             .SkipUnitLabel = "Label20",
             .SkipUnit = "natural periods ",
             .Skip = {.RangeText = "Admissible values are from 2 to 200",
                      .RangeTitle = "Skip animation",
                      .MaxDigits = 3,
                      .DigitWarning = "You ought to input a digit!"},
             .Results = {{"Label_T", "Time:", Lab::TimeRow},
                         {"Label23", "Maximal Deflection:", Rows::MaxAngle},
                         {"Label_MVel", "Maximal Velocity:", Rows::MaxVel}},
             .PictureTwips = {3375, 3495},
             .Geometry =
                 {.HubDivisor = 13, .ArrowHalfWidthDivisor = 6, .ArcFraction = 0.65, .DeadZoneLinesOverTicks = true}},
        .Behaviour = {.GlideStep = 0.03, .Close = Lab::SystClose::ExitAndUnload},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Settings, SystMenu::Options,
                          SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help, SystMenu::Quit},
                  .PauseForExamples = Lab::ExamplesPause::OnItem,
                  .Examples = {{.Items = {{"Mnu_Ex_Dry", "&Damping by Dry Friction"},
                                          {"Mnu_Ex_Viscous", "&Both Dry and Viscous Friction"},
                                          {"Mnu_Ex_Critical", "&Critical Viscous Damping"}}}},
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
        .ChartsCaption = "    Deflection Angle and Angular Velocity",
        .DefaultPeriods = 6,
        .EvenColumns = true,
        .ColumnsPerTick = 2,
        .StepTicks = 2,
        .Over = Lab::DrawOver::AsItIs,
        .Legend = {{.Lines = {{&Core::Palette::AngleColor, 1.0 / 3}, {&Core::Palette::VelocityColor, 2.0 / 3}},
                    .Text = "Angle\nVelocity",
                    .Thick = false}},
    };
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , PlotsView(windows, PlotsSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , DeadZone(S, M) {}

int Plots::TimeScaleFor(const Session& s, const Model& m) {
    return SweptTimeScale(s, m, {.Unlimited = 16, .QualityExtra = 2, .Least = 3, .Most = 24});
}

Core::BoxText Plots::ExamplePrompt(int index) const {
    return Lab::FreeExamplePrompt(Examples, index);
}

void Plots::EndSkip() {
    PlotsView::EndSkip();
    ShowTurningAngles();
}

void Plots::SetSystTimeStep() {
    C.SetTimeStep(Rotor,
                  {.FramesPerPeriod = ColumnsPerPeriod(), .SubframesPerFrame = SubframesPerColumn, .PerNotch = 40});
}

Lab::PlotScales Plots::FitScales() {
    const Lab::FreeScaleMaxima max = C.FitScales(Floors);
    const double angle = max.Angle, velocity = max.Velocity;
    return {.Angle = Lab::Axis(angle, max.AngleDeg, {{1, "#.0#"}, {10, "#.0"}}, "###"),
            .Velocity = Lab::Axis(velocity, velocity, {{1, "#.00"}, {10, "0.0"}}, "##")};
}

void Plots::RestartPlotsCurves() {
    PlotsView::RestartPlotsCurves();
}

void Plots::DrawPlotsColumn() {
    if (DeadZone.SwingCentreShown())
        AngleChart().Dot(DeadZone.SwingCentre() * PxPerRad(), Slot(&Core::Palette::HubColor));
    PlotsView::DrawPlotsColumn();
}

void Plots::ShowSystProperties() {
    ShowPanel(*this, {S, M}, " No Viscous Friction");
    ShowCounters();
}

void Plots::ApplyExample(int index) {
    const Lab::FreeExample& e = Examples[size_t(index)];
    Pause();
    SetGoCaption("Go");
    const float shown = M.Motion().GlideStartAngle;
    C.LoadExample(e);
    TimeScale().Show(e.Periods);
    ShowSystProperties();
    ResetSystMotion();
    Phys().NoteGlideStart(shown);
    LayOutPlots();
    DrawPlotsAxes();
    DrawSystDial();
    SetGoCaption("Go");
    Button("Command_Go")->setFocus(Qt::OtherFocusReason);
}

} // namespace Dry
