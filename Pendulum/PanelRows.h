// The value rows of the rigid pendulum's panels, each stated once: the label that shows it, what it reads and its
// pattern. The physical-system view shows its parameters to nine characters, the plot views to six.
#pragma once

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/PanelRows.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

#include <array>
#include <cstddef>
#include <string>

namespace Lab {
class SystView;
}

namespace Pendulum {

using Reads = Lab::ViewReads<Session, Model>;

namespace Rows {

using Lab::ByMagnitude;
using Lab::ValueRule;

template <std::size_t Length>
std::string First(const std::string& text) {
    return text.substr(0, Length);
}

// The physical-system view's names, nine characters.
inline constexpr ValueRule<Reads> SystQuality{
    "Label_Quality", [](const Reads& r) { return r.S.FrictionOn ? First<9>(r.S.QualityText) : std::string(); }};
inline constexpr ValueRule<Reads> SystAngle{"Label_angle", [](const Reads& r) { return First<9>(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> SystVelocity{"Label_velocity",
                                               [](const Reads& r) { return First<9>(r.S.InitVelocityText); }};
inline constexpr ValueRule<Reads> SystMaxAngle{
    "Label_MaxAng", [](const Reads& r) {
        return ByMagnitude(r.M.Values().MaxDeflectionDeg, {{1, "0.##"}, {10, "0.0#"}, {100, "#0.0"}}, "###");
    }};
inline constexpr ValueRule<Reads> SystMaxVel{
    "Label_MaxVel", [](const Reads& r) { return Core::Format(r.M.Values().MaxAngVelocity, "#0.0#"); }};

// The time plots' and the phase trajectory's names, six characters.
inline constexpr ValueRule<Reads> Quality{
    "Label_Quality", [](const Reads& r) { return r.S.FrictionOn ? First<6>(r.S.QualityText) : std::string(); }};
inline constexpr ValueRule<Reads> Angle{"Label_Angle", [](const Reads& r) { return First<6>(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> Velocity{"Label_Velocity",
                                           [](const Reads& r) { return First<6>(r.S.InitVelocityText); }};
// The energy view's names, and a blank for the quality without friction.
inline constexpr ValueRule<Reads> QualityValue{
    "Quality_Value", [](const Reads& r) { return r.S.FrictionOn ? First<6>(r.S.QualityText) : std::string(" "); }};
inline constexpr ValueRule<Reads> AngleValue{"Angle_Value", [](const Reads& r) { return First<6>(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> VelocityValue{"Velocity_Value",
                                                [](const Reads& r) { return First<6>(r.S.InitVelocityText); }};

inline std::string MaxVelocityText(const Reads& r) {
    return ByMagnitude(r.M.Values().MaxAngVelocity, {{1, "0.0##"}, {10, "0.0#"}}, "#0.0");
}
inline constexpr ValueRule<Reads> MaxAngle{
    "Label_MaxAngle", [](const Reads& r) {
        return ByMagnitude(r.M.Values().MaxDeflectionDeg, {{1, "0.0##"}, {10, "0.0#"}, {100, "#0.0"}}, "###");
    }};
inline constexpr ValueRule<Reads> MaxVel{"Label_MaxVel", MaxVelocityText};
inline constexpr ValueRule<Reads> MaxVelocity{"Label_MaxVelocity", MaxVelocityText};

// The counters, which each view fills as the pendulum moves.
inline constexpr Lab::RowRule Revolutions = Lab::OwnRow("Label_RevL");
inline constexpr Lab::RowRule Oscillations = Lab::OwnRow("Label_Oscl");

// Every rule above: the views fill their rows from these.
inline constexpr std::array<const ValueRule<Reads>*, 14> All{
    &SystQuality, &SystAngle,    &SystVelocity, &SystMaxAngle,  &SystMaxVel, &Quality, &Angle,
    &Velocity,    &QualityValue, &AngleValue,   &VelocityValue, &MaxAngle,   &MaxVel,  &MaxVelocity};

} // namespace Rows

// The rows of a view's panel, the caption of the quality's row (in `captionLabel`) and the skip's count.
void ShowPanel(Lab::SystView& view, const Reads& reads, const char* captionLabel);

} // namespace Pendulum
