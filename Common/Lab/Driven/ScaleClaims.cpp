#include "Common/Lab/Driven/ScaleClaims.h"

namespace Lab {

const CurveFit& DrivenCurves::operator[](Curve c) const {
    switch (c) {
    case Curve::Steady:
        return Steady;
    case Curve::Natural:
        return Natural;
    case Curve::Run:
        break;
    }
    return Run;
}

namespace {

double On(const CurveFit& fit, Chart chart) {
    return chart == Chart::Velocity ? fit.Velocity : fit.Angle;
}

bool Holds(const ScaleClaim& claim, const DrivenCurves& curves) {
    const double mine = On(curves[claim.By], claim.On);
    for (Curve rival : {Curve::Run, Curve::Steady, Curve::Natural})
        if ((claim.Over & unsigned(rival)) && !(mine > On(curves[rival], claim.On))) return false;
    return true;
}

} // namespace

PlotScales ApplyClaims(PlotScales scales, ScaleClaims claims, const DrivenCurves& curves) {
    for (const ScaleClaim& claim : claims) {
        if (!Holds(claim, curves)) continue;
        const PlotScales& theirs = curves[claim.By].Scales;
        if (unsigned(claim.Sets) & unsigned(Chart::Angle)) scales.Angle = theirs.Angle;
        if (unsigned(claim.Sets) & unsigned(Chart::Velocity)) scales.Velocity = theirs.Velocity;
    }
    return scales;
}

} // namespace Lab
