#include "Gorvel/Energy.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Energy/ParametricEnergyScales.h"
#include "Common/Lab/Parametric/ParametricEnergy.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/PanelRows.h"
#include "Gorvel/Plots.h"

#include <QPushButton>

#include <algorithm>

namespace Gorvel {

namespace {

constexpr int SubframesPerColumn = 4;

constexpr Lab::ParametricEnergyData EnergyData{
    .Caption = " Energy  Transformations",
    .Rows = &Rows::Energy,
    .Units = {.Period = "  ( T in  natural periods To )",
              .Depth = "  ( m value n percent ) ",
              .Angle = "  ( in degrees )",
              .Velocity = "  ( natural frequency units )"},
    .OscCaption = "Osc.:",
    .PictureTwips = {2655, 2595},
    .RotorDivisor = 2.7,
    .HubDivisor = 12,
    .Figures = {.Top = false, .Left = false, .Right = false}, // only 180, between the turning angles
    .EnergyCaption = "Potential,  Kinetic,  and  Total  Energy",
    .PlotsCaption = "Deflection  Angle  and  Angular  Velocity",
    .MaxPeriods = 14,
    .RangeText = "Admissible values are from 1 to 14",
    .EvenColumns = true,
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
    , C(control)
    , Manual(this, control,
             {.Caption = "Manual control:", .Check = "Check_Manual", .Button = "Command_Manual", .Stacked = true},
             [this] { DrawJump(); }) {
    AddPanelWidget(Manual.Row());
    Rotor.Tell({.Switched = [this] { DrawJump(); },
                .Restarted = [this] { Manual.Show(); },
                .Restored = [this] { Manual.Show(); }});
    LayOutEnergyPlots();
}

// A slow modulation would round to no period at all: one is the least the plots show.
int Energy::TimeScaleFor(const Model& m) {
    if (m.ExcitationPeriod() < 0.6) return 6;
    return std::clamp(2 * Core::RoundToInt(2 * m.ExcitationFrequency()), 1, 14);
}

// Four sub-frames make a column, 2 pi / C of the modulation; the work per period grows with the time scale and falls
// with the speed.
void Energy::SetSystTimeStep() {
    C.SetTimeStep(ColumnsPerPeriod(), SubframesPerColumn, PeriodsShown() * 5);
}

Lab::EnergyScales Energy::FitScales() {
    return C.FitEnergyScales(PeriodsShown(), BreakLimit);
}

Lab::Energies Energy::EnergiesNow() const {
    return {.Potential = M.StiffnessCoef() * M.Motion().Angle * M.Motion().Angle,
            .Kinetic = M.Motion().AngVelocity * M.Motion().AngVelocity / M.InverseInertia()};
}

double Energy::WellPotential(double angle) const {
    return M.StiffnessCoef() * angle * angle;
}

Core::Color Energy::TrajectoryColor(const Core::Palette& colors) const {
    return S.Options.ShowPoincare ? colors.PhaseSectionColor : colors.PhaseColor;
}

// Both jumps of every record, at the half period and at the period's end, over the angle of the switch. The entry at
// the top is the one to be written next, filled only once the records have gone round.
void Energy::DrawEnergyPoincareHistory() {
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

void Energy::RestartEnergyCurves() {
    if (S.Options.ShowHistory) DrawEnergyPoincareHistory();
    EnergyView::RestartEnergyCurves();
    Rotor.NoteSweepStart();
    ShowTurningAngles(true);
}

void Energy::DrawJump() {
    DrawEnergyJump();
    RedrawSystRotor();
}

void Energy::EndSkip() {
    EnergyView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
}

// In manual mode any key switches the weights while the button has the focus.
void Energy::BeforeGo() {
    EnergyView::BeforeGo();
    if (S.ManualMode) Manual.Button()->setFocus(Qt::OtherFocusReason);
}

void Energy::Activated(Core::FormCode reason) {
    Manual.Show();
    EnergyView::Activated(reason);
}

void Energy::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Gorvel::Rows::Energy, Lab::ParametricReadoutOf(S));
    ShowCounters();
    Manual.Show();
    Skipping().ShowSkipPeriods();
}

} // namespace Gorvel
