// The scales of the energy view of the parametric pair, whose time unit is the modulation phase: a velocity of the
// integrator divided by T/T0 is one in natural units, and the energies (without the factor 1/2) are those of the
// integrator, the potential T^2 phi^2 and the kinetic energy of the present moment of inertia.
//
// Automatic scales are the maxima of the look-ahead over the coming sweep. A look-ahead that passes the break limit
// shows one full turn: 360 degrees, a velocity of 2 pi in natural units and the potential energy of a full turn. A
// motion that stays below 0.1 degree is drawn on that floor, its velocity and energy on the floor's. Custom scales
// are the options' maxima (at least 0.001, rad and natural units) with the well's top at the angle's edge; their
// labels show the custom angle itself (1.4 degrees reads "1.4").
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Plots/AxisScale.h"

#include <algorithm>
#include <cmath>

namespace Lab {

inline constexpr double ParametricEnergyFloor = 0.1 * Core::Pi / 180; // rad
inline constexpr double LeastCustomMaximum = 0.001;                   // rad, natural units

// `options` are the session's (AutoScale, CustomMaxAngle, CustomMaxAngVelocity); `Model` has ExcitationFrequency()
// (T0/T), StiffnessCoef() (T^2) and LookAheadCapped(periods), which returns the maxima (Angle, AngleDeg, AngVelocity,
// Energy); `breakLimit` is its break limit in rad.
template <class Model>
EnergyScales ParametricEnergyScales(Model& m, const Core::DisplayOptions& options, int periods, double breakLimit) {
    const double f = m.ExcitationFrequency(), k = m.StiffnessCoef();
    if (!options.AutoScale) {
        const double a = std::max(double(options.CustomMaxAngle), LeastCustomMaximum);
        const double v = std::max(double(options.CustomMaxAngVelocity), LeastCustomMaximum) / f;
        const float degrees = float(a * Core::DegPerRad); // labelled as the time plots label it, not in whole degrees
        return {.Angle = Axis(a, degrees, {{1, "0.0"}, {10, "#.0"}}, "###"), .Velocity = v, .Energy = k * a * a};
    }
    const auto max = m.LookAheadCapped(periods);
    if (max.Angle > float(breakLimit))
        return {.Angle = Axis(Core::TwoPi, 360, {}, "###"),
                .Velocity = Core::TwoPi / f,
                .Energy = k * Core::TwoPi * Core::TwoPi};
    const double floor = ParametricEnergyFloor;
    const double a = Floored(max.Angle, floor);
    return {.Angle = Axis(a, std::max(double(max.AngleDeg), 0.1), {{1, "0.0"}, {10, "#.0"}}, "###"),
            .Velocity = Floored(max.AngVelocity, floor),
            .Energy = Floored(max.Energy, k * floor * floor)};
}

} // namespace Lab
