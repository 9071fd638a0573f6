// The energy views of the driven pair as far as both simulators show them alike: the panel's labels, which carry the
// names of the energy window's own controls.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"

namespace Lab {

inline constexpr DrivenPanel EnergyPanel{.QualityName = "Label_Quality",
                                         .QualityValue = "Quality_Value",
                                         .Angle = "Angle_Value",
                                         .Velocity = "Velocity_Value",
                                         .Width = 6};

} // namespace Lab
