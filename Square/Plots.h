// The plots of the square-wave-driven oscillator's angle and angular velocity against time in drive periods: the
// rod's square wave on the angle chart, dotted lines at every natural period, and on request the motion split into
// the steady motion (integrated beside it) and the natural part. It comes back where it was left, can be widened to
// the screen's width, and stops with a warning when the rotor turns past the break limit.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Square/HLP.h"
#include "Square/Syst.h"

namespace Square {

const Lab::PlotsSpec& PlotsSpec();

// The automatic or custom scales of the charts and the phase plane for `periods` drive periods from the checkpoint.
// With the decomposition the largest of the parts sets them until `settled` periods have passed, the steady part
// after.
Lab::PlotScales SquareScales(Model& m, int periods, int settled);
// Whether the spectrum may be shown now; if not, the box that says why.
bool MayShowSpectrum(QWidget* parent, const Model& m);

class Plots : public Lab::DrivenModelView<Lab::PlotsView, Model> {
public:
    Plots(Lab::WindowSet& windows, Model& model);

    static constexpr int ExampleCount = 11;
    // The time scale when the window is made and after a change of the model: from the drive's frequency T0/T.
    static int TimeScaleFor(double excitationFrequency);

protected:
    void SetSystTimeStep() override;
    void AdvanceSubframe() override;
    bool EndFrame() override;
    void RestoreSystState() override;
    void ResumeMotion() override;
    bool SkipOnePeriod() override;
    Lab::DialMarks Marks() const override { return RodMarks(M, true); }
    void ShowSystProperties() override;
    Lab::DrivenReadout Readout() const override { return Square::Readout(M); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    bool MayLeaveFor(const char* target) override;
    void Load() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.ExcitationFrequency); }
    Lab::PlotScales FitScales() override;
    double NaturalPeriodColumns() const override;
    void DrawPlotsColumn() override;
    void RestartPlotsCurves() override;

private:
    Lab::Trace Rod, SteadyAngle, SteadyVelocity, NaturalAngle, NaturalVelocity;
};

} // namespace Square
