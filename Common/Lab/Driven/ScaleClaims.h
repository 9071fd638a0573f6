// Which curve a driven oscillator's chart is scaled to when the motion is shown split into its steady and natural
// parts. The look-ahead's whole motion sets the scales first; then each view's list of claims, read in order, lets a
// part (or the look-ahead's maximum labelled otherwise) take a chart when it outgrows the curves the claim names.
#pragma once

#include "Common/Lab/Plots/AxisScale.h"

#include <span>

namespace Lab {

// The curves a driven chart may have to hold.
enum class Curve : unsigned char { Run = 1, Steady = 2, Natural = 4 };
enum class Chart : unsigned char { Angle = 1, Velocity = 2, Both = 3 };

// A set of curves: Curves(Curve::Run, Curve::Natural).
template <class... C>
constexpr unsigned Curves(C... curves) {
    return (0u | ... | unsigned(curves));
}

// `By` takes the scales of `Sets` when its maximum on chart `On` exceeds there those of every curve in `Over` (a
// claim over no curve always holds). `Sets` is `On` unless it says otherwise.
struct ScaleClaim {
    Curve By;
    unsigned Over = 0;
    Chart On = Chart::Angle;
    Chart Sets = On;
};
using ScaleClaims = std::span<const ScaleClaim>;

// A curve's largest angle and velocity, and the scales that hold it.
struct CurveFit {
    double Angle = 0, Velocity = 0;
    PlotScales Scales;
};

struct DrivenCurves {
    CurveFit Run, Steady, Natural;
    const CurveFit& operator[](Curve c) const;
};

// `scales` with every claim that holds applied in turn.
PlotScales ApplyClaims(PlotScales scales, ScaleClaims claims, const DrivenCurves& curves);

} // namespace Lab
