// The driven oscillators: the rod at the spring's far end turns sinusoidally, or jumps as a square wave.
#include "Force/VIRAR1.h"
#include "Manuals/Contents.h"
#include "Square/SQUARE1.h"

namespace Manuals {

namespace {

const QColor Blue(20, 60, 160), Red(190, 40, 40), Green(30, 130, 60), Grey(120, 120, 120);

Force::Model ForceAt(double r, std::optional<double> quality, bool steady = false) {
    Force::Model m;
    m.InitDefaults();
    m.ExcitationFrequencyText = Core::ParameterText(r, "0.0###");
    m.FrictionOn = quality.has_value();
    if (quality) m.QualityText = Core::ParameterText(*quality, "#0.0");
    m.StartSteady = steady;
    m.RecomputeModel();
    return m;
}

Square::Model SquareAt(double c, double quality, bool steady = false) {
    Square::Model m;
    m.InitDefaults();
    m.ExcitationPeriodText = Core::ParameterText(c, "0.0###");
    m.QualityText = Core::ParameterText(quality, "#0.0");
    m.StartSteady = steady;
    m.RecomputeModel();
    m.SetStartSteady(steady);
    return m;
}

} // namespace

Content ForceContent() {
    Content c;
    // Steady amplitudes and phases of the default rod (25 degrees) at Q = 15.
    for (double r : {0.5, 0.8, 0.95, 1.0, 1.2, 2.0}) {
        const Force::Model m = ForceAt(r, 15);
        const QString tag = QString::number(r).remove('.');
        c.Set("amp" + tag, m.SteadyAmplitudeDeg, 1);
        c.Set("phase" + tag, m.SteadyPhase * Core::DegPerRad, 1);
    }
    const double q = 15;
    c.Set("rpeak", std::sqrt(1 - 1 / (2 * q * q)), 4);
    c.Set("apeak", 25 * q / std::sqrt(1 - 1 / (4 * q * q)), 1);

    // Without friction at r = 1 the swings grow by pi A0 each drive period until the break limit.
    Force::Model resonance = ForceAt(1, std::nullopt);
    const Run growth = Record(resonance, 10, [](const Force::Model& m) { return m.PastBreakOnFrame(); });
    c.Set("breakperiods", growth.Samples.back().Periods, 2);
    c.Set("growth", Core::Pi * 25, 1);

    std::vector<Curve> curves;
    const std::pair<double, QColor> qualities[] = {{2, Green}, {5, Red}, {15, Blue}};
    for (const auto& [quality, color] : qualities)
        curves.push_back({FunctionCurve(0.02, 2, 400,
                                        [quality](double r) {
                                            const Force::Model m = ForceAt(r, quality);
                                            return m.SteadyAmplitude / m.RodAmplitude;
                                        }),
                          color, QString("Q = %1").arg(quality), false, false});
    c.Figures["resonance"] = {.X = {0, 2, 0.25, "drive frequency r = ω / ω₀", 2},
                              .Y = {0, 16, 2, "steady amplitude A / A₀", 0},
                              .ZeroLine = false,
                              .Curves = curves};

    // Transient from rest at r = 0.8, Q = 15: beats of the natural and the driven motion settle to the steady state.
    Force::Model transient = ForceAt(0.8, 15);
    const Run beats = Record(transient, 16);
    const double toNatural = 1 / 0.8; // one drive period is 1/r natural periods
    c.Figures["transient"] = {
        .X = {0, 20, 5, "time t / T₀", 0},
        .Y = {-120, 120, 40, "deflection angle (degrees)", 0},
        .Curves = {{TimeCurve(beats, toNatural, Deg), Blue, "from rest, r = 0.8, Q = 15", false, false},
                   {FunctionCurve(0, 20, 1000,
                                  [&transient, toNatural](double t) {
                                      return transient.SteadyAngleAt(Core::TwoPi * t / toNatural) * Core::DegPerRad;
                                  }),
                    Red, "steady state", true, false}}};
    return c;
}

Content SquareContent() {
    Content c;
    // Steady amplitudes against the drive period c = T / T0 for the default rod of 25 degrees and Q = 15; the
    // harmonic k = c of the square wave 4 phi_s / (pi k) resonates with gain Q.
    for (double period : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0})
        c.Set("amp" + QString::number(period).remove('.'), SquareAt(period, 15).SteadyAmplitudeDeg, 1);
    for (int k : {1, 3, 5}) c.Set(QString("harmonic%1").arg(k), 4 * 25 / (Core::Pi * k) * 15, 1);

    // At c = 1 the steady swing would exceed the break limit: from rest the rotor reaches it.
    Square::Model main = SquareAt(1, 15);
    main.PrepareGo();
    const Run toBreak = Record(main, 40, [](const Square::Model& m) { return m.PastBreakOnFrame(); });
    c.Set("breakperiods", toBreak.Samples.back().Periods, 1);

    std::vector<Curve> curves;
    const std::pair<double, QColor> qualities[] = {{5, Red}, {15, Blue}};
    for (const auto& [quality, color] : qualities)
        curves.push_back(
            {FunctionCurve(0.3, 6, 570,
                           [quality](double period) { return SquareAt(period, quality).SteadyAmplitudeDeg; }),
             color, QString("Q = %1").arg(quality), false, false});
    c.Figures["resonance"] = {.X = {0, 6, 1, "drive period c = T / T₀", 0},
                              .Y = {0, 500, 100, "steady amplitude (degrees)", 0},
                              .ZeroLine = false,
                              .Curves = curves};

    // The steady motion at c = 3: the third harmonic resonates, three swings to each period of the rod.
    Square::Model steady = SquareAt(3, 15, true);
    steady.PrepareGo();
    const Run run = Record(steady, 2);
    c.Set("steady3", steady.SteadyAmplitudeDeg, 1);
    c.Figures["steady"] = {
        .X = {0, 6, 1, "time t / T₀", 0},
        .Y = {-200, 200, 50, "angle (degrees)", 0},
        .Curves = {{FunctionCurve(0, 6, 1200, [](double t) { return std::fmod(t, 3.0) < 1.5 ? 25.0 : -25.0; }), Red,
                    "rod", false, false},
                   {TimeCurve(run, 3, Deg), Blue, "rotor, c = 3, Q = 15", false, false}}};
    return c;
}

} // namespace Manuals
