// The harmonic analysis of a sampled cycle: exact on trigonometric sums of either parity (with and without the
// mean), the square wave's own series, the ends of the cycle weighted by one half, and its speed at the sizes the
// views analyse.
#include "Common/Core/Harmonics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

std::vector<double> Sampled(int n, auto f) {
    std::vector<double> s(n + 1);
    for (int j = 0; j <= n; ++j) s[j] = f(2 * Pi * j / n);
    return s;
}

TEST(Harmonics, ATrigonometricSumComesBackExactlyWithItsMeanAndParity) {
    struct Case {
        Core::Parity Parity;
        Core::WithMean Mean;
        double ExpectedMean;
    };
    const auto f = [](double x) { return 0.3 + 1.5 * std::cos(x) - 0.7 * std::sin(3 * x) + 0.2 * std::cos(4 * x); };
    for (const Case c :
         {Case{Core::Parity::Odd, Core::WithMean::No, 0}, Case{Core::Parity::Even, Core::WithMean::Yes, 0.3}}) {
        const auto numbers = Core::HarmonicNumbers(c.Parity, 5);
        const Core::Spectrum s = Core::AnalyseCycle(Sampled(2080, f), numbers, c.Mean);
        EXPECT_NEAR(s.Mean, c.ExpectedMean, 1e-12);
        ASSERT_EQ(s.Terms.size(), 5u);
        for (const Core::Harmonic& h : s.Terms) {
            const double cos = h.Number == 1 ? 1.5 : h.Number == 4 ? 0.2 : 0;
            const double sin = h.Number == 3 ? -0.7 : 0;
            EXPECT_NEAR(h.Cos, cos, 1e-12) << h.Number;
            EXPECT_NEAR(h.Sin, sin, 1e-12) << h.Number;
        }
    }
    EXPECT_EQ(Core::HarmonicNumbers(Core::Parity::Odd, 3), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Core::HarmonicNumbers(Core::Parity::Even, 3), (std::vector<int>{2, 4, 6}));
}

TEST(Harmonics, ASampledSquareWaveHasTheSeriesOfTheSquareWave) {
    const int n = 10400;
    // +2 over the first half, -2 over the second; the samples on the jumps are the mean of both sides.
    const auto wave = Sampled(n, [](double x) {
        const double r = std::remainder(x, 2 * Pi);
        return std::fabs(std::fabs(r) - Pi) < 1e-9 || std::fabs(r) < 1e-9 ? 0.0 : r > 0 ? 2.0 : -2.0;
    });
    const Core::Spectrum direct =
        Core::AnalyseCycle(wave, Core::HarmonicNumbers(Core::Parity::Odd, 11), Core::WithMean::No);
    const Core::Spectrum series = Core::SquareWaveSeries(2, 11);
    ASSERT_EQ(series.Terms.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(series.Terms[i].Number, 2 * i + 1);
        EXPECT_NEAR(series.Terms[i].Sin, 8 / (Pi * (2 * i + 1)), 1e-15);
        EXPECT_NEAR(direct.Terms[i].Sin, series.Terms[i].Sin, 1e-5) << i;
        EXPECT_NEAR(direct.Terms[i].Cos, 0, 1e-12) << i;
    }
    // Halfway along the first half the sum of all harmonics approaches the wave's +2.
    EXPECT_NEAR(Core::SquareWaveSeries(2, 2000).PartialSum(5000, Pi / 2), 2, 1e-3);
    EXPECT_NEAR(series.PartialSum(0, Pi / 2), 8 / Pi, 1e-15); // the first term alone
}

TEST(Harmonics, TheEndsOfTheCycleCountHalf) {
    // A constant 1 has no harmonics and mean 1; counting both ends fully would give every cosine 2/N and a mean of
    // (N + 1)/N.
    const std::vector<double> one(1041, 1.0);
    const Core::Spectrum s = Core::AnalyseCycle(one, Core::HarmonicNumbers(Core::Parity::Odd, 16), Core::WithMean::Yes);
    EXPECT_DOUBLE_EQ(s.Mean, 1);
    for (const Core::Harmonic& h : s.Terms) EXPECT_NEAR(h.Cos, 0, 1e-13) << h.Number;
    EXPECT_TRUE(Core::AnalyseCycle(std::vector<double>{1.0}, std::vector<int>{1}, Core::WithMean::Yes).Terms.empty());
}

TEST(Harmonics, AnalysingTheViewsCyclesTakesWellUnderFiftyMilliseconds) {
    const auto f = [](double x) { return std::sin(x) + 0.1 * std::cos(7 * x); };
    const auto small = Sampled(2080, f), large = Sampled(10400, f);
    const auto start = std::chrono::steady_clock::now();
    for (Core::Parity p : {Core::Parity::Odd, Core::Parity::Even})
        for (int q = 0; q < 2; ++q) Core::AnalyseCycle(small, Core::HarmonicNumbers(p, 16), Core::WithMean::Yes);
    for (int q = 0; q < 2; ++q)
        Core::AnalyseCycle(large, Core::HarmonicNumbers(Core::Parity::Odd, 11), Core::WithMean::No);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("AnalysisMs", std::to_string(ms));
    EXPECT_LT(ms, 50);
}

} // namespace
