// Each model's step beside Boost.Odeint's runge_kutta4 on the same equation, and a skip of 200 periods at the
// defaults. Run with the bench preset: build-bench/bench/vib_bench.

#include "Common/Core/ModelBasics.h"
#include "Dry/ZOD1.h"
#include "Force/VIRAR1.h"
#include "Gorvel/GORVEL1.h"
#include "Lintum/LINTUMO1.h"
#include "Pendulum/PENDL.h"
#include "Square/SQUARE1.h"
#include "Torsion/ZADAZOV1.h"

#include <benchmark/benchmark.h>
#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>

#include <array>
#include <cmath>

namespace {

using State = std::array<double, 2>;
using Stepper = boost::numeric::odeint::runge_kutta4<State>;
constexpr int StepsPerIteration = 1000;
constexpr double H = Core::TwoPi / 1000;

template <class Model>
Model Defaults() {
    Model m;
    m.InitDefaults();
    return m;
}

template <class System>
void Odeint(benchmark::State& state, System system) {
    Stepper stepper;
    State x{1.0, 0.0};
    double t = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i, t += H) stepper.do_step(system, x, t, H);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}

void TorsionOurs(benchmark::State& state) {
    Torsion::Model m = Defaults<Torsion::Model>();
    const auto k = Core::StepConstants::For(H);
    double x = 1, v = 0;
    [[maybe_unused]] double tau = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i) m.Step(x, v, k);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}
void TorsionOdeint(benchmark::State& state) {
    const double g = 1 / 18.12;
    Odeint(state, [g](const State& x, State& dx, double) { dx = {x[1], -x[0] - g * x[1]}; });
}

void DryOurs(benchmark::State& state) {
    Dry::Model m = Defaults<Dry::Model>();
    const auto k = Core::StepConstants::For(H);
    double x = 1, v = 0;
    [[maybe_unused]] double tau = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i) m.Step(x, v, k);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}
void DryOdeint(benchmark::State& state) {
    const double d = 15 * Core::RadPerDeg;
    Odeint(state, [d](const State& x, State& dx, double) { dx = {x[1], -x[0] - d * Core::Sgn(x[1])}; });
}

void ForceOurs(benchmark::State& state) {
    Force::Model m = Defaults<Force::Model>();
    const auto k = Core::StepConstants::For(H);
    double x = 1, v = 0;
    [[maybe_unused]] double tau = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i) m.Step(x, v, tau, k);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}
void ForceOdeint(benchmark::State& state) {
    const Force::Model m = Defaults<Force::Model>();
    const double k = m.StiffnessCoef, g = m.DampingCoef, a = m.RodAmplitude;
    Odeint(state, [=](const State& x, State& dx, double t) { dx = {x[1], -k * (x[0] - a * std::sin(t)) - g * x[1]}; });
}

void SquareOurs(benchmark::State& state) {
    Square::Model m = Defaults<Square::Model>();
    m.PrepareGo();
    const auto k = Core::StepConstants::For(H);
    double x = 1, v = 0;
    [[maybe_unused]] double tau = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i) m.Step(x, v, k);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}
void SquareOdeint(benchmark::State& state) {
    const Square::Model m = Defaults<Square::Model>();
    const double k = m.StiffnessCoef, g = m.DampingCoef, a = m.RodAmplitude;
    Odeint(state, [=](const State& x, State& dx, double) { dx = {x[1], -k * (x[0] - a) - g * x[1]}; });
}

void GorvelOurs(benchmark::State& state) {
    Gorvel::Model m = Defaults<Gorvel::Model>();
    const auto k = Core::StepConstants::For(H);
    double x = 1, v = 0;
    [[maybe_unused]] double tau = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i) m.Step(x, v, k);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}
void GorvelOdeint(benchmark::State& state) {
    const Gorvel::Model m = Defaults<Gorvel::Model>();
    const double k = m.StiffnessCoef, g = m.DampingCoef, j = m.InverseInertia;
    Odeint(state, [=](const State& x, State& dx, double) { dx = {x[1], (-k * x[0] - g * x[1]) * j}; });
}

void LintumOurs(benchmark::State& state) {
    Lintum::Model m = Defaults<Lintum::Model>();
    const Lintum::SubdividedStep step = m.Subdivide(H);
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i) m.Step(step);
        m.Angle *= 1e-3; // keep the resonant default from growing without bound
        m.AngMomentum *= 1e-3;
        benchmark::DoNotOptimize(m.Angle);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}
void LintumOdeint(benchmark::State& state) {
    const Lintum::Model m = Defaults<Lintum::Model>();
    const double k = m.StiffnessCoef, g = m.DampingCoef, depth = m.Depth;
    Odeint(state, [=](const State& x, State& dx, double t) {
        const double u = 1 + depth * std::sin(t);
        const double v = x[1] / (u * u);
        dx = {v, -k * x[0] - g * v};
    });
}

void PendulumOurs(benchmark::State& state) {
    Pendulum::Model m = Defaults<Pendulum::Model>();
    const auto k = Core::StepConstants::For(H);
    double x = 1, v = 0;
    [[maybe_unused]] double tau = 0;
    for (auto _ : state) {
        for (int i = 0; i < StepsPerIteration; ++i) m.Step(x, v, k);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * StepsPerIteration);
}
void PendulumOdeint(benchmark::State& state) {
    const double g = 1 / 18.12;
    Odeint(state, [g](const State& x, State& dx, double) { dx = {x[1], -std::sin(x[0]) - g * x[1]}; });
}

template <class Model>
void Skip200(benchmark::State& state) {
    Model m = Defaults<Model>();
    for (auto _ : state) {
        m.Restart();
        m.SkipPeriods(200);
        benchmark::DoNotOptimize(m.Angle);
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
