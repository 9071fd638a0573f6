// The numbers and figures that the manual of the pendulum driven by a square wave quotes, from its model.
#include "Common/Core/ManualRecord.h"
#include "Common/Core/ManualRun.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

#include <cmath>
#include <string>
#include <utility>

namespace Square {

namespace {

using namespace Core::ManualColors;
using Core::RecordedRun;
using Core::RecordRun;

Model ModelAt(double c, double quality, bool steady = false) {
    Session s;
    s.InitDefaults();
    Model m;
    m.InitDefaults(s);
    s.ExcitationPeriodText = Core::ParameterText(c, "0.0###");
    s.QualityText = Core::ParameterText(quality, "#0.0");
    m.Apply(s, steady);
    m.SetStartSteady(steady);
    return m;
}

void RecordManual(Core::ManualRecord& c) {
    // Steady amplitudes against the drive period c = T / T0 for the default rod of 25 degrees and Q = 15; the
    // harmonic k = c of the square wave 4 phi_s / (pi k) resonates with gain Q.
    for (const auto& [period, name] :
         {std::pair{0.5, "amp05"}, {1.0, "amp1"}, {2.0, "amp2"}, {3.0, "amp3"}, {4.0, "amp4"}, {5.0, "amp5"}})
        c.Set(name, ModelAt(period, 15).Values().SteadyAmplitudeDeg, 1);
    for (int k : {1, 3, 5}) c.Set("harmonic" + std::to_string(k), 4 * 25 / (Core::Pi * k) * 15, 1);

    // At c = 1 the steady swing would exceed the break limit: from rest the rotor reaches it.
    Model resonant = ModelAt(1, 15);
    resonant.PrepareGo();
    const RecordedRun toBreak = RecordRun(resonant, 40, [](const Model& m) { return m.PastBreakOnFrame(); });
    c.Set("breakperiods", toBreak.Samples.back().Periods, 1);

    std::vector<Core::ChartCurve> curves;
    const std::pair<double, Core::ChartColor> qualities[] = {{5, Red}, {15, Blue}};
    for (const auto& [quality, color] : qualities)
        curves.push_back({Core::FunctionCurve(0.3, 6, 570,
                                              [quality](double period) {
                                                  return ModelAt(period, quality).Values().SteadyAmplitudeDeg;
                                              }),
                          color, "Q = " + Core::FixedText(quality, 0), false, false});
    c.Figures["resonance"] = {.X = {0, 6, 1, "drive period c = T / T₀", 0},
                              .Y = {0, 500, 100, "steady amplitude (degrees)", 0},
                              .ZeroLine = false,
                              .Curves = curves};

    // The steady motion at c = 3: the third harmonic resonates, three swings to each period of the rod.
    Model steady = ModelAt(3, 15, true);
    steady.PrepareGo();
    const RecordedRun run = RecordRun(steady, 2);
    c.Set("steady3", steady.Values().SteadyAmplitudeDeg, 1);
    c.Figures["steady"] = {
        .X = {0, 6, 1, "time t / T₀", 0},
        .Y = {-200, 200, 50, "angle (degrees)", 0},
        .Curves = {{Core::FunctionCurve(0, 6, 1200, [](double t) { return std::fmod(t, 3.0) < 1.5 ? 25.0 : -25.0; }),
                    Red, "rod", false, false},
                   {TimeCurve(run, 3, Core::DegreesOf), Blue, "rotor, c = 3, Q = 15", false, false}}};
}

// The manual of this simulator takes its numbers and figures from here.
[[maybe_unused]] const bool Added = Core::AddManualRecorder("Square_Manual", RecordManual);

} // namespace

} // namespace Square
