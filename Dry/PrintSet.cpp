#include "Dry/PrintSet.h"

#include "Common/Lab/FreeRotor/LinearEnergies.h"
#include "Common/Lab/Print/AxisText.h"
#include "Common/Toolkit/Wiring.h"

#include <QLineEdit>

#include <cmath>

namespace Dry {

namespace {

// What a plot type draws.
using Plot = PrintPlot;
constexpr Plot AngleType = Plot::Angle, VelocityType = Plot::Velocity, PhaseType = Plot::Phase,
               EnergyType = Plot::Energy;

constexpr int BasicStepsPerPoint = 4;
constexpr double LeastMarkPx = 3; // narrower dead-zone marks on the phase axis are left out

class Run : public Lab::PrintRun {
public:
    Run(const Session& session, const Model& model, const Lab::PlotType<PrintPlot>& type)
        : S(session)
        , M(model)
        , Kind(type.Draws) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& /*done*/) override {
        M.Apply(S);
        M.Restart();
        MaxAngle = Lab::PrintMaximum(M.MaxAngle());
        MaxVelocity = Lab::PrintMaximum(M.MaxAngVelocity());
        MaxEnergy = Lab::PrintMaximum(M.InitAngle() * M.InitAngle() + M.InitAngVelocity() * M.InitAngVelocity());
        PhaseMaxAngle = Lab::PrintMaximum(M.StartMaxima().Angle);
        // The centre dots and dead-zone marks: the swing reaches beyond the dead zone on either side.
        Marks = std::fabs(M.StartMaxima().Angle) > M.DeadZone();
        const int points = setup.Geometry.PointsPerPeriod;
        HalfWidthPx = setup.Geometry.UsedWidthPx / 2.0 - 2;
        const int steps = std::max(BasicStepsPerPoint, (CoarseStepsPerPeriod + points - 1) / points);
        M.SetViewTiming({.FramesPerPeriod = points, .SubframesPerFrame = 1, .StepsPerSubframe = steps});
    }

    std::optional<std::string> Problem() const override {
        return Lab::ScalesProblem({MaxAngle, MaxVelocity, MaxEnergy});
    }

    void AdvancePoint() override { M.AdvancePrintSteps(); }
    bool CanContinue() const override { return !M.Stopped(); }

    std::vector<Lab::CurveStyle> Curves() const override {
        switch (Kind) {
        case AngleType:
            return {{.Width = 1, .Dots = true}, {.Width = 2}};
        case EnergyType:
            return Lab::EnergyCurves();
        default:
            return {{.Width = 2}};
        }
    }

    void Sample(std::vector<Lab::CurvePoint>& p) const override {
        const double v = M.Motion().AngVelocity / MaxVelocity;
        switch (Kind) {
        case AngleType:
            p[0].Y =
                Marks && !M.Stopped() ? -M.DeadZone() * Core::Sgn(M.Motion().AngVelocity) / MaxAngle : Lab::NoValue;
            p[1].Y = M.Motion().Angle / MaxAngle;
            break;
        case VelocityType:
            p[0].Y = v;
            break;
        case PhaseType:
            p[0] = {.X = M.Motion().Angle / PhaseMaxAngle, .Y = v};
            break;
        default: {
            const Lab::LinearEnergies e = Lab::LinearEnergies::Of(M.Motion().Angle, M.Motion().AngVelocity);
            Lab::SampleEnergies(p, e.Total(), e.Kinetic, e.Potential, MaxEnergy);
        }
        }
    }

    void DrawBefore(Lab::FrameCanvas& canvas, bool continuing) override {
        if (Kind != PhaseType || continuing || !Marks) return;
        const double edge = M.DeadZone() / PhaseMaxAngle;
        if (edge * HalfWidthPx <= LeastMarkPx) return;
        const double up = 2 * canvas.PerPixelY();
        for (double x : {-edge, edge}) canvas.Line({.X = x, .Y = -up}, {.X = x, .Y = up}, {.Width = 3});
    }

    Lab::FrameLabels Labels() const override {
        const double deg = Core::DegPerRad * MaxAngle;
        const double vel = Lab::PrintMaximum(M.StartMaxima().AngVelocity);
        switch (Kind) {
        case AngleType:
            return Lab::FrameLabelsFor(Lab::FrameAxis::Angle, deg, vel);
        case VelocityType:
            return Lab::FrameLabelsFor(Lab::FrameAxis::Velocity, deg, vel, Lab::FreeBelowTen);
        case PhaseType:
            return Lab::FrameLabelsFor(Lab::FrameAxis::Phase, Core::DegPerRad * PhaseMaxAngle, MaxVelocity,
                                       Lab::FreeBelowTen);
        default:
            return {};
        }
    }

    Lab::Legend LegendLine() const override {
        if (Kind != EnergyType) return {};
        return Lab::EnergyLegend("  - total energy,   ");
    }

    std::vector<std::string> ParameterLines() const override {
        return {"(dead zone  " + S.DeadZoneText + (S.FrictionOn ? " degrees,  quality  " + S.QualityText : " degrees") +
                ",  initial deflection  " + S.InitAngleText + "  degrees,  initial angular velocity  " +
                S.InitVelocityText + ")"};
    }

    std::vector<double> Row(double time) const override {
        return Lab::LinearEnergyRow(time, M.Motion().Angle, M.Motion().AngVelocity);
    }

    std::vector<std::string> Description() const override {
        return {"Zudi Zudizorazudi of Torsion Pendulum with Dry Friction\r",
                "Parameters:  dead zone  " + S.DeadZoneText +
                    (S.FrictionOn ? " degrees,  quality  " + S.QualityText : " degrees,  no viscous friction") +
                    ",  initial deflection  " + S.InitAngleText + " degrees,  initial angular velocity " +
                    S.InitVelocityText,
                "The columns in the file correspond to the following quantities:\rtime, angle of deflection, "
                "angular velocity, kinetic energy, potential energy, total energy.\r"};
    }

private:
    Session S;
    Model M;
    Plot Kind;
    bool Marks = false;
    double HalfWidthPx = 1;
    double MaxAngle = 1, MaxVelocity = 1, MaxEnergy = 1, PhaseMaxAngle = 1;
};

} // namespace

// The window's plot types, in its order.
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes() {
    using Lab::LegendChoice;
    static const std::vector<Lab::PlotType<PrintPlot>> types{
        {.Look = {.Option = "Option_Angle",
                  .Caption = "Deflection Angle Plot",
                  .Figure = "Fig. 1  Deflection Angle Time Dependence Graph",
                  .Legend = LegendChoice::Off},
         .Draws = AngleType},
        {.Look = {.Option = "Option_Velocity",
                  .Caption = "Angular Velocity Plot",
                  .Figure = "Fig. 2  Angular Velocity Time Dependence Graph",
                  .Legend = LegendChoice::Off},
         .Draws = VelocityType},
        {.Look = {.Option = "Option_Phase",
                  .Caption = "Phase Diagram",
                  .Figure = "Fig. 3  Phase Diagram of Oscillations",
                  .Phase = true,
                  .Legend = LegendChoice::Off},
         .Draws = PhaseType},
        {.Look = {.Option = "Option_Energy",
                  .Caption = "Energy Plot",
                  .Figure = "Fig. 4  Energy Time Dependence Graph",
                  .Energy = true,
                  .Legend = LegendChoice::On},
         .Draws = EnergyType}};
    return types;
}

const Lab::PrintSetSpec& PrintSetSpec() {
    using Lab::LegendChoice;
    static const Lab::PrintSetSpec spec{
        .Caption = "Print Job (Pendulum with Dry Friction)",
        .Periods = 4,
        .Begin = false,
        .Heading = "Oscillations of the Torsion Pendulum with Dry Friction",
        .CaptionText = "Fig. 1  Deflection Angle Time Dependence Graph",
        .GoCaption = "Go",
        .MoreCaption = "More...",
        .EjectCaption = "Eject",
        .CloseCaption = "Close",
        .WriteInfo = "Instead of printing the plots to your system printer you can write the data obtained in the "
                     "experiment to an ASCII file in order to use it later on.  To do this, choose the time scale "
                     "(number of periods to store), and click on the <Go> button.  The columns of the file give "
                     "values of the following quantities:  time, deflection angle, angular velocity, kinetic "
                     "energy, potential energy, full energy.",
        .File = {.Columns = {"time", "angle", "vel.", "kin.", "pot.", "total"}},
        .TextTooLongTitle = "Caption",
        .CaptionWithinPlot = true,
    };
    return spec;
}

PrintSet::PrintSet(Lab::WindowSet& windows, const Lab::PrintSetSpec& spec, Lab::PlotRuns runs)
    : Lab::PrintSet(windows, spec, std::move(runs)) {
    if (auto* width = Toolkit::Named<QLineEdit>(*this, "Text_Width", "text box")) width->setText("8.0");
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type) {
    return std::make_unique<Run>(session, model, type);
}

} // namespace Dry
