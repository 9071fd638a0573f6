// The examples window's view of a parametric model: the five parameter texts (`ExcitationPeriodText`,
// `DepthText`, `QualityText`, `InitAngleText`, `InitVelocityText`), `FrictionOn` and the display options, the
// checkpoint and `SteadyReached`, `RecomputeModel`, and the initial conditions `InitAngle` (rad) and
// `InitAngVelocity` (`InitVelocityText` / `ExcitationFrequency`).
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Examples/ExamplesWindow.h"

namespace Lab {

template <class Model>
class ModelExamples : public ExampleModel {
public:
    explicit ModelExamples(Model& model)
        : M(model) {}

    Core::ExampleRecord Inputs() const override {
        return {.Name = {},
                .Comment = {},
                .PeriodText = M.ExcitationPeriodText,
                .DepthText = M.DepthText,
                .QualityText = M.QualityText,
                .AngleText = M.InitAngleText,
                .VelocityText = M.InitVelocityText,
                .FrictionOn = M.FrictionOn,
                .AfterFullMode = int(M.Options.AfterFullMode),
                .AutoScale = M.Options.AutoScale,
                .ShowPoincare = M.Options.ShowPoincare,
                .ShowHistory = M.Options.ShowHistory};
    }

    void Apply(const Core::ExampleInputs& in) override {
        M.ExcitationPeriodText = in.PeriodText;
        M.DepthText = in.DepthText;
        M.QualityText = in.QualityText;
        M.InitAngleText = in.InitAngleText;
        M.InitVelocityText = in.InitVelocityText;
        M.FrictionOn = in.FrictionOn;
        M.Options.AfterFullMode = Core::AfterFull(in.AfterFullMode);
        M.Options.AutoScale = in.AutoScale;
        M.Options.ShowPoincare = in.ShowPoincare;
        M.Options.ShowHistory = in.ShowHistory;
        M.RecomputeModel();
    }

    bool SteadyReached() const override { return M.SteadyReached; }
    double PeriodStartAngleDeg() const override { return M.SavedAngle * Core::DegPerRad; }
    double PeriodStartVelocity() const override { return M.SavedAngVelocity * M.ExcitationFrequency; }

    void SetInitialConditions(const std::string& angleText, const std::string& velocityText) override {
        M.InitAngleText = angleText;
        M.InitVelocityText = velocityText;
        M.InitAngle = Core::TextValue(angleText) * Core::RadPerDeg;
        M.InitAngVelocity = Core::TextValue(velocityText) / M.ExcitationFrequency;
    }

private:
    Model& M;
};

} // namespace Lab
