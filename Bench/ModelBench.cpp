// Each model's step beside Boost.Odeint's runge_kutta4 on the same equation, and a skip of 200 periods at the
// defaults. Run with the bench preset: build-bench/bench/vib_bench.

#include "Common/Core/ManualRun.h"
#include "Common/Core/ModelBasics.h"
#include "Dry/ZOD1.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"
#include "Torsion/ZADAZOV1.h"

#include <benchmark/benchmark.h>
#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>

#include <array>
#include <cmath>

namespace {

using State = std::array<double, 2>;
using Stepper = boost::numeric::odeint::runge_kutta4<State>;
constexpr int StepsPerIteration = 1000;
constexpr double H = Core::TwoPi / StepsPerIteration;

template <class Model>
Model Defaults() {
    Model m;
    m.InitDefaults();
    return m;
}

// The models that take their parameters from their program's session.
template <class Model, class Session>
Model AtSessionDefaults() {
    Session s;
    s.InitDefaults();
    Model m;
    m.InitDefaults(s);
    return m;
}
template <>
Gorvel::Model Defaults<Gorvel::Model>() {
    return AtSessionDefaults<Gorvel::Model, Gorvel::Session>();
}
template <>
Lintum::Model Defaults<Lintum::Model>() {
    return AtSessionDefaults<Lintum::Model, Lintum::Session>();
}
template <>
Pendulum::Model Defaults<Pendulum::Model>() {
    return AtSessionDefaults<Pendulum::Model, Pendulum::Session>();
}
template <>
Force::Model Defaults<Force::Model>() {
    return AtSessionDefaults<Force::Model, Force::Session>();
}
template <>
Square::Model Defaults<Square::Model>() {
    return AtSessionDefaults<Square::Model, Square::Session>();
}

// Every iteration integrates one drive period of 1000 steps from the same start (angle 1, velocity 0, phase 0), so
// that both sides do the same work at ordinary magnitudes. A state left running from one iteration to the next would
// decay into subnormal numbers or grow into infinities, and time the processor's slow paths instead of the step.
template <class StepFunction>
void Period(benchmark::State& state, StepFunction step) {
    for (auto _ : state) {
        double x = 1, v = 0, t = 0;
        benchmark::DoNotOptimize(x);
        for (int i = 0; i < StepsPerIteration; ++i) step(x, v, t);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}

// Odeint's classical step on a first-order system of the pair; system(s, ds, t) as odeint calls it, once per stage.
// For the driven models it evaluates the drive four times a step where ours, moving the phase between the stages,
// needs two: that saving is part of our step.
template <class System>
void OdeintPair(benchmark::State& state, System system) {
    Stepper stepper;
    Period(state, [&](double& x, double& v, double& t) {
        State s{x, v};
        stepper.do_step(system, s, t, H);
        x = s[0];
        v = s[1];
        t += H;
    });
}

// The same for x' = v, v' = acceleration(x, v, t).
template <class Acceleration>
void Odeint(benchmark::State& state, Acceleration acceleration) {
    OdeintPair(state, [&](const State& s, State& ds, double t) { ds = {s[1], acceleration(s[0], s[1], t)}; });
}

// The model's own step; Model::Step(angle, velocity, constants).
template <class Model>
void Ours(benchmark::State& state, Model m) {
    const auto k = Core::StepConstants::For(H);
    Period(state, [&](double& x, double& v, double&) { m.Step(x, v, k); });
}

void TorsionOurs(benchmark::State& state) {
    Ours(state, Defaults<Torsion::Model>());
}
void TorsionOdeint(benchmark::State& state) {
    const double g = Defaults<Torsion::Model>().DampingCoef();
    Odeint(state, [=](double x, double v, double) { return -x - g * v; });
}

void DryOurs(benchmark::State& state) {
    Ours(state, Defaults<Dry::Model>());
}
void DryOdeint(benchmark::State& state) {
    const Dry::Model m = Defaults<Dry::Model>();
    const double d = m.DeadZone(), g = m.DampingCoef();
    Odeint(state, [=](double x, double v, double) { return -x - d * Core::Sgn(v) - g * v; });
}

void ForceOurs(benchmark::State& state) {
    Force::Model m = Defaults<Force::Model>();
    const auto k = Core::StepConstants::For(H);
    Period(state, [&](double& x, double& v, double& tau) { m.Step(x, v, tau, k); });
}
void ForceOdeint(benchmark::State& state) {
    const Force::Model m = Defaults<Force::Model>();
    const double k = m.Values().StiffnessCoef, g = m.Values().DampingCoef, a = m.Values().RodAmplitude;
    Odeint(state, [=](double x, double v, double t) { return -k * (x - a * std::sin(t)) - g * v; });
}

void SquareOurs(benchmark::State& state) {
    Square::Model m = Defaults<Square::Model>();
    m.PrepareGo();
    Ours(state, m);
}
void SquareOdeint(benchmark::State& state) {
    const Square::Model m = Defaults<Square::Model>();
    const double k = m.Values().StiffnessCoef, g = m.Values().DampingCoef, a = m.Values().RodAmplitude;
    Odeint(state, [=](double x, double v, double) { return -k * (x - a) - v * g; });
}

void GorvelOurs(benchmark::State& state) {
    Ours(state, Defaults<Gorvel::Model>());
}
void GorvelOdeint(benchmark::State& state) {
    const Gorvel::Model m = Defaults<Gorvel::Model>();
    const double k = m.StiffnessCoef(), g = m.DampingCoef(), j = m.InverseInertia();
    Odeint(state, [=](double x, double v, double) { return (-k * x - g * v) * j; });
}

// The parametric pendulum integrates angle and angular momentum L = u^2 phi'; odeint gets the same pair.
void LintumOurs(benchmark::State& state) {
    Lintum::Model m = Defaults<Lintum::Model>();
    const Lintum::SubdividedStep step = m.Subdivide(H);
    Period(state, [&](double& x, double& l, double& tau) {
        if (tau == 0) {
            m.StartPeriodAt(x, l);
        }
        m.Step(step);
        x = m.Motion().Angle;
        l = m.AngMomentum();
        tau = m.ExcitationPhase();
    });
}
void LintumOdeint(benchmark::State& state) {
    const Lintum::Model m = Defaults<Lintum::Model>();
    const double k = m.StiffnessCoef(), g = m.DampingCoef(), depth = m.Depth();
    OdeintPair(state, [=](const State& s, State& ds, double t) {
        const double u = 1 + depth * std::sin(t);
        const double v = s[1] / (u * u);
        ds = {v, -k * s[0] - g * v};
    });
}

void PendulumOurs(benchmark::State& state) {
    Ours(state, Defaults<Pendulum::Model>());
}
void PendulumOdeint(benchmark::State& state) {
    const double g = Defaults<Pendulum::Model>().Values().DampingCoef;
    Odeint(state, [=](double x, double v, double) { return -std::sin(x) - g * v; });
}

template <class Model>
void Skip200(benchmark::State& state) {
    Model m = Defaults<Model>();
    for (auto _ : state) {
        m.Restart();
        m.SkipPeriods(200);
        benchmark::DoNotOptimize(Core::MotionOf(m).Angle);
    }
}

} // namespace

BENCHMARK(TorsionOurs);
BENCHMARK(TorsionOdeint);
BENCHMARK(DryOurs);
BENCHMARK(DryOdeint);
BENCHMARK(ForceOurs);
BENCHMARK(ForceOdeint);
BENCHMARK(SquareOurs);
BENCHMARK(SquareOdeint);
BENCHMARK(GorvelOurs);
BENCHMARK(GorvelOdeint);
BENCHMARK(LintumOurs);
BENCHMARK(LintumOdeint);
BENCHMARK(PendulumOurs);
BENCHMARK(PendulumOdeint);
BENCHMARK(Skip200<Torsion::Model>)->Unit(benchmark::kMillisecond);
BENCHMARK(Skip200<Dry::Model>)->Unit(benchmark::kMillisecond);
BENCHMARK(Skip200<Force::Model>)->Unit(benchmark::kMillisecond);
BENCHMARK(Skip200<Square::Model>)->Unit(benchmark::kMillisecond);
BENCHMARK(Skip200<Gorvel::Model>)->Unit(benchmark::kMillisecond);
BENCHMARK(Skip200<Lintum::Model>)->Unit(benchmark::kMillisecond);
BENCHMARK(Skip200<Pendulum::Model>)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
