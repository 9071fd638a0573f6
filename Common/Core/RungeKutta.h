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
// Everything is inlined over the callables: no virtual call and no allocation inside a step. Both steps are written
// once for any precision (`Real`); every sum and product keeps it, so a single-precision motion rounds as single.

namespace Core {

// The constants of a step h, in the precision the motion is integrated in: double for the models, single for the
// small motions of the start windows.
template <class Real>
struct StepConstantsOf {
    Real Step = 0;
    Real HalfStep = 0;
    Real QuarterStepSq = 0; // (h/2)^2
    Real HalfStepSq = 0;    // h*h/2
    Real SixthStep = 0;
    Real ThirdStep = 0;

    static constexpr StepConstantsOf For(Real h) { return {h, h / 2, (h / 2) * (h / 2), h * h / 2, h / 6, h / 3}; }
};

using StepConstants = StepConstantsOf<double>;

struct NoHalfStep {
    constexpr void operator()() const {}
};

template <class Real, class Acceleration, class HalfStepHook = NoHalfStep>
inline void RungeKuttaStep(Real& angle, Real& velocity, const StepConstantsOf<Real>& k, Acceleration&& a,
                           HalfStepHook&& halfStep = {}) {
    const Real phi = angle;
    const Real v = velocity;
    const Real a1 = a(phi, v);
    halfStep();
    const Real a2 = a(phi + v * k.HalfStep, v + a1 * k.HalfStep);
    const Real a3 = a(phi + v * k.HalfStep + a1 * k.QuarterStepSq, v + a2 * k.HalfStep);
    halfStep();
    const Real a4 = a(phi + v * k.Step + a2 * k.HalfStepSq, v + a3 * k.Step);
    angle = phi + k.Step * (v + (a1 + a2 + a3) * k.SixthStep);
    velocity = v + a1 * k.SixthStep + a2 * k.ThirdStep + a3 * k.ThirdStep + a4 * k.SixthStep;
}

template <class Real>
struct RateOf {
    Real X;
    Real Y;
};

using Rate = RateOf<double>;

// rate(x, y) returns the pair (x', y') as a RateOf<Real>.
template <class Real, class RateFunction, class HalfStepHook = NoHalfStep>
inline void RungeKuttaPairStep(Real& x, Real& y, const StepConstantsOf<Real>& k, RateFunction&& rate,
                               HalfStepHook&& halfStep = {}) {
    const Real x0 = x;
    const Real y0 = y;
    const RateOf<Real> r1 = rate(x0, y0);
    halfStep();
    const RateOf<Real> r2 = rate(x0 + r1.X * k.HalfStep, y0 + r1.Y * k.HalfStep);
    const RateOf<Real> r3 = rate(x0 + r2.X * k.HalfStep, y0 + r2.Y * k.HalfStep);
    halfStep();
    const RateOf<Real> r4 = rate(x0 + r3.X * k.Step, y0 + r3.Y * k.Step);
    x = x0 + r1.X * k.SixthStep + r2.X * k.ThirdStep + r3.X * k.ThirdStep + r4.X * k.SixthStep;
    y = y0 + r1.Y * k.SixthStep + r2.Y * k.ThirdStep + r3.Y * k.ThirdStep + r4.Y * k.SixthStep;
}

} // namespace Core
