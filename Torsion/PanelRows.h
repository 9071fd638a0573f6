// The value rows of the torsion pendulum's panels, each stated once: the label that shows it, what it reads and its
// pattern. The physical-system view shows its parameters to nine characters and its maxima more coarsely; the plot
// views show seven characters.
#pragma once

#include "Common/Lab/FreeRotor/QualityInfo.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/PanelRows.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

#include <array>
#include <string>

namespace Lab {
class SystView;
}

namespace Torsion {

using Reads = Lab::ViewReads<Session, Model>;

namespace Rows {

using Lab::ByMagnitude;
using Lab::ValueRule;

inline std::string First7(const std::string& text) {
    return text.substr(0, 7);
}

inline constexpr ValueRule<Reads> Quality{
    "Label_Quality", [](const Reads& r) { return r.S.FrictionOn ? First7(r.S.QualityText) : std::string(); }};
inline constexpr ValueRule<Reads> Angle{"Label_Angle", [](const Reads& r) { return First7(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> Velocity{"Label_Velocity",
                                           [](const Reads& r) { return First7(r.S.InitVelocityText); }};
// The energy view's names, and a blank for the quality without friction.
inline constexpr ValueRule<Reads> QualityValue{
    "Quality_Value", [](const Reads& r) { return r.S.FrictionOn ? First7(r.S.QualityText) : std::string(" "); }};
inline constexpr ValueRule<Reads> AngleValue{"Angle_Value", [](const Reads& r) { return First7(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> VelocityValue{"Velocity_Value",
                                                [](const Reads& r) { return First7(r.S.InitVelocityText); }};
// The physical-system view's names, nine characters.
inline constexpr ValueRule<Reads> SystQuality{
    "Label_Quality", [](const Reads& r) { return r.S.FrictionOn ? Lab::ValueText(r.S.QualityText) : std::string(); }};
inline constexpr ValueRule<Reads> SystAngle{"Label_angle",
                                            [](const Reads& r) { return Lab::ValueText(r.S.InitAngleText); }};
inline constexpr ValueRule<Reads> SystVelocity{"Label_velocity",
                                               [](const Reads& r) { return Lab::ValueText(r.S.InitVelocityText); }};

inline constexpr ValueRule<Reads> MaxAngle{
    "Label_MaxAngle", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngleDeg(), {{1, "0.0##"}, {10, "0.0#"}, {100, "#0.0"}}, "###");
    }};
inline constexpr ValueRule<Reads> SystMaxAngle{
    "Label_MaxAng", [](const Reads& r) {
        return ByMagnitude(r.M.MaxAngleDeg(), {{10, "0.0#"}, {100, "#0.0"}}, "###");
    }};
inline constexpr ValueRule<Reads> MaxVel{"Label_MaxVel", [](const Reads& r) {
                                             return ByMagnitude(r.M.MaxAngVelocity(), {{1, "0.0##"}}, "0.0#");
                                         }};
// The settings allow no velocity of 10 or more.
inline constexpr ValueRule<Reads> MaxVelocity{"Label_MaxVelocity", [](const Reads& r) {
                                                  return ByMagnitude(r.M.MaxAngVelocity(), {{1, "0.###"}}, "0.0#");
                                              }};

// Every rule above: the views fill their rows from these.
inline constexpr std::array<const ValueRule<Reads>*, 13> All{
    &Quality,   &Angle,        &Velocity, &QualityValue, &AngleValue, &VelocityValue, &SystQuality,
    &SystAngle, &SystVelocity, &MaxAngle, &SystMaxAngle, &MaxVel,     &MaxVelocity};

} // namespace Rows

// What a view says of the friction: the caption of the quality's row and the information line under the panel.
struct FrictionTexts {
    const char* CaptionLabel = "Label_Q_Name";
    const char* Caption = " Quality Factor:";
    Lab::QualityInfoTexts Info;
    const char* Frictionless = "In the absence of friction the amplitude of oscillations remains constant";
};

// The rows of a view's panel with its friction texts and the skip's count.
void ShowPanel(Lab::SystView& view, const Reads& reads, const FrictionTexts& friction);

} // namespace Torsion
