// phi'' + phi'/(Q r) + phi/r^2 = (A0/r^2) sin tau in closed form: the steady motion A sin(tau + delta) plus the
// free damped motion that takes it to the initial state (angle, velocity) at tau = 0.
#pragma once

#include <cmath>

namespace ForceTest {

struct DrivenOscillator {
    double A, Delta, Beta, Omega, C1, C2;

    DrivenOscillator(double r, double amplitude, double q, double angle = 0, double velocity = 0) {
        const double d = std::sqrt((1 - r * r) * (1 - r * r) + r * r / (q * q));
        A = amplitude / d;
        Delta = std::atan2(-r / q, 1 - r * r);
        Beta = 1 / (2 * q * r);
        Omega = std::sqrt(1 / (r * r) - Beta * Beta);
        C1 = angle - A * std::sin(Delta);
        C2 = (velocity - A * std::cos(Delta) + Beta * C1) / Omega;
    }
    double SteadyAngle(double t) const { return A * std::sin(t + Delta); }
    double SteadyVelocity(double t) const { return A * std::cos(t + Delta); }
    double Angle(double t) const {
        return SteadyAngle(t) + std::exp(-Beta * t) * (C1 * std::cos(Omega * t) + C2 * std::sin(Omega * t));
    }
    double Velocity(double t, double dt = 1e-6) const { return (Angle(t + dt) - Angle(t - dt)) / (2 * dt); }
};

} // namespace ForceTest
