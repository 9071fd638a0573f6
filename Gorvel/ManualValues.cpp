// The numbers and figures that the manual of the pendulum whose inertia is switched by a square wave quotes, from its
// model and its intervals of instability.
#include "Common/Core/ManualRecord.h"
#include "Common/Core/ParametricManual.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Instability.h"
#include "Gorvel/Session.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace Gorvel {

namespace {

using namespace Core::ManualColors;
using Core::RecordedRun;
using Core::RecordRun;

constexpr double DefaultDepth = 0.25;

void RecordManual(Core::ManualRecord& c) {
    const Modulation mod(DefaultDepth);
    for (int n = 1; n <= 3; ++n) {
        const std::string tag = std::to_string(n);
        const Interval free = FrictionlessInterval(mod, n);
        c.Numbers["free" + tag] = Core::IntervalText(free.Left, free.Right);
        const std::optional<Interval> damped = FrictionInterval(mod, n, 15);
        c.Numbers["damped" + tag] = damped ? Core::IntervalText(damped->Left, damped->Right) : "none";
        c.Set("centre" + tag, mod.Centre(n), 3);
        c.Set("threshold" + tag, ThresholdQ(mod, n, mod.Centre(n)), 1);
    }
    c.Set("k", mod.K, 4);
    c.Set("jumpin", (1 + DefaultDepth) / (1 - DefaultDepth), 3);
    const double x = HalfTrace(mod, 1, 0.5);
    const double growth = x + std::sqrt(x * x - 1);
    c.Set("halftrace", x, 4);
    c.Set("growth", growth, 3);
    c.Set("dampedgrowth", growth * std::exp(-Core::Pi * 0.5 * mod.MeanInverse / 15), 3);
    c.Set("measuredgrowth", Core::GrowthPerPeriod(Core::ParametricModelAt<Model, Session>(0.5, 25, 15.0), 8), 3);
    const DepthScan scan = ScanDepths(15);
    c.Set("min1", scan.Min1, 1);
    c.Set("min2", scan.Min2, 1);
    c.Set("min3", scan.Min3, 1);

    std::vector<Core::ChartRegion> regions;
    for (int n = 1; n <= 3; ++n) {
        regions.push_back({Core::IntervalBand(1, 80,
                                              [n](double p) -> std::optional<std::pair<double, double>> {
                                                  const Interval i = FrictionlessInterval(Modulation(p / 100), n);
                                                  return std::pair(i.Left, i.Right);
                                              }),
                           PaleBlue, n == 1 ? "no friction" : ""});
        regions.push_back({Core::IntervalBand(1, 80,
                                              [n](double p) -> std::optional<std::pair<double, double>> {
                                                  const auto i = FrictionInterval(Modulation(p / 100), n, 15);
                                                  if (!i) return std::nullopt;
                                                  return std::pair(i->Left, i->Right);
                                              }),
                           PaleRed, n == 1 ? "Q = 15" : ""});
    }
    c.Figures["chart"] = {.X = {0.2, 2.0, 0.2, "modulation period T / T₀", 1},
                          .Y = {0, 80, 10, "depth of modulation m (%)", 0},
                          .ZeroLine = false,
                          .Regions = regions};

    Model inside = Core::ParametricModelAt<Model, Session>(0.5, 25, 15.0);
    Model outside = Core::ParametricModelAt<Model, Session>(0.7, 25, 15.0);
    const RecordedRun grows = RecordRun(inside, 26, [](const Model& m) { return m.PastBreakOnFrame(); });
    c.Set("breaktime", grows.Samples.back().Periods * 0.5, 1);
    c.Figures["growth"] = {
        .X = {0, 12, 2, "time t / T₀", 0},
        .Y = {-360, 360, 90, "deflection angle (degrees)", 0},
        .Curves = {
            {TimeCurve(RecordRun(outside, 17.2), 0.7, Core::DegreesOf), Grey, "T = 0.7 T₀ (stable)", false, false},
            {TimeCurve(grows, 0.5, Core::DegreesOf), Blue, "T = 0.5 T₀ (first interval)", false, false}}};
}

// What the manual of the sinusoidally modulated pendulum quotes of this one to compare: the first interval of
// instability without friction at the default depth (gorvel1).
void RecordComparison(Core::ManualRecord& c) {
    const Interval jumping = FrictionlessInterval(Modulation(DefaultDepth), 1);
    c.Numbers["gorvel1"] = Core::IntervalText(jumping.Left, jumping.Right);
}

// The manual of this simulator takes its numbers and figures from here, the modulated pendulum's its comparison.
[[maybe_unused]] const bool Added = Core::AddManualRecorder("Gorvel_Manual", RecordManual);
[[maybe_unused]] const bool AddedComparison = Core::AddManualRecorder("Lintumo_Manual", RecordComparison);

} // namespace

} // namespace Gorvel
