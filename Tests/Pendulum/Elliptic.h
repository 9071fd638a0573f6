// The complete elliptic integral of the first kind, by the arithmetic-geometric mean, for judging the pendulum's
// periods independently of the program's own tables: an oscillation of amplitude a lasts 4 K(sin(a/2)).
#pragma once

#include <cmath>
#include <numbers>

namespace PendulumTest {

inline double EllipticK(double k) {
    double a = 1, b = std::sqrt(1 - k * k);
    for (int i = 0; i < 30; ++i) {
        const double next = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next;
    }
    return std::numbers::pi / (2 * a);
}

} // namespace PendulumTest
