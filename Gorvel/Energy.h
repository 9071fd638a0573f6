// The energy transformations of the square-wave parametric pendulum: the kinetic energy v^2 J/J0 of the present
// moment of inertia and the spring's potential energy T^2 phi^2, in the units of the modulation phase. At every switch
// of the inertia the angle stays and the velocity jumps so that the angular momentum is kept: the potential energy
// goes on while the kinetic and the total energy jump, drawn as vertical segments in the time plots, the well and the
// phase plane. The history shows the recorded jumps of both switches; the manual control switches by hand here too.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/ManualSwitch.h"

namespace Gorvel {

const Lab::EnergySpec& EnergySpec();

class Energy : public Lab::EnergyView {
public:
    Energy(Lab::WindowSet& windows, Model& model);

    // Periods across the plots after a change of the model: 6 for a fast modulation, else 2 CInt(2 T0/T), at least 1.
    static int TimeScaleFor(const Model& model);
    // The manual switch, as a press on Command_Manual does it.
    void SwitchByHand() { Manual.Press(); }

protected:
    Core::MotionState& Motion() override { return M; }
    Core::ViewTiming Timing() const override { return M.Timing; }
    void SetSystTimeStep() override;
    int TimerInterval(bool scrolled) const override;
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override;
    void RestartMotion() override;
    void RestoreSystState() override;
    void ResumeMotion() override;
    bool SkipOnePeriod() override;
    void EndSkip() override;
    Lab::DeviceState DeviceNow() const override;
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    void ShowCounters() override;
    bool PastBreakOnFrame() const override { return M.PastBreak(); }
    bool Broken() const override { return M.Broken; }
    void SetBroken(bool broken) override { M.Broken = broken; }
    Core::BoxText BrokenWarning() const override;
    void BeforeGo() override;
    void Activate() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M); }
    Lab::EnergyScales FitScales() override;
    Lab::Energies EnergiesNow() const override;
    double WellPotential(double angle) const override;
    Core::Color Core::Palette::*TrajectorySlot() const override;
    void RestartEnergyCurves() override;

private:
    void DrawEnergyPoincareHistory();

    Model& M;
    ManualSwitch Manual;
};

} // namespace Gorvel
