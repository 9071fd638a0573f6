// The phase trajectory of the driven oscillator: the plane with its velocity strip to the right and its angle strip
// running downward, time in drive periods. Beside the curves it draws the rod's deflection, the ellipse of the steady
// oscillation, on request the decomposition of both strips into the steady and the natural part, and the Poincaré
// sections (the state at every drive-period start) with their history and read-outs. It comes back where it was
// left, can be widened to the screen, and stops with a warning when the rotor turns past the break limit.
#pragma once

#include "Common/Lab/Driven/DrivenPhase.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Force/HLP_FRC.h"
#include "Force/Plots.h"
#include "Force/Syst.h"

namespace Force {

const Lab::PhaseSpec& PhaseSpec();

class Phase : private Lab::HeldPhysics<Physics>, public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 14;
    // The time scale when the window is made, and after a change of the model: from the drive frequency.
    static int TimeScaleAtLoad(double excitationFrequency);
    static int TimeScaleFor(double excitationFrequency);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    void EndSkip() override;
    void ShowCounters() override { Panel.ShowCounters(); }
    std::string TurningText(double degrees) const override { return Lab::TurningAngleText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values().ExcitationFrequency); }
    Lab::PlotScales FitScales() override { return DrivenScales(C, PeriodsShown(), PhaseScaleRules); }
    double NaturalPeriodColumns() const override { return float(ColumnsPerPeriod() * M.Values().ExcitationFrequency); }
    void DrawPhaseColumn() override;
    void DrawPhaseRow() override;
    void DrawTrajectory() override;
    void PeriodEnded() override;
    void RestartPhaseCurves() override;

private:
    const Session& S;
    const Model& M;
    Control& C;
    Lab::DrivenLabels Panel;
    void DrawHistory();

    Lab::Trace RodAngle, RodVelocity, SteadyAngle, SteadyVelocity, NaturalAngle, NaturalVelocity;
};

} // namespace Force
