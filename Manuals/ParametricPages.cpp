// The parametric pendulums: the moment of inertia switched by a square wave, or modulated sinusoidally.
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Instability.h"
#include "Lintum/Instability.h"
#include "Lintum/LINTUMO1.h"
#include "Manuals/Contents.h"

namespace Manuals {

namespace {

const QColor Blue(20, 60, 160), Red(190, 40, 40), Green(30, 130, 60), Grey(120, 120, 120);
const QColor PaleBlue(190, 210, 245), PaleRed(245, 190, 190);

template <typename Model>
Model ParametricAt(double period, double depthPercent, std::optional<double> quality, double angleDeg = 20) {
    Model m;
    m.InitDefaults();
    m.ExcitationPeriodText = Core::ParameterText(period, "#0.0##");
    m.DepthText = Core::ParameterText(depthPercent, "##0.0#");
    m.FrictionOn = quality.has_value();
    if (quality) m.QualityText = Core::ParameterText(*quality, "##0.0#");
    m.InitAngleText = Core::ParameterText(angleDeg, "##0.0#");
    m.RecomputeModel();
    return m;
}

// A band of periods over the depth as one closed outline: the left edges upward, the right edges back down.
template <typename Edges>
QPolygonF Band(double fromPercent, double toPercent, Edges edges) {
    QPolygonF left, right;
    for (double p = fromPercent; p <= toPercent + 1e-9; p += 0.5) {
        const std::optional<std::pair<double, double>> e = edges(p);
        if (!e) continue;
        left << QPointF(e->first, p);
        right.prepend(QPointF(e->second, p));
    }
    return left + right;
}

// The amplitude ratio of the last to the first of `periods` whole periods, as the largest swing in each.
template <typename Model>
double GrowthPerPeriod(Model m, int periods) {
    const Run run = Record(m, periods, [](const Model& model) { return model.PastBreak(); });
    auto largest = [&](int period) {
        double a = 0;
        for (const Sample& s : run.Samples)
            if (s.Periods >= period && s.Periods < period + 1) a = std::max(a, std::fabs(s.Angle));
        return a;
    };
    const int last = int(run.Samples.back().Periods) - 1;
    return std::pow(largest(last) / largest(1), 1.0 / (last - 1));
}

QString Range(double left, double right) {
    return QString::number(left, 'f', 3) + " to " + QString::number(right, 'f', 3);
}

} // namespace

Content GorvelContent() {
    Content c;
    const Gorvel::Modulation mod(0.25);
    for (int n = 1; n <= 3; ++n) {
        const Gorvel::Interval free = Gorvel::FrictionlessInterval(mod, n);
        c.Numbers[QString("free%1").arg(n)] = Range(free.Left, free.Right);
        const std::optional<Gorvel::Interval> damped = Gorvel::FrictionInterval(mod, n, 15);
        c.Numbers[QString("damped%1").arg(n)] = damped ? Range(damped->Left, damped->Right) : QString("none");
        c.Set(QString("centre%1").arg(n), mod.Centre(n), 3);
        c.Set(QString("threshold%1").arg(n), Gorvel::ThresholdQ(mod, n, mod.Centre(n)), 1);
    }
    c.Set("k", mod.K, 4);
    c.Set("jumpin", (1 + 0.25) / (1 - 0.25), 3);
    const double x = Gorvel::HalfTrace(mod, 1, 0.5);
    const double growth = x + std::sqrt(x * x - 1);
    c.Set("halftrace", x, 4);
    c.Set("growth", growth, 3);
    c.Set("dampedgrowth", growth * std::exp(-Core::Pi * 0.5 * mod.MeanInverse / 15), 3);
    c.Set("measuredgrowth", GrowthPerPeriod(ParametricAt<Gorvel::Model>(0.5, 25, 15.0), 8), 3);
    const Gorvel::DepthScan scan = Gorvel::ScanDepths(15);
    c.Set("min1", scan.Min1, 1);
    c.Set("min2", scan.Min2, 1);
    c.Set("min3", scan.Min3, 1);

    std::vector<Region> regions;
    for (int n = 1; n <= 3; ++n) {
        regions.push_back({Band(1, 80,
                                [n](double p) -> std::optional<std::pair<double, double>> {
                                    const Gorvel::Interval i =
                                        Gorvel::FrictionlessInterval(Gorvel::Modulation(p / 100), n);
                                    return std::pair(i.Left, i.Right);
                                }),
                           PaleBlue, n == 1 ? "no friction" : ""});
        regions.push_back({Band(1, 80,
                                [n](double p) -> std::optional<std::pair<double, double>> {
                                    const auto i = Gorvel::FrictionInterval(Gorvel::Modulation(p / 100), n, 15);
                                    if (!i) return std::nullopt;
                                    return std::pair(i->Left, i->Right);
                                }),
                           PaleRed, n == 1 ? "Q = 15" : ""});
    }
    c.Figures["chart"] = {.X = {0.2, 2.0, 0.2, "modulation period T / T₀", 1},
                          .Y = {0, 80, 10, "depth of modulation m (%)", 0},
                          .ZeroLine = false,
                          .Regions = regions};

    Gorvel::Model inside = ParametricAt<Gorvel::Model>(0.5, 25, 15.0);
    Gorvel::Model outside = ParametricAt<Gorvel::Model>(0.7, 25, 15.0);
    const Run grows = Record(inside, 26, [](const Gorvel::Model& m) { return m.PastBreak(); });
    c.Set("breaktime", grows.Samples.back().Periods * 0.5, 1);
    c.Figures["growth"] = {
        .X = {0, 12, 2, "time t / T₀", 0},
        .Y = {-360, 360, 90, "deflection angle (degrees)", 0},
        .Curves = {{TimeCurve(Record(outside, 17.2), 0.7, Deg), Grey, "T = 0.7 T₀ (stable)", false, false},
                   {TimeCurve(grows, 0.5, Deg), Blue, "T = 0.5 T₀ (first interval)", false, false}}};
    return c;
}

Content LintumContent() {
    Content c;
    for (double q : {0.0, 15.0}) {
        const Lintum::ChartRow row = Lintum::ChartRowAt(25, q);
        const QString tag = q == 0 ? "free" : "damped";
        c.Numbers[tag + "1"] = row.Resonance1.Exists() ? Range(row.Resonance1.Left, row.Resonance1.Right) : "none";
        c.Numbers[tag + "2"] = row.Resonance2.Exists() ? Range(row.Resonance2.Left, row.Resonance2.Right) : "none";
    }
    const Gorvel::Interval jumping = Gorvel::FrictionlessInterval(Gorvel::Modulation(0.25), 1);
    c.Numbers["gorvel1"] = Range(jumping.Left, jumping.Right);
    const Lintum::ChartRow deep = Lintum::ChartRowAt(60, 15);
    c.Numbers["deep2"] = deep.Resonance2.Exists() ? Range(deep.Resonance2.Left, deep.Resonance2.Right) : "none";
    c.Set("min1", 100.0 / 15, 1);
    c.Set("min2", 100 * 2 / std::sqrt(15.0), 1);
    c.Set("measuredgrowth", GrowthPerPeriod(ParametricAt<Lintum::Model>(0.5, 25, 15.0), 8), 3);
    c.Set("theorygrowth", std::exp(Core::Pi * (0.25 / 2 - 1 / (2 * 15.0))), 3);

    auto zone = [](auto pick, double q) {
        return Band(0, 80, [pick, q](double p) -> std::optional<std::pair<double, double>> {
            const Lintum::Interval i = pick(Lintum::ChartRowAt(float(p), q));
            if (!i.Exists()) return std::nullopt;
            return std::pair(double(i.Left), double(i.Right));
        });
    };
    auto first = [](const Lintum::ChartRow& r) { return r.Resonance1; };
    auto second = [](const Lintum::ChartRow& r) { return r.Resonance2; };
    c.Figures["chart"] = {.X = {0.3, 1.3, 0.1, "modulation period T / T₀", 1},
                          .Y = {0, 80, 10, "depth of modulation m (%)", 0},
                          .ZeroLine = false,
                          .Regions = {{zone(first, 0), PaleBlue, "no friction"},
                                      {zone(second, 0), PaleBlue, ""},
                                      {zone(first, 15), PaleRed, "Q = 15"},
                                      {zone(second, 15), PaleRed, ""}}};

    Lintum::Model inside = ParametricAt<Lintum::Model>(0.5, 25, 15.0);
    Lintum::Model outside = ParametricAt<Lintum::Model>(0.62, 25, 15.0);
    const Run grows = Record(inside, 14, [](const Lintum::Model& m) { return m.PastBreak(); });
    c.Set("breaktime", grows.Samples.back().Periods * 0.5, 1);
    c.Figures["growth"] = {
        .X = {0, 7, 1, "time t / T₀", 0},
        .Y = {-360, 360, 90, "deflection angle (degrees)", 0},
        .Curves = {{TimeCurve(Record(outside, 11.3), 0.62, Deg), Grey, "T = 0.62 T₀ (outside the zone)", false, false},
                   {TimeCurve(grows, 0.5, Deg), Blue, "T = 0.5 T₀ (first zone)", false, false}}};
    return c;
}

} // namespace Manuals
