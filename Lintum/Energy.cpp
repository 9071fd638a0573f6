#include "Lintum/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Energy/ParametricEnergyScales.h"
#include "Common/Lab/Parametric/ParametricEnergy.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/PanelRows.h"
#include "Lintum/Plots.h"
#include "Lintum/Syst.h"

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

constexpr int SubframesPerColumn = 4;
constexpr int MarkRadius = 3;

constexpr Lab::ParametricEnergyData EnergyData{
    .Caption = "Energy  Transformations",
    .Rows = &Rows::Energy,
    .SettingsAtTwips = {7425, 220},
    .Units = {.Period = " ( T in  natural periods To )",
              .Depth = " ( m value n percent ) ",
              .Angle = " ( in degrees )",
              .Velocity = " ( natural frequency units )"},
    .WaitBarWhileSkipping = false, // the bar stays in sight here
    .OscCaption = "Oscill.:",
    .PictureTwips = {2695, 2635},
    .RotorDivisor = 2.5,
    .HubDivisor = 11.8,
    .ArcFraction = 0.65,
    .Figures = {.Top = false, .Left = false, .Right = false, .Bottom = false},
    .SpectrumSeparator = true,
    .EnergyCaption = "        Potential,  Kinetic,  and  Total  Energy",
    .PlotsCaption = "        Deflection  Angle,  Angular  Velocity,  and  Weights  Velocity",
    .MaxPeriods = 30,
    .SpinMaximum = 14,
    .RangeText = "Admissible values are from 1 to 30",
};

} // namespace

const Lab::EnergySpec& EnergySpec() {
    static const Lab::EnergySpec spec = Lab::ParametricEnergySpec(PlotsSpec().View, EnergyData);
    return spec;
}

Energy::Energy(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , EnergyView(windows, EnergySpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    Places().ColouredSpeedLabels();
    LayOutEnergyPlots();
}

int Energy::TimeScaleFor(const Model& m) {
    if (m.ExcitationPeriod() < 0.6) return 6;
    return std::clamp(2 * Core::RoundToInt(2 * m.ExcitationFrequency()) + 2, 1, 30);
}

void Energy::Load() {
    C.ChooseSpeed(StartSpeed);
    EnergyView::Load();
}

// Four sub-frames make a column, 2 pi / C of the modulation; the work per period grows with the time scale and falls
// with the speed.
void Energy::SetSystTimeStep() {
    C.SetTimeStep(ColumnsPerPeriod(), SubframesPerColumn, 6 * PeriodsShown());
}

Lab::EnergyScales Energy::FitScales() {
    return C.FitEnergyScales(PeriodsShown(), BreakLimit);
}

Lab::Energies Energy::EnergiesNow() const {
    return {.Potential = M.StiffnessCoef() * M.Motion().Angle * M.Motion().Angle,
            .Kinetic = M.Motion().AngVelocity * M.AngMomentum()};
}

double Energy::WellPotential(double angle) const {
    return M.StiffnessCoef() * angle * angle;
}

// The weights' velocity m cos tau fills m of the time plot's half height.
double Energy::WeightsVelocityPx() {
    return M.Depth() * std::cos(M.ExcitationPhase()) * TimePlot().HalfHeight();
}

void Energy::DrawColumnMarks() {
    TimePlot().Segment(WeightsVelocity, WeightsVelocityPx(), Slot(&Core::Palette::HubColor));
}

Core::Color Energy::TrajectoryColor(const Core::Palette& colors) const {
    return S.Options.ShowPoincare ? S.InForce(Model::Own).PoincareTrajectoryColor : colors.PhaseColor;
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
    DrawStroboscopicMark(M.Motion().Angle, M.Motion().AngVelocity, &Core::Palette::PoincareColor);
}

void Energy::RestartEnergyCurves() {
    if (S.Options.ShowHistory)
        for (int i = 0; i <= M.Poincare().Top; ++i)
            DrawStroboscopicMark(M.Poincare().At(0, i), M.Poincare().At(1, i), &Core::Palette::HubColor);
    EnergyView::RestartEnergyCurves();
    WeightsVelocity.Start(WeightsVelocityPx());
    Rotor.NoteSweepStart();
    ShowTurningAngles(true);
}

void Energy::EndSkip() {
    EnergyView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
}

void Energy::OpeningExamples() {
    C.ChooseAutomaticScales();
    C.ForgetPeriodicity();
}

void Energy::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Lintum::Rows::Energy, Lab::ParametricReadoutOf(S));
    ShowCounters();
    Skipping().ShowSkipPeriods();
}

} // namespace Lintum
