// The energy view of the driven pair as far as both simulators show it alike: the panel's labels, which carry the
// names of the energy window's own controls, and the settling of an example's new state before Go.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Energy/EnergyView.h"

#include <QPushButton>

namespace Lab {

template <class Model, class Session>
class DrivenEnergyView : public DrivenModelView<EnergyView, Model, Session> {
public:
    using DrivenModelView<EnergyView, Model, Session>::DrivenModelView;

protected:
    void ShowSystProperties() override {
        this->ShowDrivenPanel({.QualityName = "Label_Quality",
                               .QualityValue = "Quality_Value",
                               .Angle = "Angle_Value",
                               .Velocity = "Velocity_Value",
                               .Width = 6});
    }

    // After an example has set the model: the panel, the rotor at its glide's start, fresh plots, and the focus on
    // Go for the student to start it.
    void SettleExample() {
        ShowSystProperties();
        this->M.PlaceAtGlideStart();
        this->ResetSystMotion();
        this->DrawSystDial();
        this->LayOutEnergyPlots();
        this->DrawEnergyAxes();
    }
};

} // namespace Lab
