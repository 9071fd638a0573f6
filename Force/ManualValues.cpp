// The numbers and figures that the manual of the sinusoidally driven pendulum quotes, from its model.
#include "Common/Core/ManualRecord.h"
#include "Common/Core/ManualRun.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace Force {

namespace {

using namespace Core::ManualColors;
using Core::RecordedRun;
using Core::RecordRun;

Model ModelAt(double r, std::optional<double> quality, bool steady = false) {
    Session s;
    s.InitDefaults();
    Model m;
    m.InitDefaults(s);
    s.ExcitationFrequencyText = Core::ParameterText(r, "0.0###");
    s.FrictionOn = quality.has_value();
    if (quality) s.QualityText = Core::ParameterText(*quality, "#0.0");
    m.Apply(s, steady);
    return m;
}

void RecordManual(Core::ManualRecord& c) {
    // Steady amplitudes and phases of the default rod (25 degrees) at Q = 15.
    for (const auto& [r, tag] :
         {std::pair{0.5, "05"}, {0.8, "08"}, {0.95, "095"}, {1.0, "1"}, {1.2, "12"}, {2.0, "2"}}) {
        const Model m = ModelAt(r, 15);
        c.Set(std::string("amp") + tag, m.Values().SteadyAmplitudeDeg, 1);
        c.Set(std::string("phase") + tag, m.Values().SteadyPhase * Core::DegPerRad, 1);
    }
    const double q = 15;
    c.Set("rpeak", std::sqrt(1 - 1 / (2 * q * q)), 4);
    c.Set("apeak", 25 * q / std::sqrt(1 - 1 / (4 * q * q)), 1);

    // Without friction at r = 1 the swings grow by pi A0 each drive period until the break limit.
    Model resonance = ModelAt(1, std::nullopt);
    const RecordedRun growth = RecordRun(resonance, 10, [](const Model& m) { return m.PastBreakOnFrame(); });
    c.Set("breakperiods", growth.Samples.back().Periods, 2);
    c.Set("growth", Core::Pi * 25, 1);

    std::vector<Core::ChartCurve> curves;
    const std::pair<double, Core::ChartColor> qualities[] = {{2, Green}, {5, Red}, {15, Blue}};
    for (const auto& [quality, color] : qualities)
        curves.push_back({Core::FunctionCurve(0.02, 2, 400,
                                              [quality](double r) {
                                                  const Model m = ModelAt(r, quality);
                                                  return m.Values().SteadyAmplitude / m.Values().RodAmplitude;
                                              }),
                          color, "Q = " + Core::FixedText(quality, 0), false, false});
    c.Figures["resonance"] = {.X = {0, 2, 0.25, "drive frequency r = ω / ω₀", 2},
                              .Y = {0, 16, 2, "steady amplitude A / A₀", 0},
                              .ZeroLine = false,
                              .Curves = curves};

    // Transient from rest at r = 0.8, Q = 15: beats of the natural and the driven motion settle to the steady state.
    Model transient = ModelAt(0.8, 15);
    const RecordedRun beats = RecordRun(transient, 16);
    const double toNatural = 1 / 0.8; // one drive period is 1/r natural periods
    c.Figures["transient"] = {
        .X = {0, 20, 5, "time t / T₀", 0},
        .Y = {-120, 120, 40, "deflection angle (degrees)", 0},
        .Curves = {{TimeCurve(beats, toNatural, Core::DegreesOf), Blue, "from rest, r = 0.8, Q = 15", false, false},
                   {Core::FunctionCurve(0, 20, 1000,
                                        [&transient, toNatural](double t) {
                                            return transient.SteadyAngleAt(Core::TwoPi * t / toNatural) *
                                                   Core::DegPerRad;
                                        }),
                    Red, "steady state", true, false}}};
}

// The manual of this simulator takes its numbers and figures from here.
[[maybe_unused]] const bool Added = Core::AddManualRecorder("Vuzoz_Azoriz", RecordManual);

} // namespace

} // namespace Force
