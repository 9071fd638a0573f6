#include "Lintum/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Energy/ParametricEnergyScales.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/Plots.h"
#include "Lintum/Syst.h"

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

constexpr int SubframesPerColumn = 4;
constexpr int DefaultSpeed = -2;
constexpr int MarkRadius = 3;

Lab::SystSpec EnergyWindow() {
    // The window of the time plots, with the four energy pictures in place of the charts.
    Lab::SystSpec view = Lab::EnergyWindowOf(PlotsSpec().View);
    view.WaitBarWhileSkipping = false; // the bar stays in sight here
    view.Caption = "Energy  Transformations";
    view.PropertiesFrame = "Frame_Prop"; // Frame3D4 is the time plot's frame here
    view.InitialFrame = "Frame3D5";
    view.Properties = {{"Label_Period_Name", " Period of Modulation:", "Label_Frequency", "Label_Period_Unit",
                        " ( T in  natural periods To )", true},
                       {"Label_Depth_Name", " Depth of Modulation:", "Label_Amplitude", "Label_Depth_Unit",
                        " ( m value n percent ) ", true},
                       {"Label_Quality", " Quality Factor Q:", "Quality_Value", nullptr, nullptr, true}};
    view.Initial = {
        {"Label_Angle_Name", " Init .Deflection Angle:", "Angle_Value", "Label_Angle_Unit", " ( in degrees )", true},
        {"Label_Velocity_Name", " Init. Angular Velocity:", "Velocity_Value", "Label_Velocity_Unit",
         " ( natural frequency units )", true}};
    view.StepButton = false; // Step is in the context menu only
    view.SkipUnit = "periods of parameter modulation";
    view.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.FastLabel = "Label8";
    view.Results = {{"Label_T", "Time:", "Label_Time"}, {"Label_O", "Oscill.:", "Label_Osc"}};
    view.PictureTwips = {2695, 2635};
    view.Geometry.RotorDivisor = 2.5;
    view.Geometry.HubDivisor = 11.8;
    view.Geometry.ArcFraction = 0.65;
    view.Figures = {.Top = false, .Left = false, .Right = false, .Bottom = false};
    using Lab::SystMenu;
    view.Menus = {
        SystMenu::File,           SystMenu::Tutorial,    SystMenu::View,   SystMenu::Settings, SystMenu::Options,
        SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help,     SystMenu::Quit};
    view.ViewMenu = {{"Mnu_System", "The Physical &System", "Syst"},
                     {"Mnu_Plots", "Plots of Time &Dependence", "Plots"},
                     {"Mnu_Phase", "&Phase Trajectory", "Phase"},
                     {"Mnu_Sep_Spectr"},
                     {"Mnu_Spectr", "Spectrum of &Oscillations", "Spectr"}};
    for (Lab::HelpItem& item : view.HelpMenu)
        if (item.Box == &Lab::HelpTexts::ChangingProperties) item.Caption = "Changing &Prorerties";
    return view;
}

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec{
        .View = EnergyWindow(),
        .EnergyCaption = "        Potential,  Kinetic,  and  Total  Energy",
        .PlotsCaption = "        Deflection  Angle,  Angular  Velocity,  and  Weights  Velocity",
        .WellCaption = "Potential  Well",
        .PlaneCaption = "Phase  Plane",
        .ChartTwips = {8055, 2295},
        .WellTwips = {2655, 2295},
        .AreaExtra = 5,
        .TimeScale = {.Minimum = 1,
                      .Maximum = 30,
                      .MaxDigits = 2,
                      .SpinMaximum = 14,
                      .RangeText = "Admissible values are from 1 to 30",
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "periods of mod.",
                      .UnitLabel = "Label10"}, // Label14 is the legend's "Full Energy"
        .DefaultPeriods = 6,
        .EvenColumns = false,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
    };
    return spec;
}

Energy::Energy(Lab::WindowSet& windows, Model& model)
    : ParametricModelView(windows, EnergySpec(), model) {
    LayOutEnergyPlots();
}

int Energy::TimeScaleFor(const Model& m) {
    if (m.ExcitationPeriod < 0.6) return 6;
    return std::clamp(2 * Core::RoundToInt(2 * m.ExcitationFrequency) + 2, 1, 30);
}

void Energy::Load() {
    M.Options.SpeedValue = DefaultSpeed;
    EnergyView::Load();
}

// Four sub-frames make a column, 2 pi / C of the modulation; the work per period grows with the time scale and falls
// with the speed.
void Energy::SetSystTimeStep() {
    M.SetViewTiming({.FramesPerPeriod = ColumnsPerPeriod(),
                     .SubframesPerFrame = SubframesPerColumn,
                     .StepsPerSubframe = 6 * PeriodsShown() * (9 - 4 * M.Options.SpeedValue)});
}

Lab::EnergyScales Energy::FitScales() {
    return Lab::ParametricEnergyScales(M, PeriodsShown(), BreakLimit);
}

Lab::Energies Energy::EnergiesNow() const {
    return {.Potential = M.StiffnessCoef * M.Angle * M.Angle, .Kinetic = M.AngVelocity * M.AngMomentum};
}

double Energy::WellPotential(double angle) const {
    return M.StiffnessCoef * angle * angle;
}

// The weights' velocity m cos tau fills m of the time plot's half height.
double Energy::WeightsVelocityPx() {
    return M.Depth * std::cos(M.ExcitationPhase) * TimePlot().HalfHeight();
}

void Energy::DrawColumnMarks() {
    TimePlot().Segment(WeightsVelocity, WeightsVelocityPx(), Slot(&Core::Palette::HubColor));
}

Core::Color Core::Palette::*Energy::TrajectorySlot() const {
    return M.Options.ShowPoincare ? &Core::Palette::PoincareTrajectoryColor : &Core::Palette::PhaseColor;
}

void Energy::DrawStroboscopicMark(double angle, double velocity, Core::Color Core::Palette::*ring) {
    const QPointF p = Plane().PixelOf(angle, velocity);
    Toolkit::Canvas& image = Plane().Picture().Image();
    image.Disc(p.x(), p.y(), MarkRadius, Slot(&Core::Palette::PlotBackColor));
    image.Circle(p.x(), p.y(), MarkRadius, Slot(ring));
    image.Point(p.x(), p.y(), Slot(&Core::Palette::PoincareColor));
}

// Every whole period is marked, whether the sections are shown or not.
void Energy::PeriodEnded() {
    DrawStroboscopicMark(M.Angle, M.AngVelocity, &Core::Palette::PoincareColor);
}

void Energy::RestartEnergyCurves() {
    if (M.Options.ShowHistory)
        for (int i = 0; i <= M.Poincare.Top; ++i)
            DrawStroboscopicMark(M.Poincare.At(0, i), M.Poincare.At(1, i), &Core::Palette::HubColor);
    EnergyView::RestartEnergyCurves();
    WeightsVelocity.Start(WeightsVelocityPx());
    // A sweep from rest begins at a turning point; one that passes the checkpoint moving does not.
    if (M.AngVelocity == 0 && M.Angle != 0) M.Turning.Note(M.Angle);
    ShowTurningAngles(true);
}

// A skip that breaks goes back to the last period start within it.
bool Energy::SkipOnePeriod() {
    if (ParametricModelView::SkipOnePeriod()) return true;
    M.Resume();
    return false;
}

void Energy::OpeningExamples() {
    M.Options.AutoScale = true;
    M.SteadyReached = false;
}

void Energy::ShowSystProperties() {
    static constexpr Lab::ParametricLabels labels{.QualityName = "Label_Quality",
                                                  .QualityValue = "Quality_Value",
                                                  .Angle = "Angle_Value",
                                                  .Velocity = "Velocity_Value"};
    SetTexts(Lab::ParametricPanelTexts(labels, {.FrictionOn = M.FrictionOn,
                                                .Quality = M.QualityText.substr(0, 7),
                                                .Period = Lab::ParametricShown(M.ExcitationPeriodText, "0.0#####"),
                                                .Depth = Lab::ParametricShown(M.DepthText, "#0.0####"),
                                                .Angle = Lab::ParametricShown(M.InitAngleText, "##0.0###"),
                                                .Velocity = Lab::ParametricShown(M.InitVelocityText, "#0.0####")}));
    ShowCounters();
    Skipping().ShowSkipPeriods();
}

} // namespace Lintum
