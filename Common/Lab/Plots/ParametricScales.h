// The vertical scales of the time plots of the parametric pair, whose time unit is the modulation phase: a velocity
// of the integrator divided by T/T0 is one in natural units, which the labels show.
//
// Automatic scales are the maxima of the look-ahead over the coming sweep (stopped at the break limit); a motion
// that stays below 0.1 degree is drawn on that floor, for the angle and at least as far for the velocity, so a
// motion at rest or decayed never divides by zero and a floor never hides a larger velocity. Custom scales are the
// options' maxima, labelled as they are, unrounded.
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Plots/AxisScale.h"

#include <cmath>

namespace Lab {

inline constexpr double ParametricFloorAngle = 0.1 * Core::Pi / 180; // rad

// `options` are the session's (AutoScale, CustomMaxAngle, CustomMaxAngVelocity in natural units); `Model` has
// ExcitationFrequency() (T0/T) and LookAheadCapped(periods), which returns the maxima (Angle, AngleDeg,
// AngVelocity).
template <class Model>
PlotScales ParametricScales(Model& m, const Core::DisplayOptions& options, int periods) {
    const double f = m.ExcitationFrequency();
    if (!options.AutoScale) {
        const double angle = options.CustomMaxAngle;
        const double velocity = options.CustomMaxAngVelocity;
        const float degrees = float(Core::DegPerRad * angle);
        return {.Angle = Axis(angle, degrees, {{1, "0.0#"}, {10, "0.0"}}, "###"),
                .Velocity = Axis(velocity / f, velocity, {}, velocity * f < 10 ? "0.0" : "##")};
    }
    const auto max = m.LookAheadCapped(periods);
    const double velocity = std::fabs(max.AngVelocity);
    if (std::fabs(max.Angle) < float(ParametricFloorAngle)) {
        const double floored = Floored(velocity, ParametricFloorAngle);
        return {.Angle = Axis(ParametricFloorAngle, 0.1, {}, "0.0"),
                .Velocity = Axis(floored, float(floored * f), {}, ".0#")};
    }
    return {.Angle = Axis(std::fabs(max.Angle), max.AngleDeg, {{1, "0.0#"}, {10, "#.0"}}, "###"),
            .Velocity = Axis(velocity, velocity * f, {{10, "0.0"}}, "##")};
}

} // namespace Lab
