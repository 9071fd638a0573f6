// The numbers and figures that the manual of the pendulum with sinusoidally modulated inertia quotes, from its model
// and its intervals of instability.
#include "Common/Core/ManualRecord.h"
#include "Common/Core/ParametricManual.h"
#include "Lintum/Instability.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace Lintum {

namespace {

using namespace Core::ManualColors;
using Core::RecordedRun;
using Core::RecordRun;

std::string ZoneText(const Interval& i) {
    return i.Exists() ? Core::IntervalText(i.Left, i.Right) : "none";
}

// The band of one resonance over the depth at this quality factor.
template <typename Pick>
Core::ChartLine Zone(Pick pick, double q) {
    return Core::IntervalBand(0, 80, [pick, q](double p) -> std::optional<std::pair<double, double>> {
        const Interval i = pick(ChartRowAt(float(p), q));
        if (!i.Exists()) return std::nullopt;
        return std::pair(double(i.Left), double(i.Right));
    });
}

void RecordManual(Core::ManualRecord& c) {
    for (const auto& [q, tag] : {std::pair{0.0, "free"}, {15.0, "damped"}}) {
        const ChartRow row = ChartRowAt(25, q);
        c.Numbers[std::string(tag) + "1"] = ZoneText(row.Resonance1);
        c.Numbers[std::string(tag) + "2"] = ZoneText(row.Resonance2);
    }
    c.Numbers["deep2"] = ZoneText(ChartRowAt(60, 15).Resonance2);
    c.Set("min1", 100.0 / 15, 1);
    c.Set("min2", 100 * 2 / std::sqrt(15.0), 1);
    c.Set("measuredgrowth", Core::GrowthPerPeriod(Core::ParametricModelAt<Model, Session>(0.5, 25, 15.0), 8), 3);
    c.Set("theorygrowth", std::exp(Core::Pi * (0.25 / 2 - 1 / (2 * 15.0))), 3);

    auto first = [](const ChartRow& r) { return r.Resonance1; };
    auto second = [](const ChartRow& r) { return r.Resonance2; };
    c.Figures["chart"] = {.X = {0.3, 1.3, 0.1, "modulation period T / T₀", 1},
                          .Y = {0, 80, 10, "depth of modulation m (%)", 0},
                          .ZeroLine = false,
                          .Regions = {{Zone(first, 0), PaleBlue, "no friction"},
                                      {Zone(second, 0), PaleBlue, ""},
                                      {Zone(first, 15), PaleRed, "Q = 15"},
                                      {Zone(second, 15), PaleRed, ""}}};

    Model inside = Core::ParametricModelAt<Model, Session>(0.5, 25, 15.0);
    Model outside = Core::ParametricModelAt<Model, Session>(0.62, 25, 15.0);
    const RecordedRun grows = RecordRun(inside, 14, [](const Model& m) { return m.PastBreakOnFrame(); });
    c.Set("breaktime", grows.Samples.back().Periods * 0.5, 1);
    c.Figures["growth"] = {
        .X = {0, 7, 1, "time t / T₀", 0},
        .Y = {-360, 360, 90, "deflection angle (degrees)", 0},
        .Curves = {{TimeCurve(RecordRun(outside, 11.3), 0.62, Core::DegreesOf), Grey, "T = 0.62 T₀ (outside the zone)",
                    false, false},
                   {TimeCurve(grows, 0.5, Core::DegreesOf), Blue, "T = 0.5 T₀ (first zone)", false, false}}};
}

// The manual of this simulator takes its numbers and figures from here.
[[maybe_unused]] const bool Added = Core::AddManualRecorder("Lintumo_Manual", RecordManual);

} // namespace

} // namespace Lintum
