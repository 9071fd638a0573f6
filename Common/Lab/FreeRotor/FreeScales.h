// A free rotor's scales: the maxima that the scales in force show, which its windows share and its FreeRotorControl
// notes in the session (after a change of the model those of the model's look-ahead from the start, after a view has
// fitted its scales the ones it chose, floored or custom; the dial's mark of the largest deflection, the automatic
// maxima of the Options dialog and the dry views' time scale read them), and the automatic or custom scales of the
// plot and phase views.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Plots/AxisScale.h"

#include <algorithm>
#include <cmath>

namespace Lab {

struct FreeScales {
    float Angle = 0; // rad
    float AngVelocity = 0;
    float Energy = 0;
};

// The session's parameters into the model, and the scales back at the model's look-ahead from the start.
template <class Session, class Model>
void ApplySession(Session& session, Model& model) {
    model.Apply(session);
    const auto& start = model.StartMaxima();
    session.Scales = {
        .Angle = float(start.Angle), .AngVelocity = float(start.AngVelocity), .Energy = float(start.Energy)};
}

// How a free rotor's automatic scales are floored.
struct FreeScaleFloors {
    double FloorDeg = 0;            // the angle scale reaches at least this
    double LeastVelocity = 0;       // the velocity scale reaches at least this too
    bool VelocityWithAngle = false; // a floored angle scale raises the velocity scale to the floor as well
};

// The maxima of a free rotor's scales, in rad and natural units, and the edge of the angle axis in degrees; the
// energy's for a view that shows it.
struct FreeScaleMaxima {
    double Angle = 0;
    double Velocity = 0;
    float AngleDeg = 0;
    double Energy = 0;
};

// The maxima of a look-ahead of one period from the model's checkpoint, run when it is called.
template <class Model>
class LookAheadOnePeriod {
public:
    explicit LookAheadOnePeriod(Model& model)
        : M(model) {}
    auto operator()() const { return M.LookAhead(1); }

private:
    Model& M;
};

// The scales from a look-ahead of one period (automatic) or from the options (custom), noted in the session as the
// scales in force.
template <class Session, class Model>
FreeScaleMaxima FitFreeScales(Session& s, Model& m, const FreeScaleFloors& floors) {
    const double floor = floors.FloorDeg * Core::RadPerDeg;
    double angle = 0, velocity = 0;
    float angleDeg = 0;
    if (s.Options.AutoScale) {
        const auto run = m.LookAhead(1);
        s.Scales.Energy = run.Energy;
        angle = std::fabs(run.Angle);
        velocity = Floored(run.AngVelocity, floors.LeastVelocity);
        angleDeg = run.AngleDeg;
        if (angleDeg < floors.FloorDeg) {
            angleDeg = float(floors.FloorDeg);
            angle = floor;
            if (floors.VelocityWithAngle) velocity = std::max(velocity, floor); // a floor never lowers a maximum
        }
    } else {
        angle = s.Options.CustomMaxAngle;
        velocity = s.Options.CustomMaxAngVelocity;
        angleDeg = float(angle * Core::DegPerRad);
    }
    s.Scales.Angle = float(angle);
    s.Scales.AngVelocity = float(velocity);
    return {.Angle = angle, .Velocity = velocity, .AngleDeg = angleDeg};
}

} // namespace Lab
