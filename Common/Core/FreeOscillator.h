#pragma once

#include <cmath>

// The exact motion of the linear oscillator x'' + b x' + k x = 0 (k > 0, b >= 0) over a time t, as the matrix that
// takes (x, v) at the start to (x, v) at the end. The damped and the driven models solve their steady states with
// it, and the tests judge the integrators against it.

namespace Core {

struct Matrix2 {
    double A11 = 1, A12 = 0, A21 = 0, A22 = 1;

    friend Matrix2 operator*(const Matrix2& p, const Matrix2& q) {
        return {p.A11 * q.A11 + p.A12 * q.A21, p.A11 * q.A12 + p.A12 * q.A22, p.A21 * q.A11 + p.A22 * q.A21,
                p.A21 * q.A12 + p.A22 * q.A22};
    }
    double Trace() const { return A11 + A22; }
};

// x(t) = e^(-beta t) (C x0 + S (v0 + beta x0)), beta = b/2, with C, S the cosine and sine of the motion (circular,
// parabolic or hyperbolic by the sign of k - beta^2). The hyperbolic case is formed from exponentials that cannot
// overflow.
inline Matrix2 FreeOscillatorFlow(double k, double b, double t) {
    const double beta = b / 2;
    const double w2 = k - beta * beta;
    double c = 0; // e^(-beta t) C
    double s = 0; // e^(-beta t) S
    if (w2 > 0) {
        const double w = std::sqrt(w2);
        const double decay = std::exp(-beta * t);
        c = decay * std::cos(w * t);
        s = decay * std::sin(w * t) / w;
    } else if (w2 < 0) {
        const double mu = std::sqrt(-w2);
        const double slow = std::exp((mu - beta) * t);
        const double fast = std::exp((-mu - beta) * t);
        c = (slow + fast) / 2;
        s = (slow - fast) / (2 * mu);
    } else {
        const double decay = std::exp(-beta * t);
        c = decay;
        s = decay * t;
    }
    return {c + beta * s, s, -k * s, c - beta * s};
}

} // namespace Core
