// The plots of the driven oscillator's angle and angular velocity against time in drive periods, with the rod's
// deflection traced on both charts (on the velocity chart it stands for the driving torque), dotted lines at every
// natural period, and on request the motion split into its steady and natural parts. It comes back where it was left,
// can be widened to the screen's width, and stops with a warning when the rotor turns past the break limit.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Driven/ScaleClaims.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Force/Syst.h"

#include <cstdint>

namespace Force {

const Lab::PlotsSpec& PlotsSpec();

// The automatic or custom scales of the charts and the phase plane for `periods` drive periods from the checkpoint:
// the look-ahead's maxima, the break limit, the steady amplitude, and with the decomposition the largest part.
// What the two views do differently is data: the patterns of a custom velocity maximum below 10 and of the velocity
// of a swing under the 0.01-degree floor, and which curves may claim the charts with the decomposition on, when the
// steady amplitude passes the break limit, at the start and after it.
struct ScaleRules {
    const char* CustomVelocity = "0.0";
    const char* FloorVelocity = "0.0";
    Lab::ScaleClaims AtBreak, AtStart, AfterStart;
};

namespace ScaleClaimLists {
using Lab::Chart;
using Lab::Curve;
using Lab::Curves;
inline constexpr Lab::ScaleClaim PlotsAtBreak[] = {
    {.By = Curve::Natural, .Sets = Chart::Both},
    {.By = Curve::Steady, .Over = Curves(Curve::Natural), .Sets = Chart::Both}};
// The look-ahead's maximum is labelled without bands at the start, unless a part outgrows it.
inline constexpr Lab::ScaleClaim PlotsAtStart[] = {
    {.By = Curve::Run},
    {.By = Curve::Run, .On = Chart::Velocity},
    {.By = Curve::Steady, .Over = Curves(Curve::Run)},
    {.By = Curve::Steady, .Over = Curves(Curve::Run), .On = Chart::Velocity},
    {.By = Curve::Natural, .Over = Curves(Curve::Run, Curve::Steady)},
    {.By = Curve::Natural, .Over = Curves(Curve::Run, Curve::Steady), .On = Chart::Velocity}};
inline constexpr Lab::ScaleClaim SteadyOverRun[] = {
    {.By = Curve::Steady, .Over = Curves(Curve::Run), .Sets = Chart::Both}};
inline constexpr Lab::ScaleClaim PhaseAtBreak[] = {{.By = Curve::Steady, .Sets = Chart::Both}};
// The largest of the three curves on each chart, then the steady part on both wherever its angle outgrows the
// look-ahead's.
inline constexpr Lab::ScaleClaim PhaseAtStart[] = {
    {.By = Curve::Steady, .Over = Curves(Curve::Run, Curve::Natural)},
    {.By = Curve::Steady, .Over = Curves(Curve::Run, Curve::Natural), .On = Chart::Velocity},
    {.By = Curve::Natural, .Over = Curves(Curve::Run, Curve::Steady)},
    {.By = Curve::Natural, .Over = Curves(Curve::Run, Curve::Steady), .On = Chart::Velocity},
    {.By = Curve::Steady, .Over = Curves(Curve::Run), .Sets = Chart::Both}};
} // namespace ScaleClaimLists

inline constexpr ScaleRules PlotsScaleRules{.AtBreak = ScaleClaimLists::PlotsAtBreak,
                                            .AtStart = ScaleClaimLists::PlotsAtStart,
                                            .AfterStart = ScaleClaimLists::SteadyOverRun};
inline constexpr ScaleRules PhaseScaleRules{.CustomVelocity = "#.0",
                                            .FloorVelocity = ".0##",
                                            .AtBreak = ScaleClaimLists::PhaseAtBreak,
                                            .AtStart = ScaleClaimLists::PhaseAtStart,
                                            .AfterStart = ScaleClaimLists::SteadyOverRun};

// The scales' inputs (the look-ahead's maxima raised to the floor) from the session and the model, whose look-ahead
// the control runs.
using ScaleInputs = Lab::DrivenScaleInputs;
ScaleInputs ScaleInputsOf(Control& control, int periods);
Lab::PlotScales DrivenScales(const ScaleInputs& in, const ScaleRules& rules = PlotsScaleRules);
Lab::PlotScales DrivenScales(Control& control, int periods, const ScaleRules& rules = PlotsScaleRules);

class Plots : private Lab::HeldPhysics<Physics>, public Lab::PlotsView {
public:
    Plots(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 12;
    // The time scale when the window is made, and after a change of the model: from the drive frequency.
    static int TimeScaleAtLoad(double excitationFrequency);
    static int TimeScaleFor(double excitationFrequency);

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    void ShowCounters() override { Panel.ShowCounters(); }
    std::string TurningText(double degrees) const override { return Lab::TurningAngleText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    Core::BoxText BrokenWarning() const override;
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

} // namespace Force
