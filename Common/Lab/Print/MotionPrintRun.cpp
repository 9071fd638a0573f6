#include "Common/Lab/Print/MotionPrintRun.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Print/AxisText.h"

namespace Lab {

std::vector<PlotType<MotionPrintRun::Plot>> MotionPlotTypes() {
    using Run = MotionPrintRun;
    return {{.Look = {.Option = "Option_Angle",
                      .Caption = "Deflection Angle Plot",
                      .Figure = "Fig. 1  Deflection Angle Time Dependence Graph",
                      .Legend = LegendChoice::Disabled},
             .Draws = Run::AngleType},
            {.Look = {.Option = "Option_Velocity",
                      .Caption = "Angular Velocity Plot",
                      .Figure = "Fig. 2  Angular Velocity Time Dependence Graph",
                      .Legend = LegendChoice::Disabled},
             .Draws = Run::VelocityType},
            {.Look = {.Option = "Option_AngVel",
                      .Caption = "Angle and Velocity",
                      .Figure = "Fig. 3  Deflection Angle and Angular Velocity Graphs",
                      .Legend = LegendChoice::Enabled},
             .Draws = Run::AngleVelocityType},
            {.Look = {.Option = "Option_Phase",
                      .Caption = "Phase Diagram",
                      .Figure = "Fig. 4  Phase Diagram",
                      .Phase = true,
                      .Legend = LegendChoice::Disabled},
             .Draws = Run::PhaseType},
            {.Look = {.Option = "Option_Energy",
                      .Caption = "Energy Plot",
                      .Figure = "Fig. 5  Energy Time Dependence Graph",
                      .Energy = true,
                      .Legend = LegendChoice::Enabled},
             .Draws = Run::EnergyType}};
}

std::optional<std::string> MotionPrintRun::Problem() const {
    return ScalesProblem({MaxAngle, MaxVelocity, MaxEnergy});
}

std::vector<CurveStyle> MotionPrintRun::Curves() const {
    switch (Kind) {
    case AngleVelocityType:
        return {{.Width = 2}, {.Width = 3}};
    case EnergyType:
        return EnergyCurves();
    default:
        return {{.Width = 2}};
    }
}

void MotionPrintRun::Sample(std::vector<CurvePoint>& p) const {
    const auto [angle, velocity] = StateNow();
    const double x = angle / MaxAngle, v = velocity / MaxVelocity;
    switch (Kind) {
    case AngleType:
        p[0].Y = x;
        break;
    case VelocityType:
        p[0].Y = v;
        break;
    case AngleVelocityType:
        p[0].Y = v;
        p[1].Y = x;
        break;
    case PhaseType:
        p[0] = {.X = x, .Y = v};
        break;
    default: {
        const auto [kinetic, potential] = EnergiesNow();
        SampleEnergies(p, kinetic + potential, kinetic, potential, MaxEnergy);
    }
    }
}

FrameLabels MotionPrintRun::Labels() const {
    static constexpr FrameAxis Axes[] = {FrameAxis::Angle, FrameAxis::Velocity, FrameAxis::Angle, FrameAxis::Phase,
                                         FrameAxis::Energy};
    return FrameLabelsFor(Axes[Kind], Core::DegPerRad * MaxAngle, MaxVelocity, FreeBelowTen);
}

Legend MotionPrintRun::LegendLine() const {
    if (Kind == AngleVelocityType)
        return {.Items = {{"  - deflection angle,   ", {.Width = 3}}, {"  - angular velocity.", {.Width = 2}}}};
    if (Kind == EnergyType) return EnergyLegend("  - total energy,   ", EnergyLegendPoints);
    return {};
}

} // namespace Lab
