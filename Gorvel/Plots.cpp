#include "Gorvel/Plots.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/Parametric/ParametricPlots.h"
#include "Common/Lab/Plots/ParametricScales.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/PanelRows.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace Gorvel {

namespace {

constexpr int SubframesPerColumn = 4;
const QColor ModulationBlue(0, 0, 255);

} // namespace

const Lab::PlotsSpec& PlotsSpec() {
    static const Lab::PlotsSpec spec = Lab::ParametricPlotsSpec({
        .Caption = " Plots of Time Dependence",
        .Rows = &Rows::Plots,
        .SlowSpeed = -30,
        .Skip = {.RangeText = "Admissible values are from 2 to 200", .RangeTitle = "Skip animation"},
        .OscCaption = "Oscill.:",
        .Geometry = {.RotorDivisor = 2.7,
                     .HubDivisor = 11,
                     .RingDivisor = 7,
                     .ArcFraction = 0.65,
                     .SpringOuterDivisor = 3,
                     .SpringInnerDivisor = 6,
                     .Rotor = Lab::RotorKind::Weighted,
                     .ZeroMarkExtra = 3},
        .SpectrumItem = "Spectrum of &Oscillations",
        .ChartsCaption = "    Deflection  Angle  and  Angular  Velocity",
        .AreaExtra = 0,
        .Unit = "(periods of modul.)",
        .DefaultPeriods = 16,
    });
    return spec;
}

Plots::Plots(Lab::WindowSet& windows, Control& control)
    : HeldPhysics{control.Physics()}
    , PlotsView(windows, PlotsSpec(), Rotor)
    , S(control.Shared())
    , M(control.Rotor())
    , C(control)
    , Manual(this, control, {.Caption = " Manual "}, [this] { DrawJump(); }) {
    AddPanelWidget(Manual.Row());
    Rotor.Tell({.Switched = [this] { DrawJump(); },
                .Restarted = [this] { Manual.Show(); },
                .Restored = [this] { Manual.Show(); }});
}

int Plots::TimeScaleFor(const Model& m) {
    if (m.ExcitationPeriod() < 0.6) return 16;
    return std::clamp(2 * Core::RoundToInt(6 * m.ExcitationFrequency()), 1, 30);
}

// One column is 1/C of a period in four sub-frames; the work per column grows with the time scale and falls with
// the speed, so a period costs about the same at any time scale.
void Plots::SetSystTimeStep() {
    C.SetTimeStep(ColumnsPerPeriod(), SubframesPerColumn, PeriodsShown() * 3);
}

void Plots::DrawJump() {
    VelocityChart().Jump(VelocityTrace(), M.Motion().AngVelocity * PxPerVel(), Slot(&Core::Palette::VelocityColor),
                         CurveWidth());
    RedrawSystRotor();
}

void Plots::EndSkip() {
    PlotsView::EndSkip();
    Rotor.ClearTurning();
    ShowTurningAngles(true);
}

// In manual mode any key switches the weights while the button has the focus.
void Plots::BeforeGo() {
    PlotsView::BeforeGo();
    if (S.ManualMode) Manual.Button()->setFocus(Qt::OtherFocusReason);
}

Lab::PlotScales Plots::FitScales() {
    return C.FitScales(PeriodsShown());
}

double Plots::NaturalPeriodColumns() const {
    return float(ColumnsPerPeriod() * M.ExcitationFrequency());
}

void Plots::DrawPlotsColumn() {
    const double level = M.Depth() * int(M.InertiaState()) * AngleChart().HalfHeight();
    VelocityChart().Dot(level, ModulationBlue);
    AngleChart().Dot(level, ModulationBlue);
    PlotsView::DrawPlotsColumn();
}

void Plots::ShowSystProperties() {
    Lab::ShowParametricPanel(*this, Rows::Plots, Lab::ParametricReadoutOf(S));
    ShowCounters();
    Manual.Show();
    Skipping().ShowSkipPeriods();
}

} // namespace Gorvel
