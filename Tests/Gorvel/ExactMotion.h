// phi'' = -k phi - c phi' over a time t, in closed form (underdamped), counting the reversals of the velocity: the
// motion of one half period of the square-wave pendulum, whose coefficients are constant between the switches.
#pragma once

#include <cmath>

namespace GorvelTest {

struct Exact {
    double Phi, V;
    int Reversals = 0;
    void Run(double k, double c, double t) {
        const double beta = c / 2, w = std::sqrt(k - beta * beta);
        const double a = Phi, b = (V + beta * Phi) / w;
        auto at = [&](double s, double& phi, double& v) {
            const double e = std::exp(-beta * s), cs = std::cos(w * s), sn = std::sin(w * s);
            phi = e * (a * cs + b * sn);
            v = e * (-beta * (a * cs + b * sn) + w * (-a * sn + b * cs));
        };
        const int n = 20000;
        double last = V;
        for (int i = 1; i <= n; ++i) {
            double phi, v;
            at(t * i / n, phi, v);
            if (v * last < 0) ++Reversals;
            if (v != 0) last = v;
            Phi = phi;
            V = v;
        }
    }
};

} // namespace GorvelTest
