// The examples window's view of a parametric simulator: the session's five parameter texts (`ExcitationPeriodText`,
// `DepthText`, `QualityText`, `InitAngleText`, `InitVelocityText`), `FrictionOn` and the display options; the model's
// checkpoint and `SteadyReached`, and its initial conditions `InitAngle` (rad) and `InitAngVelocity`
// (`InitVelocityText` / `ExcitationFrequency`). A chosen example goes into the model through the simulator's
// `ApplySettings(session, model)`.
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Examples/ExamplesWindow.h"

namespace Lab {

template <class Session, class Model>
class ModelExamples : public ExampleModel {
public:
    ModelExamples(Session& session, Model& model)
        : S(session)
        , M(model) {}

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

    void Apply(const Core::ExampleInputs& in) override {
        S.ExcitationPeriodText = in.PeriodText;
        S.DepthText = in.DepthText;
        S.QualityText = in.QualityText;
        S.InitAngleText = in.InitAngleText;
        S.InitVelocityText = in.InitVelocityText;
        S.FrictionOn = in.FrictionOn;
        S.Options.AfterFullMode = Core::AfterFull(in.AfterFullMode);
        S.Options.AutoScale = in.AutoScale;
        S.Options.ShowPoincare = in.ShowPoincare;
        S.Options.ShowHistory = in.ShowHistory;
        ApplySettings(S, M);
    }

    bool SteadyReached() const override { return M.SteadyReached(); }
    double PeriodStartAngleDeg() const override { return M.Motion().SavedAngle * Core::DegPerRad; }
    double PeriodStartVelocity() const override { return M.Motion().SavedAngVelocity * M.ExcitationFrequency(); }

    void SetInitialConditions(const std::string& angleText, const std::string& velocityText) override {
        S.InitAngleText = angleText;
        S.InitVelocityText = velocityText;
        M.SetInitialConditions(S);
    }

private:
    Session& S;
    Model& M;
};

} // namespace Lab
