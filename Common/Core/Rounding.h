// Conversions of real values to whole numbers, as every count, pixel and period of the suite uses them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Core {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double Round(double x) {
    // The default floating-point environment rounds to nearest-even; nearbyint honours it without raising.
    return std::nearbyint(x);
}

// Whole-number conversions saturate instead of overflowing: a value beyond the range, or not a number, is capped
// in floating point first.
inline std::int64_t ToInt(double wholeValue) {
    constexpr double Limit = 9.0e18;
    if (std::isnan(wholeValue)) return 0;
    if (wholeValue >= Limit) return static_cast<std::int64_t>(Limit);
    if (wholeValue <= -Limit) return -static_cast<std::int64_t>(Limit);
    return static_cast<std::int64_t>(wholeValue);
}

// round(x) as an integer.
inline std::int64_t RoundInt(double x) {
    return ToInt(Round(x));
}

// round(x) as an int, capped to the int range.
inline int RoundToInt(double x) {
    const double r = Round(x);
    if (std::isnan(r)) return 0;
    if (r >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// floor(x) as an integer.
inline std::int64_t FloorInt(double x) {
    return ToInt(std::floor(x));
}

// a div b: both operands rounded to whole numbers, the quotient truncated toward zero; 0 when b rounds to 0.
inline std::int64_t IntDiv(double a, double b) {
    const std::int64_t d = RoundInt(b);
    return d == 0 ? 0 : RoundInt(a) / d;
}

// sgn(x): -1, 0 or 1.
inline int Sgn(double x) {
    return (x > 0) - (x < 0);
}

// Value limited to [low, high].
inline double Clamp(double x, double low, double high) {
    return x < low ? low : (x > high ? high : x);
}

} // namespace Core
