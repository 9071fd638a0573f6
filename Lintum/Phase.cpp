#include "Lintum/Phase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Parametric/ParametricPhase.h"
#include "Common/Lab/Parametric/ParametricRows.h"
#include "Common/Lab/Plots/ParametricScales.h"
#include "Common/Toolkit/Look.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/Plots.h"
#include "Lintum/Syst.h"

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

constexpr int SubframesPerSixth = 2;
constexpr int MaxTimeScale = 52; // at the shortest period, 0.1

constexpr Lab::ParametricPhaseData PhaseData{
    .Caption = "Phase Trajectory",
    .VelocityCaption = "     Angular Velocity  and  Weights  Velocity",
    .MaxPeriods = 30,
    .SpinMaximum = 16,
    .RangeText = "Admissible values are from 1 to 30",
    .BeepTooLong = false,
    .DefaultPeriods = 6,
    .SubframesPerSixth = SubframesPerSixth,
};

} // namespace

const Lab::PhaseSpec& PhaseSpec() {
    static const Lab::PhaseSpec spec = Lab::ParametricPhaseSpec(PlotsSpec().View, PhaseData);
    return spec;
}

Phase::Phase(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics(Model::Course::TestingSteadiness)}
    , PhaseView(windows, PhaseSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control) {
    Places().ColouredSpeedLabels();
    // A restart clears the section shown; a skip that breaks shows the one it went back to.
    Rotor.Tell({.Restarted = [this] { ClearSection(); }, .SkipBroke = [this] { ShowSection("##0.0", "#0.0#"); }});
    LayOutPhasePlots();
}

int Phase::TimeScaleFor(const Model& m) {
    return std::clamp(2 * Core::RoundToInt(5 / (2 * m.ExcitationPeriod())) + 2, 2, MaxTimeScale);
}

void Phase::Load() {
    C.ChooseSpeed(StartSpeed);
    PhaseView::Load();
}

// Two sub-frames are half a column, pi / C of the modulation; the work per period grows with the time scale and
// falls with the speed.
void Phase::SetSystTimeStep() {
    C.SetTimeStep(RowsPerPeriod(), 3 * SubframesPerSixth, PeriodsShown() * 2);
}

void Phase::PeriodEnded() {
    DrawSection(M.Motion().Angle, M.Motion().AngVelocity, 3, &Core::Palette::AngleColor);
    ShowSection("##0.0#", "#0.0##");
    if (M.SteadyReached()) EnableSpectrum(true);
}

void Phase::DrawSection(double angle, double velocity, double radius, Core::Color Core::Palette::*ring) {
    const QPointF p = Plane().PixelOf(angle, velocity);
    Toolkit::Canvas& image = Plane().Picture().Image();
    image.Disc(p.x(), p.y(), radius, Slot(&Core::Palette::PlotBackColor));
    image.Circle(p.x(), p.y(), radius, Slot(ring));
    image.Point(p.x(), p.y(), Slot(&Core::Palette::PoincareColor));
}

void Phase::DrawPhasePoincareHistory() {
    for (int i = 0; i <= M.Poincare().Top; ++i)
        DrawSection(M.Poincare().At(0, i), M.Poincare().At(1, i), 2, &Core::Palette::HubColor);
}

void Phase::ShowSection(const char* anglePattern, const char* velocityPattern) {
    SetRow(Lab::SectionAngleRow, Core::Format(M.Motion().Angle * Core::DegPerRad, anglePattern));
    SetRow(Lab::SectionVelocityRow, Core::Format(M.Motion().AngVelocity * M.ExcitationFrequency(), velocityPattern));
}

void Phase::ClearSection() {
    SetRow(Lab::SectionAngleRow, "");
    SetRow(Lab::SectionVelocityRow, "");
}

void Phase::DrawTrajectory() {
    Plane().Segment(M.Motion().Angle, M.Motion().AngVelocity,
                    S.Options.ShowPoincare ? Toolkit::Bgr(S.InForce(Model::Own).PoincareTrajectoryColor)
                                           : Slot(&Core::Palette::PhaseColor),
                    CurveWidth());
}

// The weights' traces share the angle strip's half width: m of it at their extremes.
double Phase::WeightsPositionPx() {
    return (M.WeightsDistance() - 1) * AngleStrip().HalfHeight();
}

double Phase::WeightsVelocityPx() {
    return M.Depth() * std::cos(M.ExcitationPhase()) * AngleStrip().HalfHeight();
}

void Phase::DrawPhaseColumn() {
    VelocityStrip().Segment(WeightsVelocity, WeightsVelocityPx(), Slot(&Core::Palette::HubColor));
    PhaseView::DrawPhaseColumn();
}

void Phase::DrawPhaseRow() {
    AngleStrip().Segment(WeightsPosition, WeightsPositionPx(), Slot(&Core::Palette::HubColor));
    PhaseView::DrawPhaseRow();
}

void Phase::RestartPhaseCurves() {
    if (S.Options.ShowHistory) DrawPhasePoincareHistory();
    PhaseView::RestartPhaseCurves();
    WeightsPosition.Start(WeightsPositionPx());
    WeightsVelocity.Start(WeightsVelocityPx());
    Rotor.NoteSweepStart();
    ShowTurningAngles(true);
}

void Phase::EndSkip() {
    PhaseView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
    if (S.Options.ShowPoincare) ShowSection("##0.0#", "#0.0##");
}

void Phase::Activated(Core::FormCode reason) {
    ClearSection();
    PhaseView::Activated(reason);
    EnableSpectrum(M.SteadyReached());
}

// The steady regime found stays, so that the examples can offer its period start; the menu follows it again when
// the view comes back.
void Phase::OpeningExamples() {
    C.ChooseAutomaticScales();
    EnableSpectrum(false);
}

Lab::PlotScales Phase::FitScales() {
    return C.FitScales(PeriodsShown());
}

double Phase::NaturalPeriodColumns() const {
    return float(ColumnsPerPeriod() * M.ExcitationFrequency());
}

void Phase::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Lab::ParametricRows::Phase, Lab::ParametricReadoutOf(S));
    ShowCounters();
    Skipping().ShowSkipPeriods();
}

} // namespace Lintum
