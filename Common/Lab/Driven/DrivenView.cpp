#include "Common/Lab/Driven/DrivenView.h"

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
    const auto shown = [&](const std::string& text) {
        return panel.Width > 0 ? text.substr(0, std::size_t(panel.Width)) : ValueText(text);
    };
    Phys.ClearTurning();
    View.ShowTurningAngles(true);
    if (r.FrictionOn) {
        View.SetText(panel.QualityName, " Quality Factor:");
        View.SetText(panel.QualityValue, shown(r.Quality));
    } else {
        View.SetText(panel.QualityName, " No friction");
        View.SetText(panel.QualityValue, panel.Width > 0 ? "    -  " : "    -    ");
    }
    View.SetText("Label_Frequency", shown(r.Drive));
    View.SetText("Label_Amplitude", shown(r.Amplitude));
    View.SetText(panel.Angle, shown(r.Angle));
    View.SetText(panel.Velocity, shown(r.Velocity));
    ShowCounters();
    if (panel.Alert) View.ShowAlert(r.Unbounded);
    View.SetText("Label_Steady", r.Unbounded ? " -- " : DegreesText(r.SteadyDeg, panel.SteadyBelowOne));
    View.SetText("Label_Max", r.Unbounded ? " -- " : DegreesText(r.MaxDeg, panel.MaxBelowOne));
    View.Skipping().ShowSkipPeriods();
}

void DrivenLabels::ShowCounters() {
    const DrivenReadout r = Readout();
    View.ShowLabels({"Label_T", "Label_Time", "Label_O", "Label_Osc"}, !r.StartSteady);
    View.SetText("Label_Time", std::to_string(r.PeriodCount));
    View.SetText("Label_Osc", Core::CountText(r.OscCount));
}

} // namespace Lab
