#include "Common/Lab/Driven/DrivenView.h"

#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/View/SystView.h"

#include <cmath>
#include <utility>

namespace Lab {

std::string DegreesText(double degrees, const char* belowOne) {
    return ByMagnitude(degrees, {{1, belowOne}, {10, "0.0#"}, {100, "#0.0"}, {10000, "####"}}, "#####");
}

std::string TurningAngleText(double degrees) {
    if (std::fabs(degrees) >= 10000) return {};
    return ByMagnitude(degrees, {{1, "0.0##"}, {10, "0.0#"}, {100, "#0.0"}}, "####");
}

DialMarks RodMarks(double rodAmplitude, Core::Color color) {
    const double beyond = rodAmplitude + 0.01;
    return {.Marks = {{beyond, color}, {-beyond, color}}};
}

DrivenLabels::DrivenLabels(SystView& view, Physics& physics, std::function<DrivenReadout()> readout)
    : View(view)
    , Phys(physics)
    , Readout(std::move(readout)) {}

void DrivenLabels::Show(const DrivenPanel& panel) {
    const DrivenReadout r = Readout();
    Phys.ClearTurning();
    View.ShowTurningAngles(true);
    View.SetText(panel.QualityName, r.FrictionOn ? " Quality Factor:" : " No friction");
    View.ShowRows(r, DrivenRows::All);
    ShowCounters();
    if (panel.Alert) View.ShowAlert(r.Unbounded);
    View.Skipping().ShowSkipPeriods();
}

void DrivenLabels::ShowCounters() {
    const DrivenReadout r = Readout();
    View.ShowLabels({"Label_T", "Label_Time", "Label_O", "Label_Osc"}, !r.StartSteady);
    View.SetText(TimeRow.Label, std::to_string(r.PeriodCount));
    View.SetText(OscillationsRow.Label, Core::CountText(r.OscCount));
}

} // namespace Lab
