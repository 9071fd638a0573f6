#pragma once

#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"

#include <string>
#include <string_view>
#include <vector>

// Parameter texts as the models keep them: a number formatted with the locale's decimal sign behind one blank, read
// back with the locale's conversion. The dialogs check the texts before they store them, so a text that cannot be
// read counts as 0.

namespace Core {

inline std::string ParameterText(double value, std::string_view pattern) {
    return WithBlank(Format(value, pattern));
}

inline double TextValue(std::string_view text) {
    return ReadNumber(text).value_or(0.0);
}

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2 * Pi;
inline constexpr double DegPerRad = 180 / Pi;
inline constexpr double RadPerDeg = Pi / 180;

// How a view animates one period of 2 pi model time: frames, sub-frames per frame (a redraw after each) and steps per
// sub-frame.
struct ViewTiming {
    int FramesPerPeriod = 30;
    int SubframesPerFrame = 8;
    int StepsPerSubframe = 1;

    double Step() const { return TwoPi / FramesPerPeriod / SubframesPerFrame / StepsPerSubframe; }
};

// The largest deflection (rad), velocity (in the model's unit) and energy of a look-ahead run of a model, and the
// deflection in degrees. Kept in double: a growing motion printed far on exceeds the single range long before
// the double one (a model whose views compare in single precision rounds the values it stores).
struct LookAheadMaxima {
    double Angle = 0;
    double AngVelocity = 0;
    double Energy = 0;
    double AngleDeg = 0;
};

// A cycle sampled at every step: samples 0 .. N, sample N one whole cycle after sample 0.
struct CycleSamples {
    std::vector<double> Angles, Velocities;
};

} // namespace Core
