#include "Lintum/PrintSet.h"

#include "Common/Lab/Parametric/ParametricPrint.h"
#include "Common/Toolkit/Wiring.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

// What a plot type draws: the frame's vertical axis names it.
using Plot = Lab::FrameAxis;
constexpr Plot AngleType = Plot::Angle, VelocityType = Plot::Velocity, PhaseType = Plot::Phase,
               EnergyType = Plot::Energy;

const Lab::CurveStyle Weights{.Width = 1, .Color = Core::Rgb(255, 0, 0)};
constexpr double SectionRadiusTwips = 16; // the stroboscopic point of each printed period
constexpr double HistoryRadiusTwips = 12; // the points the views collected

class Run : public Lab::PrintRun {
public:
    Run(const Session& session, const Model& model, const Lab::PlotType<PrintPlot>& type)
        : S(session)
        , M(model)
        , Kind(type.Draws) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& done) override {
        Periods = setup.Geometry.Periods;
        Points = setup.Geometry.PointsPerPeriod;
        // The scales cover the whole motion from t = 0 to the end of the printed interval.
        Max = Lab::ParametricPrintScalesFrom(M, setup.BeginPeriod + Periods);

        M.Restart();
        // CInt(1 + 3 T) steps per point, and never coarser than a skip.
        const int steps =
            std::max(Core::RoundToInt(1 + 3 * M.ExcitationPeriod()), (SkipStepsPerPeriod + Points - 1) / Points);
        M.SetViewTiming({.FramesPerPeriod = Points, .SubframesPerFrame = 1, .StepsPerSubframe = steps});
        // The skipped periods run with the printed step, each from the weights at their mean position.
        for (int i = 1; i <= setup.BeginPeriod; ++i) {
            AtPeriodStart();
            for (int j = 0; j < Points; ++j) M.AdvancePrintSteps();
            done(i);
        }
        AtPeriodStart();
        M.SavePeriodStart();
        InPeriod = 0;
    }

    std::optional<std::string> Problem() const override { return Max.Problem(); }

    // The modulation phase runs on across the period starts.
    void AdvancePoint() override {
        M.AdvancePrintSteps();
        if (++InPeriod < Points) return;
        InPeriod = 0;
        if (Kind == PhaseType && S.Options.ShowPoincare)
            Sections.push_back(Scaled(M.Motion().Angle, M.Motion().AngVelocity));
    }

    // The next interval must stay inside the scales of this plot.
    bool CanContinue() const override { return Lab::ParametricStaysWithin(M, Periods, Max); }

    std::vector<Lab::CurveStyle> Curves() const override {
        switch (Kind) {
        case AngleType:
        case VelocityType:
            return {{.Width = 2}, Weights};
        case PhaseType:
            return {{.Width = 2}};
        default:
            break;
        }
        std::vector<Lab::CurveStyle> curves = Lab::EnergyCurves();
        curves.push_back({.Width = 1}); // the weights
        return curves;
    }

    void Sample(std::vector<Lab::CurvePoint>& p) const override {
        // The weights in frame fractions: m sin tau and m cos tau of the half height.
        const double position = M.WeightsDistance() - 1;
        switch (Kind) {
        case AngleType:
            p[0].Y = M.Motion().Angle / Max.Angle;
            p[1].Y = position;
            break;
        case VelocityType:
            p[0].Y = M.Motion().AngVelocity / Max.Velocity;
            p[1].Y = M.Depth() * std::cos(M.ExcitationPhase());
            break;
        case PhaseType:
            p[0] = Scaled(M.Motion().Angle, M.Motion().AngVelocity);
            break;
        default: {
            const double kin = Kinetic(), pot = Potential();
            Lab::SampleEnergies(p, float(kin + pot), kin, pot, Max.Energy);
            p[3].Y = position;
        }
        }
    }

    // The stroboscopic points: those of this interval, and on a new plot those the views collected.
    void DrawAfter(Lab::FrameCanvas& canvas, bool continuing) override {
        auto mark = [&](Lab::CurvePoint at, double radiusTwips) {
            canvas.Dot(at, {.Width = 2});
            canvas.Circle(at, radiusTwips, {.Width = 1});
        };
        for (const Lab::CurvePoint& at : Sections) mark(at, SectionRadiusTwips);
        Sections.clear();
        if (Kind != PhaseType || !S.Options.ShowHistory || continuing) return;
        const auto& ring = M.Poincare();
        const int last = ring.Top == ring.Length - 1 ? ring.Top : ring.Top - 1;
        for (int i = 0; i <= last; ++i) mark(Scaled(ring.At(0, i), ring.At(1, i)), HistoryRadiusTwips);
    }

    Lab::FrameLabels Labels() const override { return Lab::ParametricFrameLabels(Kind, Max, M.ExcitationFrequency()); }

    Lab::Legend LegendLine() const override {
        if (Kind == EnergyType) {
            // The thin line stands for the weights as well.
            Lab::Legend legend = Lab::EnergyLegend("  - total energy,   ");
            legend.Items[2].Text = "  - potential energy and motion of the weights.";
            return legend;
        }
        if (Kind == PhaseType) return {};
        return {.Items = {{"  - motion of the pendulum,   ", {.Width = 3}}, {"  - motion of the weights.", Weights}}};
    }

    std::vector<std::string> ParameterLines() const override {
        return Lab::ParametricParameterLines(S, M, "quality  ");
    }

    // The weights' position and velocity in double precision.
    bool DoubleColumn(std::size_t c) const override { return c == 1 || c == 2; }

    std::vector<double> Row(double time) const override {
        const double kin = Kinetic(), pot = Potential();
        return {time,
                M.WeightsDistance() - 1,
                M.Depth() * std::cos(M.ExcitationPhase()),
                double(float(M.Motion().Angle)),
                double(float(M.Motion().AngVelocity)),
                kin,
                pot,
                kin + pot};
    }

    std::vector<std::string> Description() const override {
        return {"Parametric Oscillations of Linear Torsion Pendulum\r",
                Lab::ParametricFileParameters(S, M, "quality  "),
                "The columns in the file correspond to the following quantities:\rtime, weights position, weights "
                "velociyy, angle of deflection, angular velocity, kinetic energy, potential energy, total energy.\r"};
    }

private:
    // The weights at their mean position, the phase at 0 and the momentum equal to the velocity.
    void AtPeriodStart() { M.ResumeFromHere(); }

    Lab::CurvePoint Scaled(double angle, double velocity) const {
        return {.X = angle / Max.Angle, .Y = velocity / Max.Velocity};
    }

    // v L and T^2 phi^2 of the single-precision state, each rounded to single precision.
    double Kinetic() const { return float(double(float(M.Motion().AngVelocity)) * double(float(M.AngMomentum()))); }
    double Potential() const {
        const double x = float(M.Motion().Angle);
        return float(M.StiffnessCoef() * x * x);
    }

    Session S;
    Model M;
    Plot Kind;
    int Periods = 1;
    int Points = 2;
    int InPeriod = 0;
    Lab::ParametricPrintScales Max;
    std::vector<Lab::CurvePoint> Sections;
};

} // namespace

// The window's plot types, in its order.
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes() {
    using Lab::LegendChoice;
    static const std::vector<Lab::PlotType<PrintPlot>> types{
        {.Look = {.Option = "Option_Angle",
                  .Caption = "Deflection Angle Plot",
                  .Figure = "Fig. 1  Deflection Angle Time Dependence Graph",
                  .Legend = LegendChoice::On},
         .Draws = AngleType},
        {.Look = {.Option = "Option_Velocity",
                  .Caption = "Angular Velocity Plot",
                  .Figure = "Fig. 2  Angular Velocity Time Dependence Graph",
                  .Legend = LegendChoice::On},
         .Draws = VelocityType},
        {.Look = {.Option = "Option_Phase",
                  .Caption = "Phase Diagram",
                  .Figure = "Fig. 3  Phase Diagram of Parametric Oscillations",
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
        .Caption = "Print Job",
        .Periods = 10,
        .BeginText = " 0",
        .Heading = "Parametric Oscillations at Sinusoidal Modulation",
        .CaptionText = "Deflection Angle Time Dependence Plot",
        .Points = Lab::PointsRule::Rounded,
        .Page = {.HeadingAdvanceTwips = 900, .SerifHeading = true},
        .WriteInfo = "Instead of printing the plots on your system printer \n"
                     "you can write the data obtained in the experiment \n"
                     "to an ASCII file (in order to use it later on). \n"
                     "To do this, choose the time scale (and the width), \n"
                     "and click <Go> button. The columns of the file give \n"
                     "values of the following quantities:  time, weights \n"
                     "position, weights velocity, deflection angle, angular \n"
                     "velocity, kinetic energy, potential energy, full energy.\n",
        .ScaleDigitTitle = "Warning !",
        .BeginDigitTitle = "Warning !",
        .File = {.DefaultName = "lintum.dat",
                 .OverwriteBefore = "File with the name ",
                 .OverwriteAfter = " already exists. Overwrite it?",
                 .Columns = {"time", "w.pos.", "w.vel.", "angle", "vel.", "kin.", "pot.", "full"}},
        .EjectProblem = "Unable to print on your system printer!",
        .TextTooLongTitle = "Caption",
        .CaptionWithinPlot = true,
        .CloseBoxUnloads = true,
    };
    return spec;
}

void PrintSet::Load() {
    Lab::PrintSet::Load();
    if (auto* legend = Toolkit::Named<QCheckBox>(*this, "Check_Legend", "check box")) legend->setChecked(false);
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type) {
    return std::make_unique<Run>(session, model, type);
}

} // namespace Lintum
