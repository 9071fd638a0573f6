// The numbers and figures that the manual of the rigid pendulum quotes, from its model and period table.
#include "Common/Core/ManualRecord.h"
#include "Common/Core/ManualRun.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PeriodTable.h"
#include "Pendulum/Session.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace Pendulum {

namespace {

using namespace Core::ManualColors;
using Core::RecordedRun;
using Core::RecordRun;
using Core::RunSample;

Model ModelAt(double angleDeg, double velocity, std::optional<double> quality) {
    Session s;
    s.InitDefaults();
    s.FrictionOn = quality.has_value();
    if (quality) s.QualityText = Core::ParameterText(*quality, "#0.0#");
    s.InitAngleText = Core::ParameterText(angleDeg, "#0.0");
    s.InitVelocityText = Core::ParameterText(velocity, "#0.0#");
    Model m;
    m.InitDefaults(s);
    return m;
}

// T/T0 against E/Em from the far end `from` up to the separatrix E = Em, with the points crowding towards it, where
// the period grows without bound.
Core::ChartLine EnergyCurve(double from) {
    Core::ChartLine points;
    for (int i = 0; i < 400; ++i) {
        const double e = 1 + (from - 1) * std::pow(1 - i / 400.0, 3);
        points.push_back({e, PeriodOfEnergy(e)});
    }
    return points;
}

void RecordManual(Core::ManualRecord& c) {
    // The period of oscillation against the amplitude, from the energy: sin^2(A/2) = E/Em.
    for (int amplitude : {10, 30, 60, 90, 120, 150, 170, 179}) {
        const double s = std::sin(amplitude * Core::RadPerDeg / 2);
        c.Set("period" + std::to_string(amplitude), PeriodOfEnergy(s * s), 3);
    }
    for (const auto& [e, name] : {std::pair{1.1, "rev11"}, {1.5, "rev15"}, {2.0, "rev2"}, {4.0, "rev4"}})
        c.Set(name, PeriodOfEnergy(e), 3);

    // An oscillation of 150 degrees: the period measured between two passes through the lower position.
    Model wide = ModelAt(150, 0, std::nullopt);
    const RecordedRun swing = RecordRun(wide, 5);
    std::vector<double> crossings;
    for (size_t i = 1; i < swing.Samples.size(); ++i) {
        const RunSample &a = swing.Samples[i - 1], &b = swing.Samples[i];
        if (a.Angle > 0 && b.Angle <= 0)
            crossings.push_back(a.Periods + (b.Periods - a.Periods) * a.Angle / (a.Angle - b.Angle));
    }
    c.Set("measured150", (crossings.back() - crossings.front()) / double(crossings.size() - 1), 3);

    // The default start: from the lower position with the speed 2.5 and Q = 18.12.
    Model start = ModelAt(0, 2.5, 18.12);
    const RecordedRun damped = RecordRun(start, 12);
    c.Set("revolutions", double(start.Motion().RevolutionCount), 0);
    c.Set("energy0", Model::EnergyMeasure(0, 2.5), 2);

    c.Figures["period"] = {.X = {0, 3, 0.5, "energy E / Em (Em: potential energy at the top)", 1},
                           .Y = {0, 4, 0.5, "period T / T₀", 1},
                           .ZeroLine = false,
                           .Curves = {{EnergyCurve(0), Blue, "oscillations: (2/π) K(k)", false, false},
                                      {EnergyCurve(3), Red, "revolutions: one turn", false, false}}};

    auto angle = [](const RunSample& s) { return s.Angle * Core::DegPerRad; };
    auto velocity = [](const RunSample& s) { return s.Velocity; };
    std::vector<Core::ChartCurve> curves;
    for (double a : {30.0, 90.0, 150.0}) {
        Model m = ModelAt(a, 0, std::nullopt);
        curves.push_back(
            {PhaseCurve(RecordRun(m, 1.5), angle, velocity, 180), Blue, a == 30 ? "oscillations" : "", false, false});
    }
    for (double v : {2.3, -2.6}) {
        Model m = ModelAt(0, v, std::nullopt);
        curves.push_back(
            {PhaseCurve(RecordRun(m, 2), angle, velocity, 180), Red, v > 0 ? "revolutions" : "", false, false});
    }
    for (double side : {1.0, -1.0})
        curves.push_back(
            {Core::FunctionCurve(-180, 180, 200,
                                 [side](double a) { return side * 2 * std::cos(a * Core::RadPerDeg / 2); }),
             Grey, side > 0 ? "separatrix" : "", true, false});
    curves.push_back({PhaseCurve(damped, angle, velocity, 180), Green, "from 0°, v = 2.5, Q = 18.12", false, false});
    c.Figures["phase"] = {.X = {-180, 180, 45, "deflection angle (degrees)", 0},
                          .Y = {-3, 5, 1, "angular velocity (units of ω₀)", 0},
                          .Curves = curves};
}

// The manual of this simulator takes its numbers and figures from here.
[[maybe_unused]] const bool Added = Core::AddManualRecorder("Pend_Manual", RecordManual);

} // namespace

} // namespace Pendulum
