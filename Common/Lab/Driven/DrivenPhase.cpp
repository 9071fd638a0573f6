#include "Common/Lab/Driven/DrivenPhase.h"

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Driven/DrivenRows.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Common/Lab/View/LabelTexts.h"

namespace Lab {

void ShowSection(SystView& view, const Core::MotionState& motion, double excitationFrequency) {
    view.SetText(SectionAngleRow.Label, SignificantText(motion.Angle * Core::DegPerRad, "###"));
    view.SetText(SectionVelocityRow.Label, Core::Format(motion.AngVelocity * excitationFrequency, "#0.0#"));
}

void ShowPhaseProperties(PhaseView& view, const PhaseProperties& p, DrivenLabels& labels, const DrivenPanel& panel) {
    view.SetStripCaption(p.Decompose ? p.Decomposed : p.Plain);
    view.ShowLegend(p.Decompose);
    view.ShowLabels({"Label_RevR", "Label_Max"}, !p.Decompose);
    view.ShowLabels({"Label_Poinc1", "Label_Poinc_Angle", "Label_Poinc2", "Label_Poinc_Vel"}, p.ShowPoincare);
    view.SetText(SectionAngleRow.Label, "");
    view.SetText(SectionVelocityRow.Label, "");
    labels.Show(panel);
}

} // namespace Lab
