// Gorvel's own value rows: the physical-system view writes the typed values after two blanks, the time plots their
// first six characters as a number after one, and the energy view the quality as a number after one.
#pragma once

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricRows.h"

#include <string>

namespace Gorvel::Rows {

using Lab::ParametricReadout;
using Lab::ParametricRule;

inline std::string Indented(const std::string& text) {
    return "  " + text;
}
inline constexpr ParametricRule SystPeriod{"Label_Frequency",
                                           [](const ParametricReadout& r) { return Indented(r.Period); }};
inline constexpr ParametricRule SystDepth{"Label_Amplitude",
                                          [](const ParametricReadout& r) { return Indented(r.Depth); }};
inline constexpr ParametricRule SystQuality{
    "Label_Quality", [](const ParametricReadout& r) { return r.FrictionOn ? Indented(r.Quality) : std::string(); }};
inline constexpr ParametricRule SystAngle{"Label_Angle", [](const ParametricReadout& r) { return Indented(r.Angle); }};
inline constexpr ParametricRule SystVelocity{"Label_Velocity",
                                             [](const ParametricReadout& r) { return Indented(r.Velocity); }};
inline constexpr Lab::ParametricRowSet Syst{.Period = &SystPeriod,
                                            .Depth = &SystDepth,
                                            .Quality = &SystQuality,
                                            .Angle = &SystAngle,
                                            .Velocity = &SystVelocity,
                                            .QualityName = "Label1",
                                            .QualityCaption = "  Quality Factor Q:",
                                            .NoFriction = "  No friction"};

// A typed value's first six characters as a number in the pattern, after a blank.
inline std::string Shown(const std::string& text, const char* pattern) {
    return " " + Core::Format(Core::TextValue(text.substr(0, 6)), pattern);
}
inline constexpr ParametricRule PlotsPeriod{"Label_Frequency",
                                            [](const ParametricReadout& r) { return Shown(r.Period, "0.0#####"); }};
inline constexpr ParametricRule PlotsDepth{"Label_Amplitude",
                                           [](const ParametricReadout& r) { return Shown(r.Depth, "#0.0####"); }};
inline constexpr ParametricRule PlotsQuality{"Label_Quality", [](const ParametricReadout& r) {
                                                 return r.FrictionOn ? Shown(r.Quality, "###0.0##")
                                                                     : std::string("    -  ");
                                             }};
inline constexpr ParametricRule PlotsAngle{"Label_Angle",
                                           [](const ParametricReadout& r) { return Shown(r.Angle, "##0.0##"); }};
inline constexpr ParametricRule PlotsVelocity{"Label_Velocity",
                                              [](const ParametricReadout& r) { return Shown(r.Velocity, "#0.0###"); }};
inline constexpr Lab::ParametricRowSet Plots{.Period = &PlotsPeriod,
                                             .Depth = &PlotsDepth,
                                             .Quality = &PlotsQuality,
                                             .Angle = &PlotsAngle,
                                             .Velocity = &PlotsVelocity};

inline constexpr ParametricRule EnergyQuality{Lab::ParametricRows::EnergyQualityValue, [](const ParametricReadout& r) {
                                                  return r.FrictionOn ? Lab::ParametricShown(r.Quality, "#0.0####")
                                                                      : std::string();
                                              }};
inline constexpr Lab::ParametricRowSet Energy{.Period = &Lab::ParametricRows::EnergyPeriod,
                                              .Depth = &Lab::ParametricRows::EnergyDepth,
                                              .Quality = &EnergyQuality,
                                              .Angle = &Lab::ParametricRows::EnergyAngle,
                                              .Velocity = &Lab::ParametricRows::EnergyVelocity,
                                              .QualityName = Lab::ParametricRows::EnergyQualityName};

} // namespace Gorvel::Rows
