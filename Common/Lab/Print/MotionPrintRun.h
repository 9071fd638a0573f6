// A print run of the five plots of one rotor's motion, each a MotionPrintRun::Plot that its type draws: the deflection
// angle, the angular velocity, both (the angle the thicker), the phase diagram and the energies, each scaled by the
// maxima the run's start sets (MaxAngle, MaxVelocity, MaxEnergy) and labelled as the free rotors print them. A run over
// a model adds its start, its points, its state with the energies, the parameter lines, the data file's rows and its
// description.
#pragma once

#include "Common/Lab/Print/PrintRun.h"

#include <utility>

namespace Lab {

class MotionPrintRun : public PrintRun {
public:
    enum Plot { AngleType, VelocityType, AngleVelocityType, PhaseType, EnergyType };

    // The plot `type` draws; the energy legend's font shrinks down to `energyLegendPoints`.
    explicit MotionPrintRun(const PlotType<Plot>& type, double energyLegendPoints = Legend{}.LeastPoints)
        : Kind(type.Draws)
        , EnergyLegendPoints(energyLegendPoints) {}

    std::optional<std::string> Problem() const override;
    std::vector<CurveStyle> Curves() const override;
    void Sample(std::vector<CurvePoint>& p) const override;
    FrameLabels Labels() const override;
    Legend LegendLine() const override;

protected:
    // The angle and the angular velocity now.
    virtual std::pair<double, double> StateNow() const = 0;
    // The kinetic and the potential energy now.
    virtual std::pair<double, double> EnergiesNow() const = 0;

    const Plot Kind;
    double MaxAngle = 1, MaxVelocity = 1, MaxEnergy = 1;

private:
    double EnergyLegendPoints;
};

// The plot types of the five plots, each drawing its MotionPrintRun::Plot.
std::vector<PlotType<MotionPrintRun::Plot>> MotionPlotTypes();

} // namespace Lab
