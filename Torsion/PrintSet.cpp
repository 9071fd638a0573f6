#include "Torsion/PrintSet.h"

#include "Common/Lab/FreeRotor/LinearEnergies.h"
#include "Common/Lab/Print/MotionPrintRun.h"

#include <cmath>

namespace Torsion {

namespace {

constexpr int BasicStepsPerPoint = 4;

class Run : public Lab::MotionPrintRun {
public:
    Run(const Session& session, const Model& model, const Lab::PlotType<PrintPlot>& type)
        : MotionPrintRun(type, 7)
        , S(session)
        , M(model) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& done) override {
        M.Restart();
        for (int i = 1; i <= setup.BeginPeriod; ++i) {
            M.AdvanceOnePeriod();
            done(i);
        }
        M.SavePeriodStart();
        const Maxima run = M.LookAhead(1);
        MaxAngle = Lab::PrintMaximum(run.Angle);
        MaxVelocity = Lab::PrintMaximum(run.AngVelocity);
        MaxEnergy = Lab::PrintMaximum(run.Energy);
        // Four steps per point, and never coarser than a skip.
        const int points = setup.Geometry.PointsPerPeriod;
        Steps = std::max(BasicStepsPerPoint, (CoarseStepsPerPeriod + points - 1) / points);
        K = Core::StepConstants::For(Core::TwoPi / points / Steps);
    }

    void AdvancePoint() override { M.AdvanceSteps(Steps, K); }

    std::vector<std::string> ParameterLines() const override {
        return {(S.FrictionOn ? "(quality factor  " + S.QualityText : std::string("(no viscous friction")) +
                ",  initial deflection  " + S.InitAngleText + "  degrees,  initial angular velocity  " +
                S.InitVelocityText + ")"};
    }

    std::vector<double> Row(double time) const override {
        return Lab::LinearEnergyRow(time, M.Motion().Angle, M.Motion().AngVelocity);
    }

    std::vector<std::string> Description() const override {
        return {
            "Zudi Zudizorazudi of Linear Torsion Pendulum\r",
            (S.FrictionOn ? "Parameters:  quality factor  " + S.QualityText : std::string("Parameters:  no friction")) +
                ",  initial deflection  " + S.InitAngleText + " degrees,  initial angular velocity " +
                S.InitVelocityText,
            "The columns in the file correspond to the following quantities:\rtime, angle of deflection, "
            "angular velocity, kinetic energy, potential energy, total energy.\r"};
    }

protected:
    std::pair<double, double> StateNow() const override { return {M.Motion().Angle, M.Motion().AngVelocity}; }
    std::pair<double, double> EnergiesNow() const override {
        const Lab::LinearEnergies e = Lab::LinearEnergies::Of(M.Motion().Angle, M.Motion().AngVelocity);
        return {e.Kinetic, e.Potential};
    }

private:
    Session S;
    Model M;
    int Steps = BasicStepsPerPoint;
    Core::StepConstants K;
};

} // namespace

// The window's plot types, in its order.
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes() {
    using Lab::LegendChoice;
    static const std::vector<Lab::PlotType<PrintPlot>> types = Lab::MotionPlotTypes();
    return types;
}

const Lab::PrintSetSpec& PrintSetSpec() {
    static const Lab::PrintSetSpec spec{
        .Caption = " Print Job (Linear Oscillator)",
        .Heading = "Zudi Zudizorazudi of Linear Torsion Spring Pendulum",
        .CaptionTextAtLoad = true,
        .WriteInfo = "Instead of printing the plots to your system printer you can write the data obtained in the "
                     "experiment into an ASCII file in order to use it later on.  To do this, choose the desired "
                     "time scale, and click <Go> button.  The columns of the file give values of the following "
                     "quantities: time, deflection angle, angular velocity, kinetic energy, potential energy, total "
                     "energy. ",
        .File = {.Columns = {"time", "angle", "vel.", "kin.", "pot.", "full"}},
        .TextTooLongTitle = "Caption",
        .CaptionWithinPlot = true,
    };
    return spec;
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type) {
    return std::make_unique<Run>(session, model, type);
}

} // namespace Torsion
