#pragma once

// The fourth-order Runge-Kutta steps that every model integrates with.
//
// Second-order form, for phi'' = a(phi, phi'): one classical fourth-order step of the pair (phi, v), written with the
// precomputed constants h, h/2, (h/2)^2, h*h/2, h/6 and h/3:
//   k1 = a(phi, v)
//   k2 = a(phi + v h/2,                  v + k1 h/2)
//   k3 = a(phi + v h/2 + k1 (h/2)^2,     v + k2 h/2)
//   k4 = a(phi + v h + k2 h*h/2,         v + k3 h)
//   phi += h (v + (k1 + k2 + k3) h/6),   v += k1 h/6 + k2 h/3 + k3 h/3 + k4 h/6
// The new velocity is summed term by term from the old one, so that only one product and one sum wait for k4: the
// step is a chain of dependent operations, and its length sets the speed.
// A driven model changes its drive between the stages: the hook runs before stage 2 and again before stage 4, each
// time half a step later.
//
// First-order form, for the pair (x, y) with x' = f(x, y), y' = g(x, y): the classical scheme on both, summed the same
// way, with the same hook before stages 2 and 4 (the modulation of the parametric pendulum moves on by half a step
// there).
//
// Everything is inlined over the callables: no virtual call and no allocation inside a step.

namespace Core {

struct StepConstants {
    double Step = 0;
    double HalfStep = 0;
    double QuarterStepSq = 0; // (h/2)^2
    double HalfStepSq = 0;    // h*h/2
    double SixthStep = 0;
    double ThirdStep = 0;

    static constexpr StepConstants For(double h) { return {h, h / 2, (h / 2) * (h / 2), h * h / 2, h / 6, h / 3}; }
};

struct NoHalfStep {
    constexpr void operator()() const {}
};

template <class Acceleration, class HalfStepHook = NoHalfStep>
inline void RungeKuttaStep(double& angle, double& velocity, const StepConstants& k, Acceleration&& a,
                           HalfStepHook&& halfStep = {}) {
    const double phi = angle;
    const double v = velocity;
    const double a1 = a(phi, v);
    halfStep();
    const double a2 = a(phi + v * k.HalfStep, v + a1 * k.HalfStep);
    const double a3 = a(phi + v * k.HalfStep + a1 * k.QuarterStepSq, v + a2 * k.HalfStep);
    halfStep();
    const double a4 = a(phi + v * k.Step + a2 * k.HalfStepSq, v + a3 * k.Step);
    angle = phi + k.Step * (v + (a1 + a2 + a3) * k.SixthStep);
    velocity = v + a1 * k.SixthStep + a2 * k.ThirdStep + a3 * k.ThirdStep + a4 * k.SixthStep;
}

struct Rate {
    double X;
    double Y;
};

// rate(x, y) returns the pair (x', y').
template <class RateFunction, class HalfStepHook = NoHalfStep>
inline void RungeKuttaPairStep(double& x, double& y, const StepConstants& k, RateFunction&& rate,
                               HalfStepHook&& halfStep = {}) {
    const double x0 = x;
    const double y0 = y;
    const Rate r1 = rate(x0, y0);
    halfStep();
    const Rate r2 = rate(x0 + r1.X * k.HalfStep, y0 + r1.Y * k.HalfStep);
    const Rate r3 = rate(x0 + r2.X * k.HalfStep, y0 + r2.Y * k.HalfStep);
    halfStep();
    const Rate r4 = rate(x0 + r3.X * k.Step, y0 + r3.Y * k.Step);
    x = x0 + r1.X * k.SixthStep + r2.X * k.ThirdStep + r3.X * k.ThirdStep + r4.X * k.SixthStep;
    y = y0 + r1.Y * k.SixthStep + r2.Y * k.ThirdStep + r3.Y * k.ThirdStep + r4.Y * k.SixthStep;
}

} // namespace Core
