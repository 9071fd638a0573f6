// The value rows of the panels of the pendulums with a modulated moment of inertia, each stated once: the label that
// shows it and how its text is read from the typed values. A view's rows come as a set, which its layout lists and
// its panel fills: the modulation's period and depth, the quality factor and the initial deflection and velocity.
// The quality's row is named by its caption with friction and by "No friction" without, and its value shows the
// view's mark without friction. Both simulators' phase trajectories and spectra show the rows stated here, and their
// energy views all but the quality; each simulator states its physical-system view's, its time plots' and its energy
// quality beside its views.
#pragma once

#include "Common/Lab/Parametric/ParametricPanel.h"
#include "Common/Lab/View/PanelRows.h"
#include "Common/Lab/View/SystView.h"

#include <string>

namespace Lab {

// The values as the user typed them, or as a view writes them.
struct ParametricReadout {
    bool FrictionOn = false;
    std::string Quality, Period, Depth, Angle, Velocity;
};

template <class Session>
ParametricReadout ParametricReadoutOf(const Session& s) {
    return {s.FrictionOn, s.QualityText, s.ExcitationPeriodText, s.DepthText, s.InitAngleText, s.InitVelocityText};
}

using ParametricRule = ValueRule<ParametricReadout>;

// A view's rows, and the name label and captions of the quality's row.
struct ParametricRowSet {
    const ParametricRule *Period = nullptr, *Depth = nullptr, *Quality = nullptr, *Angle = nullptr, *Velocity = nullptr;
    const char* QualityName = "Label_Q_Name";
    const char* QualityCaption = " Quality Factor Q:";
    const char* NoFriction = " No friction";
};

// The quality's row as a layout lists it, opening Settings when clicked unless `opensSettings` is false.
ValueRow ParametricQualityRow(const ParametricRowSet& rows, bool opensSettings = true);

// The name of the quality's row: its caption with friction, the set's NoFriction without.
const char* ParametricQualityCaption(const ParametricRowSet& rows, bool frictionOn);

// Fills the rows the view's layout lists from `values`, and names the quality's row.
void ShowParametricPanel(SystView& view, const ParametricRowSet& rows, const ParametricReadout& values);

namespace ParametricRows {

// The phase trajectories'.
inline constexpr ParametricRule PhasePeriod{
    "Label_Frequency", [](const ParametricReadout& r) { return ParametricShown(r.Period, "0.0####"); }};
inline constexpr ParametricRule PhaseDepth{
    "Label_Amplitude", [](const ParametricReadout& r) { return ParametricShown(r.Depth, "#0.0###"); }};
inline constexpr ParametricRule PhaseQuality{"Label_Quality", [](const ParametricReadout& r) {
                                                 return r.FrictionOn ? ParametricShown(r.Quality, "##0.0##")
                                                                     : std::string();
                                             }};
inline constexpr ParametricRule PhaseAngle{
    "Label_Angle", [](const ParametricReadout& r) { return ParametricShown(r.Angle, "##0.0##"); }};
inline constexpr ParametricRule PhaseVelocity{
    "Label_Velocity", [](const ParametricReadout& r) { return ParametricShown(r.Velocity, "#0.0###"); }};
inline constexpr ParametricRowSet Phase{.Period = &PhasePeriod,
                                        .Depth = &PhaseDepth,
                                        .Quality = &PhaseQuality,
                                        .Angle = &PhaseAngle,
                                        .Velocity = &PhaseVelocity};

// The energy views', but for the quality, which each simulator writes in its own way.
inline constexpr ParametricRule EnergyPeriod{
    "Label_Frequency", [](const ParametricReadout& r) { return ParametricShown(r.Period, "0.0#####"); }};
inline constexpr ParametricRule EnergyDepth{
    "Label_Amplitude", [](const ParametricReadout& r) { return ParametricShown(r.Depth, "#0.0####"); }};
inline constexpr ParametricRule EnergyAngle{
    "Angle_Value", [](const ParametricReadout& r) { return ParametricShown(r.Angle, "##0.0###"); }};
inline constexpr ParametricRule EnergyVelocity{
    "Velocity_Value", [](const ParametricReadout& r) { return ParametricShown(r.Velocity, "#0.0####"); }};
inline constexpr const char* EnergyQualityName = "Label_Quality";
inline constexpr const char* EnergyQualityValue = "Quality_Value";

// The spectrum views', over the texts the view writes (ParametricCycleReadout).
inline constexpr ParametricRule SpectrPeriod{"Label_Frequency", [](const ParametricReadout& r) { return r.Period; }};
inline constexpr ParametricRule SpectrDepth{"Label_Amplitude", [](const ParametricReadout& r) { return r.Depth; }};
inline constexpr ParametricRule SpectrQuality{
    "Quality_Value", [](const ParametricReadout& r) { return r.FrictionOn ? r.Quality : std::string("    -  "); }};
inline constexpr ParametricRule SpectrAngle{"Label_Angle", [](const ParametricReadout& r) { return r.Angle; }};
inline constexpr ParametricRule SpectrVelocity{"Label_Velocity", [](const ParametricReadout& r) { return r.Velocity; }};
inline constexpr ParametricRowSet Spectr{.Period = &SpectrPeriod,
                                         .Depth = &SpectrDepth,
                                         .Quality = &SpectrQuality,
                                         .Angle = &SpectrAngle,
                                         .Velocity = &SpectrVelocity,
                                         .QualityName = "Label_Quality",
                                         .QualityCaption = " Quality Factor:"};

} // namespace ParametricRows

} // namespace Lab
