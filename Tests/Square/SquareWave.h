#pragma once

#include "Common/Core/ModelBasics.h"

#include <cmath>

namespace SquareTest {

// phi'' = -c^2 (phi - psi) - (c/Q) phi' with the rod psi at +rod for half a period (pi) and at -rod for the next:
// each half period is a free damped oscillation about the rod, followed exactly.
struct SquareWave {
    double Beta, Omega, Rod;
    double Angle = 0, Velocity = 0;
    int Reversals = 0;

    SquareWave(double c, double q, double rod, double angle = 0, double velocity = 0)
        : Beta(c / (2 * q))
        , Omega(std::sqrt(c * c - Beta * Beta))
        , Rod(rod)
        , Angle(angle)
        , Velocity(velocity) {}

    // The state `t` after the rod took its place psi, from (angle, velocity).
    void Advance(double psi, double t, double& angle, double& velocity) const {
        const double y = angle - psi, b = (velocity + Beta * y) / Omega;
        const double e = std::exp(-Beta * t), cs = std::cos(Omega * t), sn = std::sin(Omega * t);
        angle = psi + e * (y * cs + b * sn);
        velocity = e * (-Beta * (y * cs + b * sn) + Omega * (b * cs - y * sn));
    }
    // Half a period, counting the reversals of the velocity on the way.
    void HalfPeriod(double psi) {
        constexpr int Samples = 5000;
        double sign = Velocity;
        for (int i = 1; i <= Samples; ++i) {
            double a = Angle, v = Velocity;
            Advance(psi, Core::Pi * i / Samples, a, v);
            if (v != 0 && sign != 0 && (v > 0) != (sign > 0)) ++Reversals;
            if (v != 0) sign = v;
        }
        Advance(psi, Core::Pi, Angle, Velocity);
    }
    void Period() {
        HalfPeriod(Rod);
        HalfPeriod(-Rod);
    }
};

} // namespace SquareTest
