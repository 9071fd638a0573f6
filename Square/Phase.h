// The phase trajectory of the square-wave-driven oscillator: the plane with its velocity strip to the right and its
// angle strip running downward, time in drive periods. The plane shows the two equilibrium positions of the rod, the
// angle strip the rod's level and its jumps; on request both strips show the steady part (integrated beside the
// motion) and the natural part, and the plane the Poincaré sections with their history and read-outs. It comes back
// where it was left, can be widened to the screen, and stops with a warning past the break limit.
#pragma once

#include "Common/Lab/Driven/DrivenPhase.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Square/HLP.h"
#include "Square/Physics.h"
#include "Square/Plots.h"
#include "Square/Syst.h"

namespace Square {

const Lab::PhaseSpec& PhaseSpec();

class Phase : private Lab::HeldPhysics<Physics>, public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 8;
    // The time scale when the window is made and after a change of the model: from the drive's frequency T0/T.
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
    // Go's caption after a break in the animation; a break in a skip leaves "Go".
    void Broke() override { ShowBroken("\u041f\u0443\u0441\u043a"); }
    bool MayLeaveFor(Lab::WindowId target) override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values().ExcitationFrequency); }
    Lab::PlotScales FitScales() override { return SquareScales(C, PeriodsShown(), PhaseScaleRules); }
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
    Lab::Trace Rod, SteadyAngle, SteadyVelocity, NaturalAngle, NaturalVelocity;
};

} // namespace Square
