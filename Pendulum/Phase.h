// The phase trajectory of the rigid pendulum: the plane with its velocity strip to the right and its angle strip
// running downward, time in periods of small oscillations. The angle is kept within [-180, 180] degrees: a revolving
// pendulum leaves the plane and the angle strip at one edge and comes back at the other, and a revolution is
// counted. Red points mark the separatrix v = ±2 cos(phi/2) between oscillations and revolutions when the scales
// reach it. The view always starts again from the initial conditions when it is shown.
#pragma once

#include "Common/Lab/Phase/PhaseView.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PlotPanel.h"
#include "Pendulum/Session.h"

namespace Pendulum {

const Lab::PhaseSpec& PhaseSpec();

// The separatrix v = ±2 cos(phi/2) as single red points, one in each pixel column of a plane whose angle scale reaches
// the scales' angle; none when the whole curve lies above their velocity.
void DrawSeparatrix(Lab::PhasePlane& plane, const Maxima& scales);

class Phase : public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
          Lab::Physics& physics);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: 6 periods without friction, else from the quality factor, 2 to 12.
    static int TimeScaleFor(const ModelValues& model);
    // Steps of one sub-frame: 4, so that a row of the angle strip is 96 steps and a column 64.
    static constexpr int StepsPerSubframe = 4;

protected:
    void EndSkip() override;
    void ShowCounters() override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    Core::BoxText ExamplePrompt(int index) const override { return Panel.ExamplePrompt(index); }
    void ApplyExample(int index) override;
    void SetSystTimeStep() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values()); }
    Lab::PlotScales FitScales() override;
    void DrawTrajectory() override;
    void DrawPhaseRow() override;
    void RestartPhaseCurves() override;
    void OpeningExamples() override;
    Core::Color AnglePeriodLineColor(const Core::Palette&) const override {
        return S.InForce(Model::Own).PeriodLineColor;
    }

private:
    const Session& S;
    const Model& M;
    Controller& C;
    PlotPanel Panel;
    // The angle at the last point of the trajectory and of the angle strip, to tell a wrap from a swing.
    double PointAngle = 0, RowAngle = 0;
};

} // namespace Pendulum
