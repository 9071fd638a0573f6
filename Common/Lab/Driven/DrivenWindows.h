// The phase and energy windows of the driven pair as far as they are alike: captions, sizes, read-outs, menus and
// time scales. A simulator starts from these and sets what is its own (its properties' texts, examples, skip unit,
// sub-frames and defaults).
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Phase/PhaseView.h"

namespace Lab {

// The phase view over the time plots' window; `steadyLabel` names the label of the steady amplitude's caption.
SystSpec DrivenPhaseWindow(const SystSpec& plots, const char* steadyLabel);
PhaseSpec DrivenPhaseSpec(SystSpec view);

// The energy view over the time plots' window.
SystSpec DrivenEnergyWindow(const SystSpec& plots);
EnergySpec DrivenEnergySpec(SystSpec view);

} // namespace Lab
