// The phase views of the driven pair as far as both simulators draw them alike: two passes of the cycle per timer
// event except at the middle speed, the read-outs of the Poincaré section at the end of a skip and of each drive
// period, and the strip's caption, legend and labels that follow the decomposition and the sections. Each view calls
// them from its own hooks (Tick, EndSkip, PeriodEnded, ShowSystProperties).
#pragma once

#include "Common/Core/MotionState.h"
#include "Common/Lab/Driven/DrivenSession.h"
#include "Common/Lab/Driven/DrivenView.h"

namespace Lab {

class PhaseView;
class SystView;

// Whether a timer event runs the cycle a second time: while running unbroken, at any speed but the middle one.
bool TwoPassesPerTick(const SystView& view, const DrivenSession& s, bool broken);

// The section's angle in degrees and its velocity in natural units; an angle under half a degree still shows its
// first significant digit.
void ShowSection(SystView& view, const Core::MotionState& motion, double excitationFrequency);

// The velocity strip's caption plain or decomposed, the legend and largest deflection by the decomposition, the
// section's read-outs emptied and shown with the sections, and the panel.
struct PhaseProperties {
    const char* Plain;
    const char* Decomposed;
    bool Decompose = false;
    bool ShowPoincare = false;
};
void ShowPhaseProperties(PhaseView& view, const PhaseProperties& p, DrivenLabels& labels, const DrivenPanel& panel);

} // namespace Lab
