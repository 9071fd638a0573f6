// The rows that the Settings pages lay out alike: the quality factor and the two initial conditions. Each has the
// same box, bar, labels and field code on every page; a page gives what is its own (its texts, help, limits and the
// bar's reach) and takes the row.
#pragma once

#include "Common/Lab/Dialogs/SettingsDialog.h"

#include <optional>

namespace Lab {

// The quality factor Q: box "Quality", bar "Q_Scroll" at 100 per unit up to Q = 300; a smaller Q than Least is
// raised to it with TooSmall, a greater one is kept as typed.
struct QualityRowData {
    double Least = 0.2;
    int BarMin = 20;
    const char* BarPattern = "###0.0#";
    Core::BoxText TooSmall{};
    Core::BoxText Help{};
    OkCheck Ok{};
};

// The initial deflection in degrees: box "Init_Angle", bar "Angle_Scroll", typed values within (-360, 360) degrees,
// where a value beyond is clamped (to ClampTo where given) with the range warning. OK refuses a magnitude above
// 360 degrees with Refusal when the page gives one.
struct AngleRowData {
    const char* Name = " Deflection Angle:";
    const char* Unit = " ( in degrees )";
    int BarLimit = 18000; // the bar runs from -BarLimit to BarLimit
    double BarFactor = 50;
    std::optional<double> ClampTo{};
    Core::BoxText Help{};
    Core::BoxText Refusal{};
};

// The initial angular velocity in natural frequency units: box "Init_Vel", bar "Vel_Scroll", typed values within
// (-Limit, Limit) with the range warning. OK refuses a magnitude above Limit with Refusal when the page gives one.
struct VelocityRowData {
    const char* Name = " Angular Velocity:";
    const char* Unit = " (natural frequency units) ";
    double Limit = 10;
    double BarFactor = 1000;
    int SmallChange = 10;
    Core::BoxText Range{};
    Core::BoxText Help{};
    Core::BoxText Refusal{};
};

SettingsRow QualityRow(const QualityRowData& data);
SettingsRow InitAngleRow(const AngleRowData& data);
SettingsRow InitVelocityRow(const VelocityRowData& data);

} // namespace Lab
