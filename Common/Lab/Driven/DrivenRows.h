// The value rows of the driven pair's panels, each stated once over the panel's readout: the label that shows it and
// its pattern. The physical-system views show the typed values as a value label does, the time plots and the phase
// trajectory their first seven characters, the energy view six; a quality shows a dash without friction, and both
// amplitudes " -- " where no steady state exists.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/PanelRows.h"

#include <array>
#include <string>

namespace Lab::DrivenRows {

// A typed value in `Width` characters; 0 shows it as a value label does.
template <int Width>
std::string Shown(const std::string& text) {
    if constexpr (Width > 0)
        return text.substr(0, Width);
    else
        return ValueText(text);
}
template <int Width>
std::string QualityShown(const DrivenReadout& r) {
    if (r.FrictionOn) return Shown<Width>(r.Quality);
    return Width > 0 ? "    -  " : "    -    ";
}
template <int Width>
constexpr ValueRule<DrivenReadout> QualityRow(const char* label) {
    return {label, QualityShown<Width>};
}
template <int Width>
constexpr ValueRule<DrivenReadout> DriveRow() {
    return {"Label_Frequency", [](const DrivenReadout& r) { return Shown<Width>(r.Drive); }};
}
template <int Width>
constexpr ValueRule<DrivenReadout> AmplitudeRow() {
    return {"Label_Amplitude", [](const DrivenReadout& r) { return Shown<Width>(r.Amplitude); }};
}
template <int Width>
constexpr ValueRule<DrivenReadout> AngleRow(const char* label) {
    return {label, [](const DrivenReadout& r) { return Shown<Width>(r.Angle); }};
}
template <int Width>
constexpr ValueRule<DrivenReadout> VelocityRow(const char* label) {
    return {label, [](const DrivenReadout& r) { return Shown<Width>(r.Velocity); }};
}

// The physical-system views'.
inline constexpr ValueRule<DrivenReadout> SystQuality = QualityRow<0>("Label_Quality");
inline constexpr ValueRule<DrivenReadout> SystDrive = DriveRow<0>();
inline constexpr ValueRule<DrivenReadout> SystAmplitude = AmplitudeRow<0>();
inline constexpr ValueRule<DrivenReadout> SystAngle = AngleRow<0>("Label_angle");
inline constexpr ValueRule<DrivenReadout> SystVelocity = VelocityRow<0>("Label_velocity");
inline constexpr ValueRule<DrivenReadout> AngleInFull = AngleRow<0>("Label_Angle");
inline constexpr ValueRule<DrivenReadout> VelocityInFull = VelocityRow<0>("Label_Velocity");

// The time plots' and the phase trajectories'.
inline constexpr ValueRule<DrivenReadout> Quality = QualityRow<7>("Label_Quality");
inline constexpr ValueRule<DrivenReadout> Drive = DriveRow<7>();
inline constexpr ValueRule<DrivenReadout> Amplitude = AmplitudeRow<7>();
inline constexpr ValueRule<DrivenReadout> Angle = AngleRow<7>("Label_Angle");
inline constexpr ValueRule<DrivenReadout> Velocity = VelocityRow<7>("Label_Velocity");

// The energy views'.
inline constexpr ValueRule<DrivenReadout> QualityValue = QualityRow<6>("Quality_Value");
inline constexpr ValueRule<DrivenReadout> EnergyDrive = DriveRow<6>();
inline constexpr ValueRule<DrivenReadout> EnergyAmplitude = AmplitudeRow<6>();
inline constexpr ValueRule<DrivenReadout> AngleValue = AngleRow<6>("Angle_Value");
inline constexpr ValueRule<DrivenReadout> VelocityValue = VelocityRow<6>("Velocity_Value");

// The steady amplitude and the largest deflection, in degrees with the pattern given below one degree.
template <const char* BelowOne>
std::string SteadyText(const DrivenReadout& r) {
    return r.Unbounded ? " -- " : DegreesText(r.SteadyDeg, BelowOne);
}
template <const char* BelowOne>
std::string MaxText(const DrivenReadout& r) {
    return r.Unbounded ? " -- " : DegreesText(r.MaxDeg, BelowOne);
}
inline constexpr char ThreeDecimals[] = "0.0##", ToThree[] = "0.###", TwoDecimals[] = "0.0#";
inline constexpr ValueRule<DrivenReadout> Steady{"Label_Steady", SteadyText<ThreeDecimals>};
inline constexpr ValueRule<DrivenReadout> Max{"Label_Max", MaxText<ThreeDecimals>};
// Force's physical-system view, and its phase trajectory's steady amplitude.
inline constexpr ValueRule<DrivenReadout> SystSteady{"Label_Steady", SteadyText<ToThree>};
inline constexpr ValueRule<DrivenReadout> SystMax{"Label_Max", MaxText<ToThree>};
inline constexpr ValueRule<DrivenReadout> PhaseSteady{"Label_Steady", SteadyText<TwoDecimals>};

// Every rule above: the driven views fill their rows from these.
inline constexpr std::array<const ValueRule<DrivenReadout>*, 22> All{
    &SystQuality,   &SystDrive, &SystAmplitude, &SystAngle,  &SystVelocity, &AngleInFull, &VelocityInFull,  &Quality,
    &Drive,         &Amplitude, &Angle,         &Velocity,   &QualityValue, &EnergyDrive, &EnergyAmplitude, &AngleValue,
    &VelocityValue, &Steady,    &Max,           &SystSteady, &SystMax,      &PhaseSteady};

} // namespace Lab::DrivenRows
