// What the manuals of the parametric pair (the moment of inertia switched by a square wave, or modulated
// sinusoidally) compute alike: a model at a period and depth, the bands of instability over the depth, the measured
// growth per period and the texts of an interval.
#pragma once

#include "Common/Core/ManualRun.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Core {

// The session's defaults with the given texts, and the model at them.
template <typename Model, typename Session>
Model ParametricModelAt(double period, double depthPercent, std::optional<double> quality, double angleDeg = 20) {
    Session s;
    s.InitDefaults();
    s.ExcitationPeriodText = ParameterText(period, "#0.0##");
    s.DepthText = ParameterText(depthPercent, "##0.0#");
    s.FrictionOn = quality.has_value();
    if (quality) s.QualityText = ParameterText(*quality, "##0.0#");
    s.InitAngleText = ParameterText(angleDeg, "##0.0#");
    Model m;
    m.InitDefaults(s);
    return m;
}

// A band of periods over the depth as one closed outline: the left edges upward, the right edges back down. `edges`
// gives the interval at a depth in percent, or none where there is none.
template <typename Edges>
ChartLine IntervalBand(double fromPercent, double toPercent, Edges edges) {
    ChartLine left, right;
    for (double p = fromPercent; p <= toPercent + 1e-9; p += 0.5) {
        const std::optional<std::pair<double, double>> e = edges(p);
        if (!e) continue;
        left.push_back({e->first, p});
        right.push_back({e->second, p});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

// The amplitude ratio of the last to the first of `periods` whole periods, as the largest swing in each.
template <typename Model>
double GrowthPerPeriod(Model m, int periods) {
    const RecordedRun run = RecordRun(m, periods, [](const Model& model) { return model.PastBreakOnFrame(); });
    auto largest = [&](int period) {
        double a = 0;
        for (const RunSample& s : run.Samples)
            if (s.Periods >= period && s.Periods < period + 1) a = std::max(a, std::fabs(s.Angle));
        return a;
    };
    const int last = int(run.Samples.back().Periods) - 1;
    return std::pow(largest(last) / largest(1), 1.0 / (last - 1));
}

// An interval of modulation periods as the manuals print it.
inline std::string IntervalText(double left, double right) {
    return FixedText(left, 3) + " to " + FixedText(right, 3);
}

} // namespace Core
