// The phase views of the driven pair as far as both simulators draw them alike: the read-outs of the Poincaré section
// at the end of a skip and of each drive period, and the strip's caption, legend and labels that follow the
// decomposition and the sections. Each view calls them from its own hooks (EndSkip, PeriodEnded, ShowSystProperties);
// the two passes of the cycle per timer event off the middle speed are stated in DrivenPhaseSpec.
#pragma once

#include "Common/Core/MotionState.h"
#include "Common/Lab/Driven/DrivenView.h"

namespace Lab {

class PhaseView;
class SystView;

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
