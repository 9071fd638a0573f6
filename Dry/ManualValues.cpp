// The numbers and figures that the manual of the torsion pendulum with dry friction quotes, from its model.
#include "Common/Core/ManualRecord.h"
#include "Common/Core/ManualRun.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

#include <optional>
#include <string>
#include <utility>

namespace Dry {

namespace {

using namespace Core::ManualColors;
using Core::RecordedRun;
using Core::RecordRun;
using Core::RunSample;

Model ModelAt(double deadZoneDeg, double angleDeg, std::optional<double> quality) {
    Session s;
    s.InitDefaults();
    s.DeadZoneText = Core::ParameterText(deadZoneDeg, "00.0");
    s.InitAngleText = Core::ParameterText(angleDeg, "000.0");
    s.FrictionOn = quality.has_value();
    if (quality) s.QualityText = Core::ParameterText(*quality, "00.00");
    Model m;
    m.Apply(s);
    return m;
}

// The turning angles in degrees down to the angle of rest, where the rotor stays inside the dead zone, and the number
// of half swings between them.
std::pair<std::string, double> TurningAngles(const RecordedRun& run) {
    std::vector<double> angles = run.TurningAngles;
    if (angles.empty() || angles.back() != run.Samples.back().Angle) angles.push_back(run.Samples.back().Angle);
    std::string texts;
    for (double a : angles) texts += (texts.empty() ? "" : ", ") + Core::FixedText(a * Core::DegPerRad, 1);
    return {texts, double(angles.size() - 1)};
}

void RecordManual(Core::ManualRecord& c) {
    // The defaults: a dead zone of 15 degrees and a start at rest from 155 degrees.
    Model m = ModelAt(15, 155, std::nullopt);
    const RecordedRun run = RecordRun(m, 4);
    const auto [turns, halfSwings] = TurningAngles(run);
    c.Numbers["turns"] = turns;
    c.Set("halfswings", halfSwings, 0);
    c.Set("rest", Core::DegreesOf(run.Samples.back()), 1);
    int restAt = int(run.Samples.size()) - 1;
    while (restAt > 0 && run.Samples[restAt - 1].Angle == run.Samples.back().Angle) --restAt;
    c.Set("resttime", run.Samples[restAt].Periods, 2);

    Model viscous = ModelAt(15, 155, 5.0);
    const RecordedRun mixed = RecordRun(viscous, 4);
    c.Numbers["mixedturns"] = TurningAngles(mixed).first;

    Model small = ModelAt(5, 92, std::nullopt);
    const RecordedRun fine = RecordRun(small, 6);
    c.Numbers["smallturns"] = TurningAngles(fine).first;
    c.Set("smallswings", TurningAngles(fine).second, 0);
    c.Set("smallrest", Core::DegreesOf(fine.Samples.back()), 1);

    const Core::ChartCurve zonePlus{Core::FunctionCurve(0, 4, 2, [](double) { return 15.0; }), Grey, "dead zone ±15°",
                                    true, false};
    const Core::ChartCurve zoneMinus{Core::FunctionCurve(0, 4, 2, [](double) { return -15.0; }), Grey, "", true, false};
    c.Figures["decay"] = {
        .X = {0, 3, 0.5, "time t / T₀", 1},
        .Y = {-160, 160, 40, "deflection angle (degrees)", 0},
        .Curves = {zonePlus,
                   zoneMinus,
                   {Core::FunctionCurve(0, 2.5, 10, [](double t) { return 155 - 60 * t; }), Red, "155° − 4Δ t / T₀",
                    true, false},
                   {TimeCurve(run, 1, Core::DegreesOf), Blue, "dry friction only", false, false},
                   {TimeCurve(mixed, 1, Core::DegreesOf), Green, "dry friction and Q = 5", false, false}}};

    const double zone = 15 * Core::RadPerDeg;
    c.Figures["phase"] = {
        .X = {-2.8, 2.8, 0.4, "deflection angle (rad)", 1},
        .Y = {-2.4, 2.4, 0.8, "angular velocity (units of ω₀)", 1},
        .Regions = {{{{-zone, -2.4}, {zone, -2.4}, {zone, 2.4}, {-zone, 2.4}}, {255, 225, 170}, "dead zone"}},
        .Curves = {{PhaseCurve(
                        run, [](const RunSample& s) { return s.Angle; }, [](const RunSample& s) { return s.Velocity; }),
                    Blue, "from 155° at rest", false, false}}};
}

// The manual of this simulator takes its numbers and figures from here.
[[maybe_unused]] const bool Added = Core::AddManualRecorder("Rir_Ovezid", RecordManual);

} // namespace

} // namespace Dry
