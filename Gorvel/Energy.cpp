#include "Gorvel/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Energy/ParametricEnergyScales.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/Plots.h"

#include <QPushButton>

#include <algorithm>

namespace Gorvel {

namespace {

constexpr int SubframesPerColumn = 4;

Lab::SystSpec EnergyWindow() {
    // The window of the time plots, with the four energy pictures in place of the charts.
    Lab::SystSpec view = Lab::EnergyWindowOf(PlotsSpec().View);
    view.Caption = " Energy  Transformations";
    view.PropertiesFrame = "Frame_Prop"; // Frame3D4 is the time plot's frame here
    view.InitialFrame = "Frame3D5";
    view.Properties = {{"Label_Period_Name", " Period of Modulation:", "Label_Frequency", "Label_Period_Unit",
                        "  ( T in  natural periods To )", true},
                       {"Label_Depth_Name", " Depth of Modulation:", "Label_Amplitude", "Label_Depth_Unit",
                        "  ( m value n percent ) ", true},
                       {"Label_Quality", " Quality Factor Q:", "Quality_Value", nullptr, nullptr, true}};
    view.Initial = {
        {"Label_Angle_Name", " Init .Deflection Angle:", "Angle_Value", "Label_Angle_Unit", "  ( in degrees )", true},
        {"Label_Velocity_Name", " Init. Angular Velocity:", "Velocity_Value", "Label_Velocity_Unit",
         "  ( natural frequency units )", true}};
    view.StepButton = false; // Step is in the context menu only
    view.SkipUnit = "periods of parameter modulation";
    view.SlowLabel = "Label9"; // Label6 and Label7 are the energy plot's "0" and "Maximal Deflection"
    view.FastLabel = "Label8";
    view.Results = {{"Label_T", "Time:", "Label_Time"}, {"Label_O", "Osc.:", "Label_Osc"}};
    view.PictureTwips = {2655, 2595};
    view.Geometry.RotorDivisor = 2.7;
    view.Geometry.HubDivisor = 12;
    view.Figures = {.Top = false, .Left = false, .Right = false}; // only 180, between the turning angles
    using Lab::SystMenu;
    view.Menus = {
        SystMenu::File,           SystMenu::Tutorial,    SystMenu::View,   SystMenu::Settings, SystMenu::Options,
        SystMenu::ExamplesWindow, SystMenu::Explanation, SystMenu::Manual, SystMenu::Help,     SystMenu::Quit};
    view.ViewMenu = {{"Mnu_System", "The Physical &System", "Syst"},
                     {"Mnu_Plots", "Plots of Time &Dependence", "Plots"},
                     {"Mnu_Phase", "&Phase Trajectory", "Phase"},
                     {"Mnu_Spectr", "Spectrum of &Oscillations", "Spectr"}};
    for (Lab::HelpItem& item : view.HelpMenu)
        if (item.Box == &Lab::HelpTexts::ChangingProperties) item.Caption = "Changing &Prorerties";
    return view;
}

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec{
        .View = EnergyWindow(),
        .EnergyCaption = "Potential,  Kinetic,  and  Total  Energy",
        .PlotsCaption = "Deflection  Angle  and  Angular  Velocity",
        .WellCaption = "Potential  Well",
        .PlaneCaption = "Phase  Plane",
        .ChartTwips = {8055, 2295},
        .WellTwips = {2655, 2295},
        .AreaExtra = 5,
        .TimeScale = {.Minimum = 1,
                      .Maximum = 14,
                      .MaxDigits = 2,
                      .RangeText = "Admissible values are from 1 to 14",
                      .DigitWarning = "You ought to input a digit !",
                      .Unit = "periods of mod.",
                      .UnitLabel = "Label10"}, // Label14 is the legend's "Full Energy"
        .DefaultPeriods = 6,
        .EvenColumns = true,
        .AfterErase = Lab::EraseThen::RunOnUnlessPauseMode,
    };
    return spec;
}

Energy::Energy(Lab::WindowSet& windows, Model& model)
    : ManualView(windows, EnergySpec(), model, "Manual control:") {
    LayOutEnergyPlots();
}

// A slow modulation would round to no period at all: one is the least the plots show.
int Energy::TimeScaleFor(const Model& m) {
    if (m.ExcitationPeriod < 0.6) return 6;
    return std::clamp(2 * Core::RoundToInt(2 * m.ExcitationFrequency), 1, 14);
}

// Four sub-frames make a column, 2 pi / C of the modulation; the work per period grows with the time scale and falls
// with the speed.
void Energy::SetSystTimeStep() {
    M.SetViewTiming({.FramesPerPeriod = ColumnsPerPeriod(),
                     .SubframesPerFrame = SubframesPerColumn,
                     .StepsPerSubframe = PeriodsShown() * 5 * (9 - 4 * M.Options.SpeedValue)});
}

Lab::EnergyScales Energy::FitScales() {
    return Lab::ParametricEnergyScales(M, PeriodsShown(), BreakLimit);
}

Lab::Energies Energy::EnergiesNow() const {
    return {.Potential = M.StiffnessCoef * M.Angle * M.Angle,
            .Kinetic = M.AngVelocity * M.AngVelocity / M.InverseInertia};
}

double Energy::WellPotential(double angle) const {
    return M.StiffnessCoef * angle * angle;
}

Core::Color Core::Palette::*Energy::TrajectorySlot() const {
    return M.Options.ShowPoincare ? &Core::Palette::PhaseSectionColor : &Core::Palette::PhaseColor;
}

// Both jumps of every record, at the half period and at the period's end, over the angle of the switch. The entry at
// the top is the one to be written next, filled only once the records have gone round.
void Energy::DrawEnergyPoincareHistory() {
    const QColor color = Slot(&Core::Palette::PoincareColor);
    const auto& r = M.Records;
    const int last = r.Top == r.Length - 1 ? r.Top : r.Top - 1;
    for (int i = 0; i <= last; ++i) {
        for (RecordChannel angle : {PoincareAngles, HalfPeriodAngles}) {
            const double a = r.At(angle, i);
            Plane().Line(a, r.At(angle + 1, i), a, r.At(angle + 2, i), color, CurveWidth());
        }
    }
}

void Energy::RestartEnergyCurves() {
    if (M.Options.ShowHistory) DrawEnergyPoincareHistory();
    EnergyView::RestartEnergyCurves();
    // A sweep from rest begins at a turning point; one that passes the checkpoint moving does not.
    if (M.AngVelocity == 0 && M.Angle != 0) M.Turning.Note(M.Angle);
    ShowTurningAngles(true);
}

void Energy::RestartMotion() {
    M.Restart();
    Manual.Show();
}

void Energy::Activate() {
    Manual.Show();
    EnergyView::Activate();
}

void Energy::ShowSystProperties() {
    static constexpr Lab::ParametricLabels labels{.QualityName = "Label_Quality",
                                                  .QualityValue = "Quality_Value",
                                                  .Angle = "Angle_Value",
                                                  .Velocity = "Velocity_Value"};
    SetTexts(Lab::ParametricPanelTexts(labels, {.FrictionOn = M.FrictionOn,
                                                .Quality = Lab::ParametricShown(M.QualityText, "#0.0####"),
                                                .Period = Lab::ParametricShown(M.ExcitationPeriodText, "0.0#####"),
                                                .Depth = Lab::ParametricShown(M.DepthText, "#0.0####"),
                                                .Angle = Lab::ParametricShown(M.InitAngleText, "##0.0###"),
                                                .Velocity = Lab::ParametricShown(M.InitVelocityText, "#0.0####")}));
    ShowCounters();
    Manual.Show();
    Skipping().ShowSkipPeriods();
}

} // namespace Gorvel
