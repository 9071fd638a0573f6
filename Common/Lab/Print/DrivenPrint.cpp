#include "Common/Lab/Print/DrivenPrint.h"

namespace Lab {

namespace {

std::string Friction(const DrivenParameters& p) {
    return p.FrictionOn ? "quality " + p.QualityText : std::string("no friction");
}

std::string Drive(const DrivenParameters& p) {
    return p.Drive + ",  amplitude " + p.RodAmplitudeText + " degrees,  " + Friction(p);
}

} // namespace

std::vector<std::string> DrivenParameterLines(const DrivenParameters& p) {
    if (p.AtRest) return {"(" + Drive(p) + ",  zero initial conditions)"};
    return {"(" + Drive(p) + ",", "initial deflection  " + p.InitAngleText + " degrees,  initial angular velocity " +
                                      p.InitVelocityText + ")"};
}

std::vector<std::string> DrivenDescription(const DrivenParameters& p) {
    const std::string start = p.AtRest ? std::string(",  zero initial conditions.")
                                       : ",  initial deflection  " + p.InitAngleText +
                                             " degrees,  initial angular velocity " + p.InitVelocityText;
    return {"Radazi Rodezozavovo of Linear Torsion Pendulum\r", "Parameters: " + Drive(p) + start,
            "The columns in the file correspond to the following quantities:\r"
            "time, angle of deflection, angular velocity, steady defl. angle, steady velocity,"
            "natural defl. angle, natural angl. velocity, kinetic energy, potential energy, full energy.\r"};
}

std::vector<double> DrivenRow(double time, double angle, double velocity, double steadyAngle, double steadyVelocity,
                              double rodAngle, double stiffness) {
    const double x = float(angle), v = float(velocity);
    const double s = float(steadyAngle), sv = float(steadyVelocity);
    const double kin = v * v;
    const double pot = (x - rodAngle) * (x - rodAngle) * stiffness;
    return {time, x, v, s, sv, x - s, v - sv, kin, pot, kin + pot};
}

void DrawSectionHistory(FrameCanvas& canvas, const Core::SectionRing<1024>& ring, double maxAngle, double maxVelocity) {
    constexpr double radiusTwips = 35;
    constexpr CurveStyle style{.Width = 3};
    for (int i = 0; i <= ring.Top; ++i) {
        const CurvePoint at{.X = ring.At(0, i) / maxAngle, .Y = ring.At(1, i) / maxVelocity};
        canvas.Circle(at, radiusTwips, style);
        canvas.Dot(at, style);
    }
}

} // namespace Lab
