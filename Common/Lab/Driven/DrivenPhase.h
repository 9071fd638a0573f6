// The phase view of the driven pair as far as both simulators draw it alike: two passes of the cycle per timer
// event except at the middle speed, the read-outs of the Poincaré section at the end of a skip and of each drive
// period, and the strip's caption, legend and labels that follow the decomposition and the sections.
#pragma once

#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Common/Lab/View/LabelTexts.h"

namespace Lab {

template <class Model, class Session>
class DrivenPhaseView : public DrivenModelView<PhaseView, Model, Session> {
public:
    using DrivenModelView<PhaseView, Model, Session>::DrivenModelView;

protected:
    void Tick() override {
        PhaseView::Tick();
        if (this->SystRunning() && this->S.Options.SpeedValue != 0 && !this->M.Values().Broken) PhaseView::Tick();
    }

    void EndSkip() override {
        PhaseView::EndSkip();
        if (this->S.Options.ShowPoincare) ShowSection();
    }

    // The section's angle in degrees and its velocity in natural units; an angle under half a degree still shows
    // its first significant digit.
    void ShowSection() {
        this->SetText("Label_Poinc_Angle", SignificantText(this->M.Motion().Angle * Core::DegPerRad, "###"));
        this->SetText("Label_Poinc_Vel",
                      Core::Format(this->M.Motion().AngVelocity * this->M.Values().ExcitationFrequency, "#0.0#"));
    }

    // The velocity strip's caption plain or decomposed, the legend and largest deflection by the decomposition, the
    // section's read-outs emptied and shown with the sections, and the panel.
    void ShowPhaseProperties(const char* plain, const char* decomposed, const DrivenPanel& panel) {
        const bool decompose = this->M.Values().Decompose;
        this->SetStripCaption(decompose ? decomposed : plain);
        this->ShowLegend(decompose);
        this->ShowLabels({"Label_RevR", "Label_Max"}, !decompose);
        this->ShowLabels({"Label_Poinc1", "Label_Poinc_Angle", "Label_Poinc2", "Label_Poinc_Vel"},
                         this->S.Options.ShowPoincare);
        this->SetText("Label_Poinc_Angle", "");
        this->SetText("Label_Poinc_Vel", "");
        this->ShowDrivenPanel(panel);
    }
};

} // namespace Lab
