// The series a spectrum view shows for a cycle its model has integrated and sampled: the harmonics of two quantities
// (an angle and a velocity) by the trapezoidal rule of Core::AnalyseCycle, and their scales, which span the half
// heights of the charts by the larger of the quantity's largest sample and its largest leading harmonics, never by
// less than a floor (a cycle at rest has a scale too).
#pragma once

#include "Common/Lab/Spectr/SpectrView.h"

#include <span>

namespace Lab {

struct SampledCycle {
    std::span<const double> Upper, Lower; // samples 0 .. N over one cycle of the fundamental
    Core::Parity Parity = Core::Parity::Odd;
    int Count = 8;            // harmonics of that parity
    bool Mean = false;        // the upper quantity's mean level (the lower one has none)
    int ScaleHarmonics = 3;   // leading harmonics whose amplitude may widen a scale
    double UpperFloor = 1e-3; // least extent of each scale, in the quantity's units
    double LowerFloor = 1e-3;
};

// The half heights are in pixels; Cycles is left to the caller.
SpectrSeries SeriesOfCycle(const SampledCycle& cycle, double upperHalf, double lowerHalf);

// The largest magnitude of the samples.
double LargestOf(std::span<const double> samples);

} // namespace Lab
