#include "Gorvel/Phase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Parametric/ParametricPhase.h"
#include "Common/Lab/Parametric/ParametricRows.h"
#include "Common/Lab/Plots/ParametricScales.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/Plots.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace Gorvel {

namespace {

constexpr int SubframesPerSixth = 2;
const QColor ModulationBlue(0, 0, 255);

constexpr Lab::ParametricPhaseData PhaseData{
    .Caption = " Phase Trajectory",
    .SpectrumSeparator = true,
    .MaxPeriods = 24,
    .RangeText = "Admissible values are from 1 to 24",
    .DefaultPeriods = 10,
    .SubframesPerSixth = SubframesPerSixth,
    .TrajectoryEverySubframe = true,
};

} // namespace

const Lab::PhaseSpec& PhaseSpec() {
    static const Lab::PhaseSpec spec = Lab::ParametricPhaseSpec(PlotsSpec().View, PhaseData);
    return spec;
}

Phase::Phase(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics(Model::Course::TestingPeriodicity)}
    , PhaseView(windows, PhaseSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Manual(this, control, {.Caption = "Manual control:"}, [this] { DrawJump(); }) {
    AddPanelWidget(Manual.Row());
    Rotor.Tell({.Switched = [this] { DrawJump(); },
                .Restarted = [this] { Restarted(); },
                .Restored = [this] { Manual.Show(); }});
    Manual.OnModeChange([this](bool manual) { ModeChanged(manual); });
    // The check box over its button, so that the row under the panel stays as narrow as the window allows.
    if (auto* row = qobject_cast<QBoxLayout*>(Manual.Row()->layout())) row->setDirection(QBoxLayout::TopToBottom);
    LayOutPhasePlots();
}

int Phase::TimeScaleFor(const Model& m) {
    return std::clamp(2 * Core::RoundToInt(2.5 / m.ExcitationPeriod()), 2, MaxTimeScale);
}

// Two sub-frames are pi / C of the modulation, so a row is a third of a period's 2 pi / R; the work per period grows
// with the time scale and falls with the speed.
void Phase::SetSystTimeStep() {
    C.SetTimeStep(RowsPerPeriod(), 3 * SubframesPerSixth, PeriodsShown() * 6);
}

void Phase::PeriodEnded() {
    if (S.ManualMode) return;
    ShowSection();
    if (M.PeriodicFromStart() || M.SteadyReached()) EnableSpectrum(true);
}

void Phase::DrawJump() {
    const double px = M.Motion().AngVelocity * Plane().PxPerVel();
    VelocityStrip().Jump(VelocityTrace(), px, Slot(&Core::Palette::VelocityColor), CurveWidth());
    const bool sections = S.Options.ShowPoincare;
    Plane().Segment(M.Motion().Angle, M.Motion().AngVelocity,
                    Slot(sections ? &Core::Palette::VelocityColor : &Core::Palette::PhaseColor),
                    CurveWidth() + (sections ? 1 : 0));
    RedrawSystRotor();
}

void Phase::DrawTrajectory() {
    Plane().Segment(M.Motion().Angle, M.Motion().AngVelocity,
                    Slot(S.Options.ShowPoincare ? &Core::Palette::PhaseSectionColor : &Core::Palette::PhaseColor),
                    CurveWidth());
}

void Phase::DrawPhaseColumn() {
    VelocityStrip().Dot(M.Depth() * int(M.InertiaState()) * VelocityStrip().HalfHeight(), ModulationBlue);
    PhaseView::DrawPhaseColumn();
}

void Phase::DrawPhaseRow() {
    AngleStrip().Dot(M.Depth() * int(M.InertiaState()) * AngleStrip().HalfHeight(), ModulationBlue);
    PhaseView::DrawPhaseRow();
}

// Both jumps of every record: at the half period and at the period's end. The entry at the top is the one to be
// written next, filled only once the records have gone round.
void Phase::DrawPhasePoincareHistory() {
    const QColor color = Slot(&Core::Palette::PoincareColor);
    const auto& r = M.Records();
    const int last = r.Top == r.Length - 1 ? r.Top : r.Top - 1;
    for (int i = 0; i <= last; ++i) {
        for (RecordChannel angle : {PoincareAngles, HalfPeriodAngles}) {
            const double a = r.At(angle, i);
            Plane().Line(a, r.At(angle + 1, i), a, r.At(angle + 2, i), color, CurveWidth());
        }
    }
}

void Phase::RestartPhaseCurves() {
    if (S.Options.ShowHistory) DrawPhasePoincareHistory();
    PhaseView::RestartPhaseCurves();
    Rotor.NoteSweepStart();
    ShowTurningAngles(true);
}

void Phase::Restarted() {
    EnableSpectrum(false);
    SetRow(Lab::SectionAngleRow, "");
    SetRow(Lab::SectionVelocityRow, "");
    Manual.Show();
}

void Phase::EndSkip() {
    PhaseView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
    if (S.Options.ShowPoincare) ShowSection();
}

// In manual mode any key switches the weights while the button has the focus.
void Phase::BeforeGo() {
    PhaseView::BeforeGo();
    if (S.ManualMode) Manual.Button()->setFocus(Qt::OtherFocusReason);
}

void Phase::Activated(Core::FormCode reason) {
    Manual.Show();
    PhaseView::Activated(reason);
    ShowPoincareLabels();
    EnableSpectrum(M.PeriodicFromStart() || M.SteadyReached());
}

void Phase::OpeningExamples() {
    C.ChooseAutomaticScales();
    EnableSpectrum(false);
}

void Phase::ModeChanged(bool manual) {
    if (!manual) return;
    C.ForgetPeriodicity();
    EnableSpectrum(false);
}

void Phase::ShowSection() {
    SetRow(Lab::SectionAngleRow, Core::Format(M.Motion().Angle * Core::DegPerRad, "##0.0#"));
    SetRow(Lab::SectionVelocityRow, Core::Format(M.Motion().AngVelocity * M.ExcitationFrequency(), "#0.0##"));
}

void Phase::ShowPoincareLabels() {
    ShowLabels({"Label_Poinc1", "Label_Poinc_Angle", "Label_Poinc2", "Label_Poinc_Vel"}, S.Options.ShowPoincare);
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
    Manual.Show();
    Skipping().ShowSkipPeriods();
}

} // namespace Gorvel
