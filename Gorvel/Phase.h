// The phase trajectory of the square-wave parametric pendulum: the plane with its velocity strip to the right and its
// angle strip running downward, time in modulation periods. Both strips show the modulation as a blue dotted square
// wave at ±m of their half size. Every switch of the inertia makes the velocity jump, drawn as a vertical segment in
// the plane and in the velocity strip; both switches of every period are recorded, the history shows their jumps,
// and the read-out shows the state after the last period's end. A motion that repeats after one or two periods (or
// from the start) enables the spectrum.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/ManualSwitch.h"
#include "Gorvel/Session.h"

namespace Gorvel {

const Lab::PhaseSpec& PhaseSpec();

class Phase : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, Control& control);

    // Periods across the strips after a change of the model: 2 CInt(2.5 / T), at most 50.
    static int TimeScaleFor(const Model& model);
    static constexpr int MaxTimeScale = 50;

protected:
    void SetSystTimeStep() override;
    void EndSkip() override;
    std::string TurningText(double degrees) const override { return Lab::ParametricTurningText(degrees); }
    void ShowCounters() override { SetTexts(Rotor.CounterTexts()); }
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    void BeforeGo() override;
    void ShowSystProperties() override;
    void OpeningExamples() override;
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
    // The velocity's jump at a switch, in the plane and in the velocity strip, and the rotor.
    void DrawJump();
    // A restart forgets the periodicity found, and the section shown.
    void Restarted();
    void DrawPhasePoincareHistory();
    void ShowPoincareLabels();
    void ShowSection();
    void ModeChanged(bool manual);

    const Session& S;
    const Model& M;
    Control& C;
    ManualSwitch Manual;
};

} // namespace Gorvel
