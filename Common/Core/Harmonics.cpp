#include "Common/Core/Harmonics.h"

#include <cmath>
#include <numbers>

namespace Core {

double Harmonic::Amplitude() const {
    return std::hypot(Cos, Sin);
}

double Harmonic::At(double phase) const {
    return Cos * std::cos(Number * phase) + Sin * std::sin(Number * phase);
}

double Spectrum::PartialSum(int last, double phase) const {
    double sum = Mean;
    for (int i = 0; i < int(Terms.size()) && i <= last; ++i) sum += Terms[i].At(phase);
    return sum;
}

std::vector<int> HarmonicNumbers(Parity parity, int count) {
    std::vector<int> numbers;
    numbers.reserve(count);
    for (int p = 1; p <= count; ++p) numbers.push_back(parity == Parity::Odd ? 2 * p - 1 : 2 * p);
    return numbers;
}

Spectrum AnalyseCycle(std::span<const double> samples, std::span<const int> numbers, WithMean mean) {
    Spectrum s;
    const int n = int(samples.size()) - 1;
    if (n < 1) return s;
    auto weight = [n](int j) { return j == 0 || j == n ? 0.5 : 1.0; };
    if (mean == WithMean::Yes) {
        double sum = 0;
        for (int j = 0; j <= n; ++j) sum += weight(j) * samples[j];
        s.Mean = sum / n;
    }
    s.Terms.reserve(numbers.size());
    const double step = 2 * std::numbers::pi / n;
    for (const int number : numbers) {
        // The phase advances by a rotation, so the sum needs two trigonometric calls per harmonic, not per sample.
        const double c1 = std::cos(number * step), s1 = std::sin(number * step);
        double c = 1, si = 0, a = 0, b = 0;
        for (int j = 0; j <= n; ++j) {
            if (j % 64 == 0) { // a fresh phase now and then keeps the rotation from drifting
                c = std::cos(number * step * j);
                si = std::sin(number * step * j);
            }
            a += weight(j) * samples[j] * c;
            b += weight(j) * samples[j] * si;
            const double next = c * c1 - si * s1;
            si = si * c1 + c * s1;
            c = next;
        }
        s.Terms.push_back({.Number = number, .Cos = 2 * a / n, .Sin = 2 * b / n});
    }
    return s;
}

Spectrum SquareWaveSeries(double amplitude, int count) {
    Spectrum s;
    for (const int n : HarmonicNumbers(Parity::Odd, count))
        s.Terms.push_back({.Number = n, .Sin = 4 * amplitude / (std::numbers::pi * n)});
    return s;
}

} // namespace Core
