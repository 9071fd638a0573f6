// The examples window's view of a parametric simulator, over its control: the session's five parameter texts
// (`ExcitationPeriodText`, `DepthText`, `QualityText`, `InitAngleText`, `InitVelocityText`), `FrictionOn` and the
// display options; the model's checkpoint and `SteadyReached`, and its initial conditions `InitAngle` (rad) and
// `InitAngVelocity` (`InitVelocityText` / `ExcitationFrequency`). A chosen example goes into the session and the
// model through the control (`LoadExampleInputs`), new initial conditions through `SetInitialConditions`.
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Examples/ExamplesWindow.h"

namespace Lab {

template <class Control>
class ModelExamples : public ExampleModel {
public:
    explicit ModelExamples(Control& control)
        : C(control)
        , S(control.Shared())
        , M(control.Rotor()) {}

    Core::ExampleRecord Inputs() const override {
        return {.Name = {},
                .Comment = {},
                .PeriodText = S.ExcitationPeriodText,
                .DepthText = S.DepthText,
                .QualityText = S.QualityText,
                .AngleText = S.InitAngleText,
                .VelocityText = S.InitVelocityText,
                .FrictionOn = S.FrictionOn,
                .AfterFullMode = int(S.Options.AfterFullMode),
                .AutoScale = S.Options.AutoScale,
                .ShowPoincare = S.Options.ShowPoincare,
                .ShowHistory = S.Options.ShowHistory};
    }

    void Apply(const Core::ExampleInputs& in) override { C.LoadExampleInputs(in); }

    bool SteadyReached() const override { return M.SteadyReached(); }
    double PeriodStartAngleDeg() const override { return M.Motion().SavedAngle * Core::DegPerRad; }
    double PeriodStartVelocity() const override { return M.Motion().SavedAngVelocity * M.ExcitationFrequency(); }

    void SetInitialConditions(const std::string& angleText, const std::string& velocityText) override {
        C.SetInitialConditions(angleText, velocityText);
    }

private:
    Control& C;
    const typename Control::Session& S;
    const typename Control::Model& M;
};

} // namespace Lab
