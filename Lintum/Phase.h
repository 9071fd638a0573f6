// The phase trajectory of the sinusoidally modulated pendulum: the plane with its velocity strip to the right and its
// angle strip running downward, time in modulation periods. Under the angle the strip shows the weights' position
// (u - 1 = m sin tau), under the velocity their velocity (m cos tau), both on the angle strip's half width. Every
// period's end is marked in the plane, read out and recorded; the history shows the recorded ones. A motion that
// repeats after a period, up to its sign, enables the spectrum.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::PhaseSpec& PhaseSpec();

class Phase : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, Control& control);

    // Periods across the strips after a change of the model: 2 CInt(2.5 / T) + 2.
    static int TimeScaleFor(const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void EndSkip() override;
    void ShowSystProperties() override;
    void OpeningExamples() override;
    void Load() override;
    void Activated(Core::FormCode reason) override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::PlotScales FitScales() override;
    double NaturalPeriodColumns() const override;
    void DrawPhaseColumn() override;
    void DrawPhaseRow() override;
    void DrawTrajectory() override;
    void PeriodEnded() override;
    void RestartPhaseCurves() override;

private:
    double WeightsPositionPx();
    double WeightsVelocityPx();
    // A section mark: a ring filled with the background and a point in its middle.
    void DrawSection(double angle, double velocity, double radius, Core::Color Core::Palette::*ring);
    void DrawPhasePoincareHistory();
    void ShowSection(const char* anglePattern, const char* velocityPattern);
    void ClearSection();

    Lab::Trace WeightsPosition, WeightsVelocity;

    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Lintum
