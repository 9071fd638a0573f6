// What the print runs of the parametric pair (a torsion pendulum whose moment of inertia is modulated) have in
// common: scales that cover the motion from t = 0 to the end of the printed interval, the check that More stays
// inside them, the frame labels of their four plot types, and the parameter texts of the page and the data file.
//
// The model is the run's own copy; it gives its initial conditions and a look-ahead from a start it is given
// (LookAheadFrom, returning the maxima). The session gives the texts of the modulation and of the initial
// conditions and the friction switch.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/PrintRun.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Lab {

struct ParametricPrintScales {
    double Angle = 1, Velocity = 1, Energy = 1;

    std::optional<std::string> Problem() const { return ScalesProblem({Angle, Velocity, Energy}); }
};

// The scales of a plot over `periods` periods from the initial conditions; the look-ahead leaves `m` wherever it
// ends, so the run restarts it afterwards.
template <class Model>
ParametricPrintScales ParametricPrintScalesFrom(Model& m, int periods) {
    const auto max = m.LookAheadFrom(m.InitAngle(), m.InitAngVelocity(), periods);
    return {PrintMaximum(max.Angle), PrintMaximum(max.AngVelocity), PrintMaximum(max.Energy)};
}

// Whether `periods` more periods from the model's present state stay inside the scales of this plot.
template <class Model>
bool ParametricStaysWithin(Model ahead, int periods, const ParametricPrintScales& scales) {
    const auto max = ahead.LookAheadFrom(ahead.Motion().Angle, ahead.Motion().AngVelocity, periods);
    return scales.Angle >= std::fabs(max.Angle) && scales.Velocity >= std::fabs(max.AngVelocity);
}

// The labels of the frame whose vertical axis is `axis`: angles in degrees, velocities in the modulation's frequency
// units.
inline FrameLabels ParametricFrameLabels(FrameAxis axis, const ParametricPrintScales& scales, double frequency) {
    return FrameLabelsFor(axis, Core::DegPerRad * scales.Angle, scales.Velocity * frequency);
}

template <class Model>
bool ParametricInitialMotion(const Model& m) {
    return m.InitAngle() != 0 || m.InitAngVelocity() != 0;
}

// "period of modulation  ...,  depth of modulation  ...  percent,  " and the quality (after `quality`) or
// "no friction".
template <class Session>
std::string ParametricParameterHead(const Session& s, const char* quality) {
    return "period of modulation  " + s.ExcitationPeriodText + ",  depth of modulation  " + s.DepthText +
           "  percent,  " + (s.FrictionOn ? quality + s.QualityText : std::string("no friction"));
}

// The lines under the plot: the head and the initial conditions in parentheses, on two lines when they are not zero.
template <class Session, class Model>
std::vector<std::string> ParametricParameterLines(const Session& s, const Model& m, const char* quality) {
    const std::string head = ParametricParameterHead(s, quality);
    if (!ParametricInitialMotion(m)) return {"(" + head + ",  zero initial conditions)"};
    return {"(" + head + ",", "initial deflection  " + s.InitAngleText + " degrees,  initial angular velocity " +
                                  s.InitVelocityText + ")"};
}

// The parameter line of the data file's description.
template <class Session, class Model>
std::string ParametricFileParameters(const Session& s, const Model& m, const char* quality) {
    return "Parameters:  " + ParametricParameterHead(s, quality) +
           (ParametricInitialMotion(m) ? ",  initial deflection  " + s.InitAngleText +
                                             " degrees,  initial angular velocity " + s.InitVelocityText
                                       : std::string(",  zero initial conditions."));
}

} // namespace Lab
