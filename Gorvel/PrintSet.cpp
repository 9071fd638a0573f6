#include "Gorvel/PrintSet.h"

#include "Common/Lab/Parametric/ParametricPrint.h"

#include <algorithm>
#include <cmath>

namespace Gorvel {

namespace {

// What a plot type draws: the frame's vertical axis names it.
using Plot = Lab::FrameAxis;
constexpr Plot AngleType = Plot::Angle, VelocityType = Plot::Velocity, PhaseType = Plot::Phase,
               EnergyType = Plot::Energy;

const Lab::CurveStyle ModulationDots{.Width = 1, .Dots = true};

class Run : public Lab::PrintRun {
public:
    Run(const Session& session, const Model& model, const Lab::PlotType<PrintPlot>& type)
        : S(session)
        , M(model)
        , Kind(type.Draws) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& done) override {
        Periods = setup.Geometry.Periods;
        // The scales cover the whole motion from t = 0 to the end of the printed interval.
        Max = Lab::ParametricPrintScalesFrom(M, setup.BeginPeriod + Periods);
        const int coarsePerPeriod = 2 * M.CoarseStepsPerHalf();

        M.Restart();
        for (int i = 1; i <= setup.BeginPeriod; ++i) {
            M.AdvanceOnePeriod();
            done(i);
        }
        M.SavePeriodStart();
        // CInt(1 + 3 T) steps per point, and never coarser than a skip.
        const int points = setup.Geometry.PointsPerPeriod;
        HalfPoints = points / 2;
        const int steps =
            std::max(Core::RoundToInt(1 + 3 * M.ExcitationPeriod()), (coarsePerPeriod + points - 1) / points);
        M.SetViewTiming({.FramesPerPeriod = points, .SubframesPerFrame = 1, .StepsPerSubframe = steps});
        InHalf = 0;
        SwitchDue = false;
    }

    std::optional<std::string> Problem() const override { return Max.Problem(); }

    // A half period ends with a switch of the inertia. The switch is made before the next point, so that the data
    // row of the last point of a half shows the motion just before it; a drawn plot makes it at once (Jump).
    void AdvancePoint() override {
        Jump();
        M.AdvancePrintSteps();
        if (++InHalf == HalfPoints) {
            InHalf = 0;
            SwitchDue = true;
        }
    }

    bool Jump() override {
        if (!SwitchDue) return false;
        SwitchDue = false;
        M.ToggleInertia();
        return true;
    }

    // The next interval must stay inside the scales of this plot.
    bool CanContinue() const override {
        Model ahead = M;
        if (SwitchDue) ahead.ToggleInertia();
        return Lab::ParametricStaysWithin(ahead, Periods, Max);
    }

    std::vector<Lab::CurveStyle> Curves() const override {
        switch (Kind) {
        case AngleType:
        case VelocityType:
            return {ModulationDots, {.Width = 2}};
        case PhaseType:
            return {{.Width = 2}};
        default:
            break;
        }
        std::vector<Lab::CurveStyle> curves = Lab::EnergyCurves();
        curves.insert(curves.begin(), ModulationDots);
        return curves;
    }

    void Sample(std::vector<Lab::CurvePoint>& p) const override {
        // The modulation: Depth of the half height above the middle while the weights are out, below while in.
        const double modulation = M.Depth() * int(M.InertiaState());
        const double x = M.Motion().Angle / Max.Angle, v = M.Motion().AngVelocity / Max.Velocity;
        switch (Kind) {
        case AngleType:
            p[0].Y = modulation;
            p[1].Y = x;
            break;
        case VelocityType:
            p[0].Y = modulation;
            p[1].Y = v;
            break;
        case PhaseType:
            p[0] = {.X = x, .Y = v};
            break;
        default: {
            const double kin = Kinetic(), pot = Potential();
            p[0].Y = modulation;
            Lab::SampleEnergies(std::span(p).subspan(1), float(kin + pot), kin, pot, Max.Energy);
        }
        }
    }

    // The switches recorded so far: each a vertical jump of the velocity at its angle.
    void DrawAfter(Lab::FrameCanvas& canvas, bool continuing) override {
        if (Kind != PhaseType || !S.Options.ShowHistory || continuing) return;
        const auto& r = M.Records();
        const int last = r.Top == r.Length - 1 ? r.Top : r.Top - 1;
        const Lab::CurveStyle style{.Width = 2};
        auto jump = [&](RecordChannel angle, int i) {
            const double x = r.At(angle, i) / Max.Angle;
            canvas.Line({x, r.At(angle + 1, i) / Max.Velocity}, {x, r.At(angle + 2, i) / Max.Velocity}, style);
        };
        for (int i = 0; i <= last; ++i) {
            jump(PoincareAngles, i);
            jump(HalfPeriodAngles, i);
        }
    }

    Lab::FrameLabels Labels() const override { return Lab::ParametricFrameLabels(Kind, Max, M.ExcitationFrequency()); }

    Lab::Legend LegendLine() const override {
        if (Kind == EnergyType) return Lab::EnergyLegend("  - full energy,   ");
        if (Kind == PhaseType) return {};
        return {.Items = {{"  - motion of the pendulum,   ", {.Width = 3}},
                          {"  - moment of inertia variation.", {.Width = 1}}}};
    }

    std::vector<std::string> ParameterLines() const override {
        return Lab::ParametricParameterLines(S, M, "quality factor ");
    }

    std::vector<double> Row(double time) const override {
        const double kin = Kinetic(), pot = Potential();
        return {time, double(float(M.Motion().Angle)), double(float(M.Motion().AngVelocity)), kin, pot, kin + pot};
    }

    std::vector<std::string> Description() const override {
        return {"Parametric Oscillations of Linear Torsion Pendulum (square-wave modulation)\r",
                Lab::ParametricFileParameters(S, M, "quality "),
                "The columns in the file correspond to the following quantities:\rtime, angle of deflection, "
                "angular velocity, kinetic energy, potential energy, total energy.\r"};
    }

private:
    // (J/J0) v^2 and T^2 phi^2 of the single-precision state, each rounded to single precision.
    double Kinetic() const {
        const double v = float(M.Motion().AngVelocity);
        return float(v * v / M.InverseInertia());
    }
    double Potential() const {
        const double x = float(M.Motion().Angle);
        return float(M.StiffnessCoef() * x * x);
    }

    Session S;
    Model M;
    Plot Kind;
    int Periods = 1;
    int HalfPoints = 1;
    int InHalf = 0;
    bool SwitchDue = false;
    Lab::ParametricPrintScales Max;
};

} // namespace

// The window's plot types, in its order.
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes() {
    using Lab::LegendChoice;
    static const std::vector<Lab::PlotType<PrintPlot>> types{
        {.Look = {.Option = "Option_Angle",
                  .Caption = "Deflection Angle Plot",
                  .Figure = "Fig. 1  Deflection Angle Time Dependence Plot",
                  .Legend = LegendChoice::On},
         .Draws = AngleType},
        {.Look = {.Option = "Option_Velocity",
                  .Caption = "Angular Velocity Plot",
                  .Figure = "Fig. 2  Angular Velocity Time Dependence Plot",
                  .Legend = LegendChoice::On},
         .Draws = VelocityType},
        {.Look = {.Option = "Option_Phase",
                  .Caption = "Phase Diagram",
                  .Figure = "Fig. 3  Phase Diagram of Oscillations",
                  .Phase = true,
                  .Legend = LegendChoice::Off},
         .Draws = PhaseType},
        {.Look = {.Option = "Option_Energy",
                  .Caption = "Energy Plot",
                  .Figure = "Fig. 4  Energy Time Dependence Plot",
                  .Energy = true,
                  .Legend = LegendChoice::On},
         .Draws = EnergyType}};
    return types;
}

const Lab::PrintSetSpec& PrintSetSpec() {
    using Lab::LegendChoice;
    static const Lab::PrintSetSpec spec{
        .Caption = "Print Job",
        .Periods = 10,
        .BeginText = " 0",
        .Heading = "Parametric Oscillations at Square-Wave Modulation",
        .CaptionText = "Deflection Angle Time Dependence Plot",
        .Points = Lab::PointsRule::EvenDown,
        .Page = {.HeadingAdvanceTwips = 900, .SerifHeading = true},
        .WriteInfo = "Instead of printing the plots on your system printer\n"
                     "you can write the data obtained in the experiment \n"
                     "to an ASCII file (in order to use it later on).\n"
                     "To do this, choose the time scale (and the width), \n"
                     "and click <Go> button. The columns of the file give\n"
                     "values of the following quantities: time, deflection \n"
                     "angle, angular velocity, kinetic energy, potential \n"
                     "energy, full energy. \n",
        .ScaleDigitTitle = "Warning !",
        .BeginDigitTitle = "Warning!",
        .File = {.DefaultName = "parres.dat",
                 .OverwriteBefore = "File with the name ",
                 .OverwriteAfter = " already exists. Overwrite it?",
                 .Columns = {"time", "angle", "vel.", "kin.", "pot.", "full"}},
        .EjectProblem = "Unable to print on your system printer!",
        .CloseBoxUnloads = true,
    };
    return spec;
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type) {
    return std::make_unique<Run>(session, model, type);
}

} // namespace Gorvel
