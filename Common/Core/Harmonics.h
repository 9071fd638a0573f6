#pragma once

// Harmonic analysis of a periodic motion: the Fourier coefficients of one sampled cycle, the partial sums of its
// harmonics, and the square wave's own series. Plain numerics; a model that knows its spectrum in closed form builds
// a Spectrum itself, and the views draw either kind the same way.
//
// A cycle is sampled at N + 1 equally spaced instants 0 .. N, sample N one whole cycle after sample 0. Harmonic
// number n has the phase 2 pi n j / N at sample j. The sums are the trapezoidal rule over the cycle: the two end
// samples are weighted by one half, so for a periodic motion (sample N = sample 0) every sample counts once and the
// coefficients are exact for every harmonic below N / 2.
//
//     const auto numbers = Core::HarmonicNumbers(Core::Parity::Odd, 11); // 1, 3, ..., 21
//     Core::Spectrum s = Core::AnalyseCycle(angles, numbers, Core::WithMean::No);
//     double y = s.PartialSum(3, phase);  // harmonics 1, 3, 5, 7 at the drive phase
//     double a = s.Terms[0].Amplitude();  // of the first harmonic

#include <span>
#include <vector>

namespace Core {

// One harmonic: Cos cos(n x) + Sin sin(n x) at the phase x of the fundamental (2 pi a cycle).
struct Harmonic {
    int Number = 1;
    double Cos = 0;
    double Sin = 0;

    double Amplitude() const;
    double At(double phase) const;
};

struct Spectrum {
    double Mean = 0;
    std::vector<Harmonic> Terms;

    // The mean and the terms 0 .. last (all of them when last lies beyond).
    double PartialSum(int last, double phase) const;
};

enum class Parity { Odd, Even };
enum class WithMean { No, Yes };

// The first `count` harmonic numbers of one parity: 1, 3, 5, ... or 2, 4, 6, ...
std::vector<int> HarmonicNumbers(Parity parity, int count);

// The coefficients of the given harmonics of a sampled cycle (at least two samples), the ends weighted by one half;
// the mean only when asked for (else 0).
Spectrum AnalyseCycle(std::span<const double> samples, std::span<const int> numbers, WithMean mean);

// The square wave +a over the first half of the cycle and -a over the second: (4 a / pi) sin(n x) / n, n odd.
Spectrum SquareWaveSeries(double amplitude, int count);

} // namespace Core
