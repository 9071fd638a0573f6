// The free oscillators: the torsion pendulum with viscous friction, the same with dry friction, and the rigid
// pendulum.
#include "Dry/ZOD1.h"
#include "Manuals/Contents.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PeriodTable.h"
#include "Torsion/ZADAZOV1.h"

namespace Manuals {

namespace {

const QColor Blue(20, 60, 160), Red(190, 40, 40), Green(30, 130, 60), Grey(120, 120, 120);

Torsion::Model TorsionAt(double quality, double angleDeg, bool friction = true) {
    Torsion::Model m;
    m.InitDefaults();
    m.FrictionOn = friction;
    m.QualityText = Core::ParameterText(quality, "#0.0#");
    m.InitAngleText = Core::ParameterText(angleDeg, "##0.0");
    m.RecomputeModel();
    return m;
}

// T/T0 against E/Em from the far end `from` up to the separatrix E = Em, with the points crowding towards it, where
// the period grows without bound.
QPolygonF EnergyCurve(double from) {
    QPolygonF points;
    for (int i = 0; i < 400; ++i) {
        const double e = 1 + (from - 1) * std::pow(1 - i / 400.0, 3);
        points << QPointF(e, Pendulum::PeriodOfEnergy(e));
    }
    return points;
}

// The amplitude lost per period, e^(-pi/(Q sqrt(1 - 1/4Q^2))), and the damped period over T0.
double DecayPerPeriod(double q) {
    return std::exp(-Core::Pi / (q * std::sqrt(1 - 1 / (4 * q * q))));
}

} // namespace

Content TorsionContent() {
    Content c;
    // The turning angles of the example the help texts quote: Q = 18.1 from 90 degrees.
    Torsion::Model m = TorsionAt(18.1, 90);
    const Run slow = Record(m, 8.6);
    for (int i = 0; i <= 8; ++i) c.Set(QString("turn%1").arg(i), slow.TurningAngles[i] * Core::DegPerRad, 1);
    c.Set("ratio4", slow.TurningAngles[8] / slow.TurningAngles[0], 3);
    c.Set("ratio8", slow.TurningAngles[16] / slow.TurningAngles[0], 3);

    for (double q : {18.1, 5.0, 2.0}) {
        Torsion::Model model = TorsionAt(q, 90);
        const Run run = Record(model, 4.6);
        const QString tag = QString::number(q).remove('.');
        c.Set("q" + tag + "ratio", run.TurningAngles[2] / run.TurningAngles[0], 3);
        c.Set("q" + tag + "theory", DecayPerPeriod(q), 3);
        c.Set("q" + tag + "period", 1 / std::sqrt(1 - 1 / (4 * q * q)), 4);
    }
    for (double q : {0.5, 0.3}) {
        Torsion::Model model = TorsionAt(q, 90);
        const Run run = Record(model, 1);
        c.Set(QString("creep%1").arg(QString::number(q).remove('.')), Deg(run.Samples.back()), 1);
    }

    Torsion::Model strong = TorsionAt(2, 90);
    Torsion::Model critical = TorsionAt(0.5, 90);
    c.Figures["decay"] = {
        .X = {0, 8, 1, "time t / T₀", 0},
        .Y = {-90, 90, 30, "deflection angle (degrees)", 0},
        .Curves = {{TimeCurve(slow, 1, Deg), Blue, "Q = 18.1", false, false},
                   {FunctionCurve(0, 8, 200, [](double t) { return 90 * std::exp(-Core::Pi * t / 18.1); }), Grey,
                    "90° exp(−πt / Q T₀)", true, false},
                   {TimeCurve(Record(strong, 8), 1, Deg), Red, "Q = 2", false, false},
                   {TimeCurve(Record(critical, 8), 1, Deg), Green, "Q = 0.5", false, false}}};

    Torsion::Model free = TorsionAt(18.1, 90, false);
    Torsion::Model spiral = TorsionAt(5, 90);
    auto velocity = [](const Sample& s) { return s.Velocity; };
    auto angle = [](const Sample& s) { return s.Angle; };
    c.Figures["spiral"] = {.X = {-1.6, 1.6, 0.8, "deflection angle (rad)", 1},
                           .Y = {-1.6, 1.6, 0.4, "angular velocity (units of ω₀)", 1},
                           .Curves = {{PhaseCurve(Record(free, 1), angle, velocity), Grey, "no friction", true, false},
                                      {PhaseCurve(Record(spiral, 6), angle, velocity), Blue, "Q = 5", false, false}}};
    return c;
}

Content DryContent() {
    Content c;
    // The turning angles down to the angle of rest, where the rotor stays inside the dead zone.
    auto turningAngles = [](const Run& run) {
        std::vector<double> angles = run.TurningAngles;
        if (angles.empty() || angles.back() != run.Samples.back().Angle) angles.push_back(run.Samples.back().Angle);
        QStringList texts;
        for (double a : angles) texts << QString::number(a * Core::DegPerRad, 'f', 1);
        return std::pair(texts.join(", "), double(angles.size() - 1));
    };
    auto dryAt = [](double deadZoneDeg, double angleDeg, std::optional<double> quality) {
        Dry::Model m;
        m.InitDefaults();
        m.DeadZoneText = Core::ParameterText(deadZoneDeg, "00.0");
        m.InitAngleText = Core::ParameterText(angleDeg, "000.0");
        m.FrictionOn = quality.has_value();
        if (quality) m.QualityText = Core::ParameterText(*quality, "00.00");
        m.RecomputeModel();
        return m;
    };
    // The defaults: a dead zone of 15 degrees and a start at rest from 155 degrees.
    Dry::Model m = dryAt(15, 155, std::nullopt);
    const Run run = Record(m, 4);
    const auto [turns, halfSwings] = turningAngles(run);
    c.Numbers["turns"] = turns;
    c.Set("halfswings", halfSwings, 0);
    c.Set("rest", Deg(run.Samples.back()), 1);
    int restAt = int(run.Samples.size()) - 1;
    while (restAt > 0 && run.Samples[restAt - 1].Angle == run.Samples.back().Angle) --restAt;
    c.Set("resttime", run.Samples[restAt].Periods, 2);

    Dry::Model viscous = dryAt(15, 155, 5.0);
    const Run mixed = Record(viscous, 4);
    c.Numbers["mixedturns"] = turningAngles(mixed).first;

    Dry::Model small = dryAt(5, 92, std::nullopt);
    const Run fine = Record(small, 6);
    c.Numbers["smallturns"] = turningAngles(fine).first;
    c.Set("smallswings", turningAngles(fine).second, 0);
    c.Set("smallrest", Deg(fine.Samples.back()), 1);

    const Curve zonePlus{FunctionCurve(0, 4, 2, [](double) { return 15.0; }), Grey, "dead zone ±15°", true, false};
    const Curve zoneMinus{FunctionCurve(0, 4, 2, [](double) { return -15.0; }), Grey, "", true, false};
    c.Figures["decay"] = {.X = {0, 3, 0.5, "time t / T₀", 1},
                          .Y = {-160, 160, 40, "deflection angle (degrees)", 0},
                          .Curves = {zonePlus,
                                     zoneMinus,
                                     {FunctionCurve(0, 2.5, 10, [](double t) { return 155 - 60 * t; }), Red,
                                      "155° − 4Δ t / T₀", true, false},
                                     {TimeCurve(run, 1, Deg), Blue, "dry friction only", false, false},
                                     {TimeCurve(mixed, 1, Deg), Green, "dry friction and Q = 5", false, false}}};

    const double zone = 15 * Core::RadPerDeg;
    c.Figures["phase"] = {
        .X = {-2.8, 2.8, 0.4, "deflection angle (rad)", 1},
        .Y = {-2.4, 2.4, 0.8, "angular velocity (units of ω₀)", 1},
        .Regions = {{QPolygonF({{-zone, -2.4}, {zone, -2.4}, {zone, 2.4}, {-zone, 2.4}}), QColor(255, 225, 170),
                     "dead zone"}},
        .Curves = {{PhaseCurve(
                        run, [](const Sample& s) { return s.Angle; }, [](const Sample& s) { return s.Velocity; }),
                    Blue, "from 155° at rest", false, false}}};
    return c;
}

Content PendulumContent() {
    Content c;
    // The period of oscillation against the amplitude, from the energy: sin^2(A/2) = E/Em.
    for (int amplitude : {10, 30, 60, 90, 120, 150, 170, 179}) {
        const double s = std::sin(amplitude * Core::RadPerDeg / 2);
        c.Set(QString("period%1").arg(amplitude), Pendulum::PeriodOfEnergy(s * s), 3);
    }
    for (double e : {1.1, 1.5, 2.0, 4.0})
        c.Set(QString("rev%1").arg(QString::number(e).remove('.')), Pendulum::PeriodOfEnergy(e), 3);

    auto pendulumAt = [](double angleDeg, double velocity, std::optional<double> quality) {
        Pendulum::Model m;
        m.InitDefaults();
        m.FrictionOn = quality.has_value();
        if (quality) m.QualityText = Core::ParameterText(*quality, "#0.0#");
        m.InitAngleText = Core::ParameterText(angleDeg, "#0.0");
        m.InitVelocityText = Core::ParameterText(velocity, "#0.0#");
        m.RecomputeModel();
        return m;
    };

    // An oscillation of 150 degrees: the period measured between two passes through the lower position.
    Pendulum::Model wide = pendulumAt(150, 0, std::nullopt);
    const Run swing = Record(wide, 5);
    std::vector<double> crossings;
    for (size_t i = 1; i < swing.Samples.size(); ++i) {
        const Sample &a = swing.Samples[i - 1], &b = swing.Samples[i];
        if (a.Angle > 0 && b.Angle <= 0)
            crossings.push_back(a.Periods + (b.Periods - a.Periods) * a.Angle / (a.Angle - b.Angle));
    }
    c.Set("measured150", (crossings.back() - crossings.front()) / double(crossings.size() - 1), 3);

    // The default start: from the lower position with the speed 2.5 and Q = 18.12.
    Pendulum::Model start = pendulumAt(0, 2.5, 18.12);
    const Run damped = Record(start, 12);
    c.Set("revolutions", double(start.RevolutionCount), 0);
    c.Set("energy0", Pendulum::Model::EnergyMeasure(0, 2.5), 2);

    c.Figures["period"] = {.X = {0, 3, 0.5, "energy E / Em (Em: potential energy at the top)", 1},
                           .Y = {0, 4, 0.5, "period T / T₀", 1},
                           .ZeroLine = false,
                           .Curves = {{EnergyCurve(0), Blue, "oscillations: (2/π) K(k)", false, false},
                                      {EnergyCurve(3), Red, "revolutions: one turn", false, false}}};

    auto angle = [](const Sample& s) { return s.Angle * Core::DegPerRad; };
    auto velocity = [](const Sample& s) { return s.Velocity; };
    std::vector<Curve> curves;
    for (double a : {30.0, 90.0, 150.0}) {
        Pendulum::Model m = pendulumAt(a, 0, std::nullopt);
        curves.push_back(
            {PhaseCurve(Record(m, 1.5), angle, velocity, 180), Blue, a == 30 ? "oscillations" : "", false, false});
    }
    for (double v : {2.3, -2.6}) {
        Pendulum::Model m = pendulumAt(0, v, std::nullopt);
        curves.push_back(
            {PhaseCurve(Record(m, 2), angle, velocity, 180), Red, v > 0 ? "revolutions" : "", false, false});
    }
    for (double side : {1.0, -1.0})
        curves.push_back(
            {FunctionCurve(-180, 180, 200, [side](double a) { return side * 2 * std::cos(a * Core::RadPerDeg / 2); }),
             Grey, side > 0 ? "separatrix" : "", true, false});
    curves.push_back({PhaseCurve(damped, angle, velocity, 180), Green, "from 0°, v = 2.5, Q = 18.12", false, false});
    c.Figures["phase"] = {.X = {-180, 180, 45, "deflection angle (degrees)", 0},
                          .Y = {-3, 5, 1, "angular velocity (units of ω₀)", 0},
                          .Curves = curves};
    return c;
}

} // namespace Manuals
