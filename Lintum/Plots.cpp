#include "Lintum/Plots.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Parametric/ParametricPlots.h"
#include "Common/Lab/Plots/ParametricScales.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/PanelRows.h"
#include "Lintum/Syst.h"

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

constexpr int SubframesPerColumn = 4;

} // namespace

const Lab::PlotsSpec& PlotsSpec() {
    static const Lab::PlotsSpec spec = Lab::ParametricPlotsSpec({
        .Caption = "Plots of Time Dependence",
        .Rows = &Rows::Plots,
        .SettingsAtTwips = {3425, 220},
        .SlowSpeed = -12,
        .WaitBarWhileSkipping = true,
        .Skip = {.RangeText = "Admissible values are from 1 to 200", .RangeTitle = "Skip animation", .Minimum = 1},
        .OscCaption = "Osc.:",
        .Figures = {.Left = false, .Right = false}, // 0 above the dial, 180 below
        .Geometry = {.RotorDivisor = 2.8,
                     .HubDivisor = 11,
                     .RingDivisor = 8,
                     .SpringOuterDivisor = 3,
                     .SpringInnerDivisor = 6,
                     .BarStartExtra = 1,
                     .Rotor = Lab::RotorKind::Weighted},
        .SpectrumItem = "&Spectrum of Oscillations",
        .ChartsCaption = "    Deflection  Angle  and  Weights  Position,  Angular  Velocity  and  Weights  Velocity",
        .AreaExtra = 8,
        .SpinMaximum = 26,
        .Unit = "(periods of mod.)",
        .DefaultPeriods = 12,
        .Legend = {{.Lines = {{&Core::Palette::AngleColor, 0.10},
                              {&Core::Palette::HubColor, 0.30},
                              {&Core::Palette::VelocityColor, 0.65},
                              {&Core::Palette::TotalEnergyColor, 0.85}},
                    .Text = "Angle\nWeights position\n\nAng.Vel.\nWeights velocity",
                    .Thick = false,
                    .Pixels = {96, 64}}},
    });
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , PlotsView(windows, PlotsSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    Places().ColouredSpeedLabels();
}

int Plots::FirstTimeScale(const Model& m) {
    if (m.ExcitationFrequency() >= 1) return 12;
    return std::clamp(Core::RoundToInt(12 * m.ExcitationFrequency() + 0.6), 1, 30);
}

int Plots::TimeScaleFor(const Model& m) {
    if (m.ExcitationPeriod() < 0.6) return 16;
    return std::clamp(2 * Core::RoundToInt(6 * m.ExcitationFrequency()) + 2, 1, 30);
}

void Plots::Load() {
    C.ChooseSpeed(StartSpeed);
    TimeScale().Show(FirstTimeScale(M));
    PlotsView::Load();
}

// One column is 1/C of a period in four sub-frames; the work per column grows with the time scale and falls with
// the speed, so a period costs about the same at any time scale.
void Plots::SetSystTimeStep() {
    C.SetTimeStep(ColumnsPerPeriod(), SubframesPerColumn, PeriodsShown() * 4);
}

void Plots::EndSkip() {
    PlotsView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
}

void Plots::OpeningExamples() {
    C.ChooseAutomaticScales();
    C.ForgetPeriodicity();
}

Lab::PlotScales Plots::FitScales() {
    return C.FitScales(PeriodsShown());
}

double Plots::NaturalPeriodColumns() const {
    return float(ColumnsPerPeriod() * M.ExcitationFrequency());
}

// The weights' traces share one scale: m of the half height at their extremes.
double Plots::WeightsPositionPx() {
    return (M.WeightsDistance() - 1) * AngleChart().HalfHeight();
}

double Plots::WeightsVelocityPx() {
    return M.Depth() * std::cos(M.ExcitationPhase()) * AngleChart().HalfHeight();
}

void Plots::DrawPlotsColumn() {
    const double position = WeightsPositionPx(), velocity = WeightsVelocityPx();
    VelocityChart().Segment(WeightsVelocity, velocity, Slot(&Core::Palette::TotalEnergyColor));
    AngleChart().Segment(WeightsPosition, position, Slot(&Core::Palette::HubColor));
    PlotsView::DrawPlotsColumn();
}

void Plots::RestartPlotsCurves() {
    PlotsView::RestartPlotsCurves();
    WeightsPosition.Start(WeightsPositionPx());
    WeightsVelocity.Start(WeightsVelocityPx());
    Rotor.NoteSweepStart();
    ShowTurningAngles(true);
}

void Plots::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Rows::Plots, Lab::ParametricReadoutOf(S));
    ShowCounters();
    Skipping().ShowSkipPeriods();
}

} // namespace Lintum
