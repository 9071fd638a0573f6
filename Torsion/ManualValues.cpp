// The numbers and figures that the manual of the torsion pendulum with viscous friction quotes, from its model.
#include "Common/Core/ManualRecord.h"
#include "Common/Core/ManualRun.h"
#include "Common/Lab/FreeRotor/QualityInfo.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

#include <cmath>
#include <string>
#include <utility>

namespace Torsion {

namespace {

using namespace Core::ManualColors;
using Core::RecordRun;
using Core::RunSample;

Model ModelAt(double quality, double angleDeg, bool friction = true) {
    Session s;
    s.InitDefaults();
    s.FrictionOn = friction;
    s.QualityText = Core::ParameterText(quality, "#0.0#");
    s.InitAngleText = Core::ParameterText(angleDeg, "##0.0");
    Model m;
    m.Apply(s);
    return m;
}

void RecordManual(Core::ManualRecord& c) {
    // The turning angles of the example the help texts quote: Q = 18.1 from 90 degrees.
    Model m = ModelAt(18.1, 90);
    const Core::RecordedRun slow = RecordRun(m, 8.6);
    for (int i = 0; i <= 8; ++i) c.Set("turn" + std::to_string(i), slow.TurningAngles[i] * Core::DegPerRad, 1);
    c.Set("ratio4", slow.TurningAngles[8] / slow.TurningAngles[0], 3);
    c.Set("ratio8", slow.TurningAngles[16] / slow.TurningAngles[0], 3);

    for (const auto& [q, tag] : {std::pair{18.1, "q181"}, {5.0, "q5"}, {2.0, "q2"}}) {
        Model model = ModelAt(q, 90);
        const Core::RecordedRun run = RecordRun(model, 4.6);
        c.Set(std::string(tag) + "ratio", run.TurningAngles[2] / run.TurningAngles[0], 3);
        c.Set(std::string(tag) + "theory", Lab::SuccessiveMaximaRatio(1 / q), 3);
        c.Set(std::string(tag) + "period", 1 / std::sqrt(1 - 1 / (4 * q * q)), 4);
    }
    for (const auto& [q, name] : {std::pair{0.5, "creep05"}, {0.3, "creep03"}}) {
        Model model = ModelAt(q, 90);
        const Core::RecordedRun run = RecordRun(model, 1);
        c.Set(name, Core::DegreesOf(run.Samples.back()), 1);
    }

    Model strong = ModelAt(2, 90);
    Model critical = ModelAt(0.5, 90);
    c.Figures["decay"] = {
        .X = {0, 8, 1, "time t / T₀", 0},
        .Y = {-90, 90, 30, "deflection angle (degrees)", 0},
        .Curves = {{TimeCurve(slow, 1, Core::DegreesOf), Blue, "Q = 18.1", false, false},
                   {Core::FunctionCurve(0, 8, 200, [](double t) { return 90 * std::exp(-Core::Pi * t / 18.1); }), Grey,
                    "90° exp(−πt / Q T₀)", true, false},
                   {TimeCurve(RecordRun(strong, 8), 1, Core::DegreesOf), Red, "Q = 2", false, false},
                   {TimeCurve(RecordRun(critical, 8), 1, Core::DegreesOf), Green, "Q = 0.5", false, false}}};

    Model free = ModelAt(18.1, 90, false);
    Model spiral = ModelAt(5, 90);
    auto velocity = [](const RunSample& s) { return s.Velocity; };
    auto angle = [](const RunSample& s) { return s.Angle; };
    c.Figures["spiral"] = {
        .X = {-1.6, 1.6, 0.8, "deflection angle (rad)", 1},
        .Y = {-1.6, 1.6, 0.4, "angular velocity (units of ω₀)", 1},
        .Curves = {{PhaseCurve(RecordRun(free, 1), angle, velocity), Grey, "no friction", true, false},
                   {PhaseCurve(RecordRun(spiral, 6), angle, velocity), Blue, "Q = 5", false, false}}};
}

// The manual of this simulator takes its numbers and figures from here.
[[maybe_unused]] const bool Added = Core::AddManualRecorder("Dizevid_Arorad", RecordManual);

} // namespace

} // namespace Torsion
