#include "Common/Lab/Spectr/CycleSeries.h"

#include <algorithm>
#include <cmath>

namespace Lab {

double LargestOf(std::span<const double> samples) {
    double largest = 0;
    for (const double x : samples) largest = std::max(largest, std::fabs(x));
    return largest;
}

SpectrSeries SeriesOfCycle(const SampledCycle& cycle, double upperHalf, double lowerHalf) {
    const auto numbers = Core::HarmonicNumbers(cycle.Parity, cycle.Count);
    SpectrSeries s{.Upper =
                       Core::AnalyseCycle(cycle.Upper, numbers, cycle.Mean ? Core::WithMean::Yes : Core::WithMean::No),
                   .Lower = Core::AnalyseCycle(cycle.Lower, numbers, Core::WithMean::No)};
    const auto extent = [&cycle](std::span<const double> samples, const Core::Spectrum& spectrum, double floor) {
        double e = std::max(LargestOf(samples), floor);
        for (int i = 0; i < cycle.ScaleHarmonics && i < int(spectrum.Terms.size()); ++i)
            e = std::max(e, spectrum.Terms[i].Amplitude());
        return e;
    };
    s.UpperScale = upperHalf / extent(cycle.Upper, s.Upper, cycle.UpperFloor);
    s.LowerScale = lowerHalf / extent(cycle.Lower, s.Lower, cycle.LowerFloor);
    return s;
}

} // namespace Lab
