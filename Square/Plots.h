// The plots of the square-wave-driven oscillator's angle and angular velocity against time in drive periods: the
// rod's square wave on the angle chart, dotted lines at every natural period, and on request the motion split into
// the steady motion (integrated beside it) and the natural part. It comes back where it was left, can be widened to
// the screen's width, and stops with a warning when the rotor turns past the break limit.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Driven/ScaleClaims.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Square/HLP.h"
#include "Square/Physics.h"
#include "Square/Syst.h"

#include <cstdint>

namespace Square {

const Lab::PlotsSpec& PlotsSpec();

// The automatic or custom scales of the charts and the phase plane for `periods` drive periods from the checkpoint.
// With the decomposition the largest of the parts sets them until `Settled` periods have passed, the steady part
// after. What the two views do differently is data.
struct ScaleRules {
    int Settled = 2;
    // The number whose size chooses the pattern of a custom velocity maximum: the maximum itself, or the maximum
    // times T0/T.
    enum class CustomBand {
        OfMaximum,
        OfMaximumTimesFrequency
    } CustomVelocityBand = CustomBand::OfMaximumTimesFrequency;
    const char* AngleBelowOneDegree = "0.0#";
    // A look-ahead whose angle stays below this is shown on the fixed scale of this angle (a rotor at rest always is).
    double FixedBelowDeg = 0;
    // With the decomposition, when the steady amplitude passes the break angle.
    Lab::ScaleClaims AtBreak;
};

namespace ScaleClaimLists {
using Lab::Chart;
using Lab::Curve;
using Lab::Curves;
inline constexpr Lab::ScaleClaim PlotsAtBreak[] = {
    {.By = Curve::Steady, .Over = Curves(Curve::Natural)},
    {.By = Curve::Steady, .Over = Curves(Curve::Natural), .On = Chart::Velocity},
    {.By = Curve::Natural, .Over = Curves(Curve::Steady)},
    {.By = Curve::Natural, .Over = Curves(Curve::Steady), .On = Chart::Velocity}};
inline constexpr Lab::ScaleClaim PhaseAtBreak[] = {{.By = Curve::Steady, .Sets = Chart::Both}};
} // namespace ScaleClaimLists

inline constexpr ScaleRules PlotsScaleRules{.AtBreak = ScaleClaimLists::PlotsAtBreak};
inline constexpr ScaleRules PhaseScaleRules{.Settled = 1,
                                            .CustomVelocityBand = ScaleRules::CustomBand::OfMaximum,
                                            .AngleBelowOneDegree = "0.0",
                                            .FixedBelowDeg = 0.1,
                                            .AtBreak = ScaleClaimLists::PhaseAtBreak};

// The scales' inputs (the look-ahead's maxima on the floor and its break data) from the session and the model, whose
// look-ahead the control runs.
using ScaleInputs = Lab::DrivenScaleInputs;
ScaleInputs ScaleInputsOf(Control& control, int periods);
Lab::PlotScales SquareScales(const ScaleInputs& in, const ScaleRules& rules);
Lab::PlotScales SquareScales(Control& control, int periods, const ScaleRules& rules);
// Whether the spectrum may be shown now; if not, the box that says why.
bool MayShowSpectrum(QWidget* parent, const Model& m);

class Plots : private Lab::HeldPhysics<Physics>, public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 11;
    // The time scale when the window is made and after a change of the model: from the drive's frequency T0/T.
    static int TimeScaleFor(double excitationFrequency);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    void ShowCounters() override { Panel.ShowCounters(); }
    std::string TurningText(double degrees) const override { return Lab::TurningAngleText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    Core::BoxText BrokenWarning() const override { return WarnBroken(); }
    bool MayLeaveFor(Lab::WindowId target) override;
    void Load() override;
    int ChooseTimeScale() const override { return TimeScaleFor(M.Values().ExcitationFrequency); }
    Lab::PlotScales FitScales() override;
    double NaturalPeriodColumns() const override;
    void DrawPlotsColumn() override;
    void RestartPlotsCurves() override;

private:
    const Session& S;
    const Model& M;
    Control& C;
    Lab::DrivenLabels Panel;
    Lab::Trace Rod, SteadyAngle, SteadyVelocity, NaturalAngle, NaturalVelocity;
};

} // namespace Square
