#include "Pendulum/PrintSet.h"

#include "Common/Lab/Print/AxisText.h"
#include "Common/Toolkit/Controls.h"
#include "Common/Toolkit/Printer.h"
#include "Common/Toolkit/Wiring.h"

#include <QAction>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace Pendulum {

namespace {

// What a plot type draws.
using Plot = PrintPlot;
constexpr Plot AngleType = Plot::Angle, VelocityType = Plot::Velocity, AngleVelocityType = Plot::AngleVelocity,
               PhaseType = Plot::Phase, EnergyType = Plot::Energy;

constexpr int BasicStepsPerPoint = 20;
constexpr Core::Color Red = Core::Rgb(255, 0, 0);
constexpr const char* VelocityBelowTen = "0.00";
constexpr double TextWidthLimit = 0.8; // of the sheet's width, for the heading and the caption

class Run : public Lab::PrintRun {
public:
    Run(const Session& session, const Model& model, const Lab::PlotType<PrintPlot>& type)
        : S(session)
        , M(model)
        , Kind(type.Draws) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& /*done*/) override {
        // The maxima of the parameters as they stand, and the initial conditions: every print starts at time 0.
        M.Apply(S);
        M.Restart();
        MaxAngle = Lab::PrintMaximum(M.Values().MaxAngle);
        MaxVelocity = Lab::PrintMaximum(M.Values().MaxAngVelocity);
        MaxEnergy = Lab::PrintMaximum(M.Values().InitEnergy);
        // Twenty steps per point, and never coarser than a skip.
        const int points = setup.Geometry.PointsPerPeriod;
        Steps = std::max(BasicStepsPerPoint, (CoarseStepsPerPeriod + points - 1) / points);
        K = Core::StepConstants::For(Core::TwoPi / points / Steps);
    }

    std::optional<std::string> Problem() const override {
        return Lab::ScalesProblem({MaxAngle, MaxVelocity, MaxEnergy});
    }

    void AdvancePoint() override { Wrapped = M.AdvancePrintPoint(Steps, K); }

    std::vector<Lab::CurveStyle> Curves() const override {
        const double edge = Core::Pi / MaxAngle;
        switch (Kind) {
        case AngleType:
            return {{.Width = 2, .WrapEdge = edge}};
        case AngleVelocityType:
            return {{.Width = 3, .WrapEdge = edge, .WrapColor = Lab::PrintBlue}, {.Width = 2, .Color = Red}};
        case PhaseType:
            return {{.Width = 2, .Color = Lab::PrintBlue, .WrapEdge = edge, .WrapColor = Lab::PrintBlue}};
        case EnergyType:
            return Lab::EnergyCurves();
        default:
            return {{.Width = 2}};
        }
    }

    void Sample(std::vector<Lab::CurvePoint>& p) const override {
        const double x = M.Motion().Angle / MaxAngle, v = M.Motion().AngVelocity / MaxVelocity;
        switch (Kind) {
        case AngleType:
            p[0] = {.Y = x, .Wrap = Wrapped};
            break;
        case VelocityType:
            p[0].Y = v;
            break;
        case AngleVelocityType:
            p[0] = {.Y = x, .Wrap = Wrapped};
            p[1].Y = v;
            break;
        case PhaseType:
            p[0] = {.X = x, .Y = v, .Wrap = Wrapped};
            break;
        default: {
            const Energies e = Now();
            Lab::SampleEnergies(p, e.Full, e.Kinetic, e.Potential, MaxEnergy);
        }
        }
    }

    Lab::FrameLabels Labels() const override {
        const double deg = Core::DegPerRad * MaxAngle;
        const Lab::BelowTen belowTen{.Velocity = VelocityBelowTen, .PhaseAngle = "0.0#"};
        switch (Kind) {
        case AngleType:
        case AngleVelocityType:
            return Lab::FrameLabelsFor(Lab::FrameAxis::Angle, deg, MaxVelocity);
        case VelocityType:
            return Lab::FrameLabelsFor(Lab::FrameAxis::Velocity, deg, MaxVelocity, belowTen);
        case PhaseType:
            return Lab::FrameLabelsFor(Lab::FrameAxis::Phase, deg, MaxVelocity, belowTen);
        default:
            return {};
        }
    }

    Lab::Legend LegendLine() const override {
        if (Kind == AngleVelocityType)
            return {.Items = {{"  - deflection angle,   ", {.Width = 3}},
                              {"  - angular velocity.", {.Width = 2, .Color = Red}}}};
        if (Kind == EnergyType) return Lab::EnergyLegend("  - full energy,   ");
        return {};
    }

    std::vector<std::string> ParameterLines() const override {
        return {(S.FrictionOn ? "(quality factor  " + S.QualityText : std::string("(no friction")) +
                ",  initial deflection  " + S.InitAngleText + "  degrees,  initial angular velocity  " +
                S.InitVelocityText + ")"};
    }

    std::vector<double> Row(double time) const override {
        const Energies e = Now();
        return {time, float(M.Motion().Angle), float(M.Motion().AngVelocity), e.Kinetic, e.Potential, e.Full};
    }

    std::vector<std::string> Description() const override {
        return {
            "Zudi Zudizorazudi and Rotations of Rigid Pendulum\r",
            (S.FrictionOn ? "Parameters:  quality factor  " + S.QualityText : std::string("Parameters:  no friction")) +
                ",  initial deflection  " + S.InitAngleText + " degrees,  initial angular velocity " +
                S.InitVelocityText,
            "The columns in the file correspond to the following quantities:\rtime, angle of deflection, "
            "angular velocity, kinetic energy, potential energy, full energy.\r"};
    }

private:
    // In the model's unit, without the factor 1/2 (the separatrix has 4), in single precision as written.
    struct Energies {
        float Kinetic, Potential, Full;
    };
    Energies Now() const {
        const float v = float(M.Motion().AngVelocity), x = float(M.Motion().Angle);
        const float kin = v * v, pot = 2 * (1 - std::cos(x));
        return {kin, pot, kin + pot};
    }

    Session S;
    Model M;
    Plot Kind;
    int Steps = BasicStepsPerPoint;
    int Wrapped = 0;
    Core::StepConstants K;
    double MaxAngle = 1, MaxVelocity = 1, MaxEnergy = 1;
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
        {.Look = {.Option = "Option_AngVel",
                  .Caption = "Angle and Velocity",
                  .Figure = "Fig. 3  Deflection Angle and Angular Velocity Graph",
                  .Legend = LegendChoice::On},
         .Draws = AngleVelocityType},
        {.Look = {.Option = "Option_Phase",
                  .Caption = "Phase Diagram",
                  .Figure = "Fig. 4  Phase Diagram of the Pendulum",
                  .Phase = true,
                  .Legend = LegendChoice::Off},
         .Draws = PhaseType},
        {.Look = {.Option = "Option_Energy",
                  .Caption = "Energy Plot",
                  .Figure = "Fig. 5  Energy Time Dependence Graph",
                  .Energy = true,
                  .Legend = LegendChoice::On},
         .Draws = EnergyType}};
    return types;
}

const Lab::PrintSetSpec& PrintSetSpec() {
    using Lab::LegendChoice;
    static const Lab::PrintSetSpec spec{
        .Caption = " Pendulum -- Print Job",
        .Begin = false,
        .Heading = "Zudi Zudizorazudi and Rotations of a Pendulum",
        .CaptionText = "Fig. 1  Deflection Angle Time Dependence Graph",
        .Page = {.LeastCaptionPoints = 8},
        .WriteInfo = "Instead of printing the plots to your system printer, \n"
                     "you can write the data obtained in the experiment \n"
                     "into an ASCII file in order to use it later on.  \n"
                     "To do this, choose the width and the time scale, \n"
                     "and click <Go> button.  The columns of the file give \n"
                     "values of the following quantities: time, deflection \n"
                     "angle, angular velocity, kinetic energy, potential \n"
                     "energy, total energy. \n",
        .File = {.Columns = {"time", "angle", "vel.", "kin.", "pot.", "full"}},
    };
    return spec;
}

PrintSet::PrintSet(Lab::WindowSet& windows, const Lab::PrintSetSpec& spec, Lab::PlotRuns runs)
    : Lab::PrintSet(windows, spec, std::move(runs)) {
    if (auto* write = Toolkit::Named<QAction>(*this, "Mnu_Write", "menu item")) write->setText("&Write to file ...");
    if (auto* heading = Toolkit::Named<QPlainTextEdit>(*this, "Text_Header", "text box"))
        connect(heading, &QPlainTextEdit::textChanged, this, [this, heading] { CheckTextWidth(*heading); });
    if (auto* caption = Toolkit::Named<QPlainTextEdit>(*this, "Text_Caption", "text box"))
        Toolkit::OnLostFocus(caption, [this, caption] { CheckTextWidth(*caption); });
}

Core::BoxText PrintSet::Worded(Core::BoxText box) const {
    if (box.Title == "TIME SCALE") {
        box.Title = "Time scale";
    } else if (box.Text == "This value is beyond the limit!") {
        box.Title = "Warning";
        box.Text = "This value exceeds the width of the paper!";
    }
    return box;
}

void PrintSet::CheckTextWidth(const QPlainTextEdit& box) {
    const double limitPx = TextWidthLimit * Geometry().SheetWidthTwips / Lab::SheetTwipsPerPixel;
    if (Sheet().TextWidth(box.toPlainText()) <= limitPx) return;
    ShowBox({.Title = "Warning!",
             .Text = "Caption too long!",
             .Icon = Core::BoxIcon::Exclamation,
             .Buttons = Core::BoxButtons::OkCancel});
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type) {
    return std::make_unique<Run>(session, model, type);
}

} // namespace Pendulum
