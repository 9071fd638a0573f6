// Which curve a driven oscillator's chart is scaled to when the motion is shown split into its steady and natural
// parts. The look-ahead's whole motion sets the scales first; then each view's list of claims, read in order, lets a
// part (or the look-ahead's maximum labelled otherwise) take a chart when it outgrows the curves the claim names.
#pragma once

#include "Common/Lab/Plots/AxisScale.h"

#include <cstdint>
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

// What a driven view's plot and phase scales are chosen from: the drive's frequency in natural units (a velocity in
// the drive's units times it), the steady amplitudes, the natural part and the initial state, the switches, the
// options' custom maxima, and the look-ahead's maxima over the periods shown (on the floor a scale keeps) with the
// angle in degrees as its label shows it and the break data of its run where the model keeps them. A simulator's
// ScaleInputsOf gathers them and runs the look-ahead where the automatic scales of a transient need it; a test sets
// a case's maxima on the value.
struct DrivenScaleInputs {
    double Frequency = 1;
    double Steady = 0, SteadyVelocity = 0;
    float NaturalAngle = 0, NaturalVelocity = 0;
    double InitAngle = 0, InitVelocity = 0;
    bool StartSteady = false, Decompose = false;
    std::int64_t PeriodCount = 0;
    bool AutoScale = true;
    float CustomAngle = 0, CustomVelocity = 0;
    float AheadAngle = 0, AheadVelocity = 0, AheadDeg = 0;
    float BreakAngle = 0, BreakAngleDeg = 0, BreakVelocity = 0;
};

// The inputs a model and its session give before any look-ahead; the model gives Values() (ExcitationFrequency,
// SteadyAmplitude, SteadyVelAmplitude, NaturalMaxAngle, NaturalMaxAngVelocity, InitAngle, InitAngVelocity,
// StartSteady, Decompose) and Motion(), the session its Options.
template <class Session, class Model>
DrivenScaleInputs DrivenScaleInputsOf(const Session& s, const Model& m) {
    const auto& v = m.Values();
    return {.Frequency = v.ExcitationFrequency,
            .Steady = v.SteadyAmplitude,
            .SteadyVelocity = v.SteadyVelAmplitude,
            .NaturalAngle = v.NaturalMaxAngle,
            .NaturalVelocity = v.NaturalMaxAngVelocity,
            .InitAngle = v.InitAngle,
            .InitVelocity = v.InitAngVelocity,
            .StartSteady = v.StartSteady,
            .Decompose = v.Decompose,
            .PeriodCount = m.Motion().PeriodCount,
            .AutoScale = s.Options.AutoScale,
            .CustomAngle = s.Options.CustomMaxAngle,
            .CustomVelocity = s.Options.CustomMaxAngVelocity};
}

} // namespace Lab
