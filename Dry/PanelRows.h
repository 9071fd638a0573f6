// The value rows of the dry-friction oscillator's panels, each stated once: the label that shows it, what it reads
// and its pattern. The physical-system view shows its parameters to nine characters, the time plots and the energy
// view to seven, the phase trajectory to six.
#pragma once

#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/PanelRows.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

#include <array>
#include <cstddef>
#include <string>

namespace Lab {
class SystView;
}

namespace Dry {

using Reads = Lab::ViewReads<Session, Model>;

namespace Rows {

using Lab::ByMagnitude;
using Lab::ValueRule;

template <std::size_t Length>
std::string First(const std::string& text) {
    return text.substr(0, Length);
}

// The physical-system view's names, nine characters.
inline constexpr ValueRule<Reads> SystDeadZone{"Label_Dead",
                                               [](const Reads& r) { return Lab::ValueText(r.S.DeadZoneText); }};
inline constexpr ValueRule<Reads> SystQuality{
    "Label_Quality", [](const Reads& r) { return r.S.FrictionOn ? Lab::ValueText(r.S.QualityText) : std::string(); }};
inline constexpr ValueRule<Reads> SystAngle{"Label_angle",
                                            [](const Reads& r) { return Lab::ValueText(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> SystVelocity{"Label_velocity",
                                               [](const Reads& r) { return Lab::ValueText(r.S.InitVelocityText); }};
inline constexpr ValueRule<Reads> SystMaxAngle{
    "Label_MaxAng", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngleDeg(), {{1, "0.##"}, {10, "0.0#"}, {100, "#0.0"}}, "###");
    }};
inline constexpr ValueRule<Reads> SystMaxVel{
    "Label_MaxVel", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngVelocity(), {{1, "0.###"}, {10, "0.0#"}}, "#0.0");
    }};

// The time plots' names, seven characters, and two blanks for the quality without friction.
inline constexpr ValueRule<Reads> DeadZone{"Label_Dead", [](const Reads& r) { return First<7>(r.S.DeadZoneText); }};
inline constexpr ValueRule<Reads> Quality{
    "Label_Quality", [](const Reads& r) { return r.S.FrictionOn ? First<7>(r.S.QualityText) : std::string("  "); }};
inline constexpr ValueRule<Reads> Angle{"Label_Angle", [](const Reads& r) { return First<7>(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> Velocity{"Label_Velocity",
                                           [](const Reads& r) { return First<7>(r.S.InitVelocityText); }};
inline constexpr ValueRule<Reads> MaxVel{
    "Label_Max_Vel", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngVelocity(), {{1, "0.0##"}, {10, "0.0#"}}, "#0.0#");
    }};

// The phase trajectory's, the same labels to six characters.
inline constexpr ValueRule<Reads> PhaseDeadZone{"Label_Dead",
                                                [](const Reads& r) { return First<6>(r.S.DeadZoneText); }};
inline constexpr ValueRule<Reads> PhaseQuality{
    "Label_Quality", [](const Reads& r) { return r.S.FrictionOn ? First<6>(r.S.QualityText) : std::string("  "); }};
inline constexpr ValueRule<Reads> PhaseAngle{"Label_Angle", [](const Reads& r) { return First<6>(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> PhaseVelocity{"Label_Velocity",
                                                [](const Reads& r) { return First<6>(r.S.InitVelocityText); }};
inline constexpr ValueRule<Reads> PhaseMaxVelocity{
    "Label_MaxVelocity", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngVelocity(), {{1, "0.0##"}, {10, "0.0#"}}, "#0.0#");
    }};

// The energy view's names, seven characters.
inline constexpr ValueRule<Reads> QualityValue{
    "Quality_Value", [](const Reads& r) { return r.S.FrictionOn ? First<7>(r.S.QualityText) : std::string(); }};
inline constexpr ValueRule<Reads> AngleValue{"Angle_Value", [](const Reads& r) { return First<7>(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> VelocityValue{"Velocity_Value",
                                                [](const Reads& r) { return First<7>(r.S.InitVelocityText); }};
inline constexpr ValueRule<Reads> MaxVelocity{
    "Label_MaxVelocity", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngVelocity(), {{1, "0.0##"}, {10, "0.0#"}}, "#0.0");
    }};

inline constexpr ValueRule<Reads> MaxAngle{
    "Label_MaxAngle", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngleDeg(), {{1, "0.0##"}, {10, "0.0#"}, {100, "#0.0"}}, "###");
    }};

// Every rule above: the views fill their rows from these.
inline constexpr std::array<const ValueRule<Reads>*, 21> All{
    &SystDeadZone,  &SystQuality, &SystAngle,     &SystVelocity,     &SystMaxAngle, &SystMaxVel,
    &DeadZone,      &Quality,     &Angle,         &Velocity,         &MaxVel,       &PhaseDeadZone,
    &PhaseQuality,  &PhaseAngle,  &PhaseVelocity, &PhaseMaxVelocity, &QualityValue, &AngleValue,
    &VelocityValue, &MaxVelocity, &MaxAngle};

} // namespace Rows

// The rows of a view's panel, the caption of the quality's row (`frictionless` without viscous friction) and the
// skip's count.
void ShowPanel(Lab::SystView& view, const Reads& reads, const char* frictionless);

} // namespace Dry
