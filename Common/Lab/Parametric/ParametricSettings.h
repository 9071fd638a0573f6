// The Settings page of the pendulums with a modulated moment of inertia: the depth and period of the modulation,
// friction and its quality factor, the initial deflection and velocity, and the Information panel beside them.
// The two simulators differ only in the admitted range of the period, a bar pattern, the caption and their help
// boxes; each gives these as data and keeps its own checks and panel.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"

#include <optional>
#include <string_view>

namespace Lab {

// The numbers of the page, in the order of the dialog's boxes.
enum ParametricNumber : std::size_t { DepthNumber, PeriodNumber, QualityNumber, AngleNumber, VelocityNumber };

struct ParametricSettingsHelp {
    Core::BoxText Depth, Period, Quality, Angle, Velocity, Friction, Panel;
};

struct ParametricSettingsData {
    const char* Caption = "Settings";
    QSize WindowTwips{};          // the whole window, its menu bar included
    double PeriodMaximum = 3;     // natural periods
    int PeriodBarMax = 30000;     // the bar's value at PeriodMaximum
    double PeriodBarFactor = 1e4; // bar value per natural period
    std::string_view PeriodRange; // the warning beyond either limit of the period
    const char* QualityBarPattern = "###0.0##";
    ParametricSettingsHelp Help;
};

SettingsPage ParametricSettingsPage(const ParametricSettingsData& data);

// Zero initial conditions are refused: nothing would ever move. The focus goes to the depth.
std::optional<Refusal> RefuseZeroStart(const SettingsEdits& edits, const Core::BoxText& warning);

} // namespace Lab
