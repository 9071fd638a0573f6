#include "Pendulum/Plots.h"

#include "Pendulum/PendulumShape.h"
#include "Pendulum/WindowIds.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Pendulum/PanelRows.h"
#include "Pendulum/Syst.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cmath>

namespace Pendulum {

namespace {

// One column is 96 steps: 12 sub-frames of 8, so a period of small oscillations takes ColumnsPerPeriod() columns.
constexpr int SubframesPerColumn = 12;
constexpr int StepsPerSubframe = 8;

const std::array<Example, Plots::ExampleCount> Examples{{
    {"This example shows the plots of nonsinusoidal free oscillations without friction, excited by a large initial "
     "displacement of the pendulum from the equilibrium position. ",
     18.12, "##0.0#", false, 165, "##0.0", 0, "#0.0"},
    {"This example shows the motion of the pendulum without friction, when the energy imparted at the initial "
     "excitation equals the potential energy of the inverted pendulum (the limiting motion along the separatrix that "
     "devides oscillations and rotations).",
     25, "##0.0", false, 0, "#0.0", 2, "#0.0"},
    {"This example shows the plots of small natural oscillations excited by an initial displacement of the pendulum "
     "from the equilibrium position.  Natural oscillations gradually damp (nearly exponentially) due to viscous "
     "friction. ",
     18.12, "#0.0##", true, 35, "##0.0", 0, "#0.0"},
    {"Here you will see the plots of the pendulum motion excited by a strong enough initial push from the equilibrium "
     "position. After several revolutions, the pendulum executes oscillations that gradually damp due to viscous "
     "friction. ",
     18.12, "##0.0", true, 0, "##0.0", 2.7, "#0.0#"},
}};

} // namespace

void WrapLabel(QLabel* label, const char* widest) {
    if (label == nullptr) return;
    label->setWordWrap(true);
    label->setFixedWidth(QFontMetrics(label->font()).horizontalAdvance(widest) + 4);
}

void CaptionAnimationFrame(Lab::SystView& view) {
    view.AnimationFrame()->setTitle(" Animation");
    view.Button("Command_Skip")->setText(" Skip over");
}

namespace {

// The window of the time plots.
Lab::SystSpec PlotsWindow() {
    using Lab::SystMenu;
    return Lab::SystSpec{
        .Name = Win::Plots,
        .Code = Core::FormCode::Pl,
        .View = Lab::ViewKind::Plots,
        .Caption = "Plots of Time Dependence",
        .WindowTwips = {12300, 9600},
        .ResizeMinTwips = {12000, 9090},
        .Layout =
            {
                .SpeedBar = "Speed_Scroll1",
                .Panel = Lab::PanelLayout::TwoColumns,
                .PropertiesFrame = "Frame3D4",
                .InitialFrame = "Frame3D5",
                .Properties = {{"Label_Q_Name", " Quality Factor:", Rows::Quality, nullptr, nullptr, true}},
                .Initial = {{"Label_Ang_Name", " Deflection Angle:", Rows::Angle, "Label10", " (in degrees)", true},
                            {"Label_Vel_Name", " Angular Velocity:", Rows::Velocity, "Label12",
                             " (natural frequency units)", true}},
                .StepButton = true,
                .ButtonsPerRow = 3,
                .OptionsButton = true,
                .Speed = {.Slow = 50, .Fast = 0, .LargeChange = 5},
                .AnimationFrame = "Frame3D6",
                .WaitBarWhileSkipping = true,
                .SkipUnit = "periods of small oscillations",
                .Skip = SystSpec().Layout.Skip,
                .Results = {{"Label_T", "Current time:", Lab::TimeRow},
                            {"Label_Rev", "Revolutions:", Rows::Revolutions},
                            {"Label8", "Oscillations:", Rows::Oscillations},
                            {"Label23", "Maximal Deflection:", Rows::MaxAngle},
                            {"Label2", "Maximal Velocity:", Rows::MaxVel}},
                .PictureTwips = {3375, 3420},
                .Geometry = {.RotorDivisor = 2.8,
                             .HubDivisor = 14,
                             .BarStartExtra = 1,
                             .Shape = &ChartPendulum,
                             .AxleDivisor = 2,
                             .ThickAxleRing = false,
                             .ThickCircles = {{{.Divisor = 3, .Offset = 1}}}}, // also the phase and energy views'
            },
        .Behaviour = {.Close = Lab::SystClose::EndProgram},
        .Menus = {.Bar = {SystMenu::File, SystMenu::Tutorial, SystMenu::View, SystMenu::Zoom, SystMenu::Settings,
                          SystMenu::Options, SystMenu::Examples, SystMenu::Explanation, SystMenu::Manual,
                          SystMenu::Help, SystMenu::Quit},
                  .PauseForExamples = Lab::ExamplesPause::OnMenu,
                  .Examples = {{.Items = {{"Mnu_Ex_Free", "&Oscillations without Friction"},
                                          {"Mnu_Ex_Limiting", "&Limiting Motion without Friction"},
                                          {"Mnu_Ex_Damping", "&Damping by Viscous Friction"},
                                          {"Mnu_Ex_Rotations", "&Rotations and Damped Oscillations"}}}},
                  .ViewMenu = {{"Mnu_System", "The Physical &System", Win::Syst},
                               {"Mnu_Phase", "Phase &Trajectory", Win::Phase},
                               {"Mnu_Energy", "&Energy Transformations", Win::Energy},
                               {"Mnu_Portrait", "&Phase Portrait", Win::Portrait},
                               {"Mnu_Spectrum", "Spectrum of &Oscillations", Win::Spectr}},
                  .ManualCaption = "&Manual",
                  .HelpMenu = Lab::StandardHelpMenu(),
                  .Context = Lab::StandardContextMenu()},
    };
}

} // namespace

const Lab::PlotsSpec& PlotsSpec() {
    using Lab::SystMenu;
    static const Lab::PlotsSpec spec{
        .View = PlotsWindow(),
        .ChartsCaption = "    Angular Deflection and Angular Velocity",
        .TimeScale = {.DigitWarning = nullptr},
        .DefaultPeriods = 10,
        .StepTicks = 2,
        .Over = Lab::DrawOver::AsItIs,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
        .Legend = {{.Lines = {{&Core::Palette::AngleColor, 1.0 / 3}, {&Core::Palette::VelocityColor, 2.0 / 3}},
                    .Text = "Angle  Velocity",
                    .WrapAt = "Velocity"}},
    };
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
             Lab::Physics& physics)
    : PlotsView(windows, PlotsSpec(), physics)
    , M(model)
    , C(control)
    , Panel(*this, session, model, control, Examples) {
    CaptionAnimationFrame(*this);
    WrapLabel(Find("Label21"), "periods of small "); // the unit of the Skip box
}

void Plots::EndSkip() {
    Panel.SettleAfterSkip();
    PlotsView::EndSkip();
}

void Plots::ShowCounters() {
    Panel.ShowCounters();
}

void Plots::ShowSystProperties() {
    Panel.ShowProperties();
}

std::string Plots::TurningText(double degrees) const {
    return Lab::FreeTurningText(degrees);
}

void Plots::ApplyExample(int index) {
    Panel.ApplyExample(index);
    Activate();
}

int Plots::TimeScaleFor(const ModelValues& m) {
    if (!m.FrictionOn) return 12;
    int n = Core::RoundToInt(0.6 / m.InvQ + 2);
    if (n < 3) n = 3;
    if (n > 24) n = Core::RoundToInt(0.7 * n);
    return n > 24 ? 24 : n;
}

void Plots::SetSystTimeStep() {
    C.SetTimeStep({.FramesPerPeriod = ColumnsPerPeriod(),
                   .SubframesPerFrame = SubframesPerColumn,
                   .StepsPerSubframe = StepsPerSubframe});
}

Lab::PlotScales Plots::FitScales() {
    const Maxima fit = C.FitScales({.Floor = PlotScaleFloor});
    const double angle = fit.Angle, velocity = fit.AngVelocity;
    return {.Angle = Lab::Axis(angle, fit.AxisAngleDeg, {{1, "#.00"}, {10, "0.0"}}, "###"),
            .Velocity = Lab::Axis(velocity, velocity, {{1, "#.0#"}, {10, "0.0"}}, "##")};
}

void Plots::RestartPlotsCurves() {
    PlotsView::RestartPlotsCurves();
    LastAngle = M.Motion().Angle;
    ShowCounters(); // back at a whole period: the time shows it so
}

// The model keeps the angle within [-pi, pi]. A column in which it wrapped is drawn as the curve leaving the chart
// at one edge and coming back at the other: the segment to the angle unwrapped, and the same segment shifted by the
// turn so that it ends at the angle. The velocity runs on unbroken.
void Plots::DrawPlotsColumn() {
    const Core::MotionState& m = M.Motion();
    const double turn = TurnBetween(LastAngle, m.Angle);
    LastAngle = m.Angle;
    if (turn == 0) {
        PlotsView::DrawPlotsColumn();
        return;
    }
    const QColor cursor = Slot(&Core::Palette::CursorColor);
    const double width = CurveWidth();
    Lab::StripChart& vel = VelocityChart();
    Lab::StripChart& ang = AngleChart();
    vel.Cursor(cursor);
    vel.Segment(VelocityTrace(), m.AngVelocity * PxPerVel(), Slot(&Core::Palette::VelocityColor), width);
    ang.Cursor(cursor);
    WrappedSegment(ang, AngleTrace(), m.Angle, turn, PxPerRad(), Slot(&Core::Palette::AngleColor), width);
}

} // namespace Pendulum
