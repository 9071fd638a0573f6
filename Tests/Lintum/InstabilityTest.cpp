// The closed-form zones against the period map of the modulated pendulum, integrated here on its own with many
// small Runge-Kutta steps of the pair (angle, angular momentum).
#include "Lintum/Instability.h"

#include <gtest/gtest.h>

#include <regex>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

// A value that is no number, as a formatted text shows it.
bool ShowsNoNumber(const std::string& text) {
    return std::regex_search(text, std::regex("(^|[^A-Za-z])-?(inf|nan)([^A-Za-z]|$)", std::regex::icase));
}

using std::numbers::pi;
using State = std::array<double, 2>; // angle, angular momentum L = u^2 dphi/dtau

State Rate(const State& s, double tau, double m, double period, double quality) {
    const double u = 1 + m * std::sin(tau), velocity = s[1] / (u * u);
    return {velocity, -period * period * s[0] - (quality > 0 ? period / quality : 0) * velocity};
}

State OnePeriod(State s, double m, double period, double quality) {
    constexpr int Steps = 4000;
    const double h = 2 * pi / Steps;
    for (int i = 0; i < Steps; ++i) {
        const double tau = i * h;
        const auto add = [](const State& a, const State& b, double f) {
            return State{a[0] + f * b[0], a[1] + f * b[1]};
        };
        const State k1 = Rate(s, tau, m, period, quality);
        const State k2 = Rate(add(s, k1, h / 2), tau + h / 2, m, period, quality);
        const State k3 = Rate(add(s, k2, h / 2), tau + h / 2, m, period, quality);
        const State k4 = Rate(add(s, k3, h), tau + h, m, period, quality);
        for (int j = 0; j < 2; ++j) s[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
    }
    return s;
}

// Largest multiplier of the period map (u = 1 at the period start, so L is the velocity there).
double Growth(double m, double period, double quality) {
    const State a = OnePeriod({1, 0}, m, period, quality), b = OnePeriod({0, 1}, m, period, quality);
    const double half = (a[0] + b[1]) / 2, det = a[0] * b[1] - b[0] * a[1];
    const std::complex<double> root = std::sqrt(std::complex<double>(half * half - det));
    return std::max(std::abs(half + root), std::abs(half - root));
}

// Boundary of a frictionless zone, from a period inside to one outside.
double Boundary(double m, double inside, double outside) {
    for (int i = 0; i < 40; ++i) {
        const double mid = (inside + outside) / 2;
        (Growth(m, mid, 0) > 1 + 1e-9 ? inside : outside) = mid;
    }
    return (inside + outside) / 2;
}

TEST(LintumInstability, ZonesAgreeWithThePeriodMapToTheirOrder) {
    for (float depth : {5.0f, 10.0f, 20.0f}) {
        const double m = depth / 100;
        const Lintum::ChartRow row = Lintum::ChartRowAt(depth, 0);
        // Second order in m: the error of a boundary is of the order m^3.
        const double tolerance = 0.6 * m * m * m + 1e-5;
        EXPECT_NEAR(row.Resonance1.Left, Boundary(m, 0.5, 0.4), tolerance) << depth;
        EXPECT_NEAR(row.Resonance1.Right, Boundary(m, 0.5, 0.6), tolerance) << depth;
        EXPECT_NEAR(row.Resonance2.Left, Boundary(m, row.Centre2, 0.9), tolerance) << depth;
        EXPECT_NEAR(row.Resonance2.Right, Boundary(m, row.Centre2, 1.1), tolerance) << depth;
    }
}

TEST(LintumInstability, FrictionZonesAreWhereTheSwingsGrow) {
    const double m = 0.2, quality = 30;
    const Lintum::ChartRow row = Lintum::ChartRowAt(20, quality);
    ASSERT_TRUE(row.Resonance1.Exists());
    EXPECT_GT(Growth(m, (row.Resonance1.Left + row.Resonance1.Right) / 2, quality), 1);
    EXPECT_LT(Growth(m, row.Resonance1.Left - 0.01, quality), 1);
    EXPECT_LT(Growth(m, row.Resonance1.Right + 0.01, quality), 1);
    // The thresholds 1/m and 4/m^2: Q = 55 excites n = 1 from m = 1.8 %, n = 2 only from 27 %.
    EXPECT_FALSE(Lintum::ChartRowAt(1.8f, 55).Resonance1.Exists());
    EXPECT_TRUE(Lintum::ChartRowAt(1.9f, 55).Resonance1.Exists());
    EXPECT_FALSE(Lintum::ChartRowAt(26.9f, 55).Resonance2.Exists());
    EXPECT_TRUE(Lintum::ChartRowAt(27.1f, 55).Resonance2.Exists());
    EXPECT_FALSE(Lintum::ChartRowAt(30, 5).Resonance2.Exists());
    // At m = 0 the zones are the points T = 1/2 and T = 1.
    const Lintum::ChartRow none = Lintum::ChartRowAt(0, 0);
    EXPECT_EQ(none.Resonance1.Left, 0.5f);
    EXPECT_EQ(none.Resonance2.Right, 1.0f);
}

const Lintum::PanelInput Defaults{
    .DepthText = " 25.0", .PeriodText = " 0.5", .QualityText = " 15.0", .AngleText = " 20.0", .VelocityText = " 0.0"};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(LintumInstability, PanelTextsAtTheDefaults) {
    const Lintum::PanelTexts texts = Lintum::RefreshExcitationInfo(Defaults);
    EXPECT_TRUE(texts.Info1.starts_with("Warning:  the information displayed below is appoximate.  It is reliable"));
    EXPECT_TRUE(Has(texts.Info1, "Conditions of excitation at  m =  25.0% :\n"
                                 "Resonance  n = 1:     0.428   <  T  <   0.545\n"
                                 "Exact res. at T = 0.4794 To,   Qmin =   4.0\n"
                                 "Resonance  n = 2:     0.967   <  T  <   0.982\n"
                                 "Exact res. at T = 0.9746 To,   Qmin =   64\n"
                                 "\nAt m =  25.0% and T =  0.5 To parametric resonance occurs at  Q > 4.0"))
        << texts.Info1;
    EXPECT_TRUE(Has(texts.Info2, "m > 6.67%   (at  T = 0.499 To )\n\n")) << texts.Info2;
    EXPECT_TRUE(Has(texts.Info2, "   and   T = 0.500  resonance  n = 1  exists  if   m > 6.67% \n")) << texts.Info2;
    EXPECT_TRUE(Has(texts.Info2, "0.430  <  T  <  0.543    (Qmin = 4.0)\n")) << texts.Info2;
    EXPECT_FALSE(Has(texts.Info2, "impossible"));
    EXPECT_EQ(texts.Info3, "");

    Lintum::PanelInput between = Defaults;
    between.PeriodText = " 0.8";
    const auto outside = Lintum::RefreshExcitationInfo(between);
    EXPECT_TRUE(outside.Info1.ends_with(" To resonances n = 1, 2 are impossible.")) << outside.Info1;
    EXPECT_TRUE(Has(outside.Info2, "parametric excitation is impossible."));

    Lintum::PanelInput free = Defaults;
    free.FrictionOn = false;
    EXPECT_TRUE(Lintum::RefreshExcitationInfo(free).Info2.starts_with("\nAt   m =  25.0%  without friction"));

    Lintum::PanelInput zero = Defaults;
    zero.DepthText = " 0.0";
    EXPECT_EQ(Lintum::RefreshExcitationInfo(zero).Info1FontSize, 10);
}

TEST(LintumInstability, InsideTheSecondZoneExcitationIsNotCalledImpossible) {
    // T 0.969, m 30 %, Q 200: the swings gain several per cent a period.
    EXPECT_GT(Growth(0.3, 0.969, 200), 1.03);
    Lintum::PanelInput input = Defaults;
    input.DepthText = " 30.0";
    input.PeriodText = " 0.969";
    input.QualityText = " 200.0";
    const auto texts = Lintum::RefreshExcitationInfo(input);
    EXPECT_FALSE(Has(texts.Info2, "impossible")) << texts.Info2;
    EXPECT_TRUE(Has(texts.Info3, "To observe the resonant growth of oscillations")) << texts.Info3;
}

TEST(LintumInstability, StrongFrictionAndDegenerateDepthsGiveNoNonNumbers) {
    for (const char* quality : {" 0.2", " 1.0", " 300.0"})
        for (const char* depth : {" 0.005", " 12.0", " 12.01", " 75.0", " 80.0"})
            for (const char* period : {" 0.1", " 0.5", " 0.75", " 1.0", " 10.0"}) {
                Lintum::PanelInput input = Defaults;
                input.QualityText = quality;
                input.DepthText = depth;
                input.PeriodText = period;
                input.VelocityText = " 1.0";
                const auto texts = Lintum::RefreshExcitationInfo(input);
                for (const std::string* text : {&texts.Info1, &texts.Info2, &texts.Info3})
                    EXPECT_FALSE(ShowsNoNumber(*text)) << quality << depth << period << "\n" << *text;
            }
}

} // namespace
