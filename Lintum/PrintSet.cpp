#include "Lintum/PrintSet.h"

#include "Common/Lab/Print/AxisText.h"

#include <algorithm>
#include <cmath>

namespace Lintum {

namespace {

enum Type { AngleType, VelocityType, PhaseType, EnergyType };

const Lab::CurveStyle Weights{.Width = 1, .Color = Core::Rgb(255, 0, 0)};
constexpr double SectionRadiusTwips = 16; // the stroboscopic point of each printed period
constexpr double HistoryRadiusTwips = 12; // the points the views collected

bool InitialMotion(const Model& m) {
    return m.InitAngle != 0 || m.InitAngVelocity != 0;
}

std::string ParameterHead(const Model& m) {
    return "period of modulation  " + m.ExcitationPeriodText + ",  depth of modulation  " + m.DepthText +
           "  percent,  " + (m.FrictionOn ? "quality  " + m.QualityText : std::string("no friction"));
}

class Run : public Lab::PrintRun {
public:
    Run(const Model& model, int type)
        : M(model)
        , Kind(type) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& done) override {
        Periods = setup.Geometry.Periods;
        Points = setup.Geometry.PointsPerPeriod;
        // The scales cover the whole motion from t = 0 to the end of the printed interval.
        M.SavedAngle = M.InitAngle;
        M.SavedAngVelocity = M.InitAngVelocity;
        M.PrecomputeMaxima(setup.BeginPeriod + Periods);
        MaxAngle = Lab::PrintMaximum(M.RunMaxAngle);
        MaxVelocity = Lab::PrintMaximum(M.RunMaxAngVelocity);
        MaxEnergy = Lab::PrintMaximum(M.RunMaxEnergy);

        M.Restart();
        // CInt(1 + 3 T) steps per point, and never coarser than a skip.
        const int steps =
            std::max(Core::RoundToInt(1 + 3 * M.ExcitationPeriod), (SkipStepsPerPeriod + Points - 1) / Points);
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

    std::optional<std::string> Problem() const override {
        return Lab::ScalesProblem({MaxAngle, MaxVelocity, MaxEnergy});
    }

    // The modulation phase runs on across the period starts.
    void AdvancePoint() override {
        M.AdvancePrintSteps();
        if (++InPeriod < Points) return;
        InPeriod = 0;
        if (Kind == PhaseType && M.Options.ShowPoincare) Sections.push_back(Scaled(M.Angle, M.AngVelocity));
    }

    // The next interval must stay inside the scales of this plot.
    bool CanContinue() const override {
        Model ahead = M;
        ahead.SavedAngle = ahead.Angle;
        ahead.SavedAngVelocity = ahead.AngVelocity;
        ahead.PrecomputeMaxima(Periods);
        return MaxAngle >= std::fabs(ahead.RunMaxAngle) && MaxVelocity >= std::fabs(ahead.RunMaxAngVelocity);
    }

    std::vector<Lab::CurveStyle> Curves() const override {
        switch (Kind) {
        case AngleType:
        case VelocityType:
            return {{.Width = 2}, Weights};
        case PhaseType:
            return {{.Width = 2}};
        default:
            return {{.Width = 3}, {.Width = 2}, {.Width = 1}, {.Width = 1}};
        }
    }

    void Sample(std::vector<Lab::CurvePoint>& p) const override {
        // The weights in frame fractions: m sin tau and m cos tau of the half height.
        const double position = M.WeightsDistance - 1;
        switch (Kind) {
        case AngleType:
            p[0].Y = M.Angle / MaxAngle;
            p[1].Y = position;
            break;
        case VelocityType:
            p[0].Y = M.AngVelocity / MaxVelocity;
            p[1].Y = M.Depth * std::cos(M.ExcitationPhase);
            break;
        case PhaseType:
            p[0] = Scaled(M.Angle, M.AngVelocity);
            break;
        default: {
            const double kin = Kinetic(), pot = Potential();
            p[0].Y = 2 * double(float(kin + pot)) / MaxEnergy - 1;
            p[1].Y = 2 * kin / MaxEnergy - 1;
            p[2].Y = 2 * pot / MaxEnergy - 1;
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
        if (Kind != PhaseType || !M.Options.ShowHistory || continuing) return;
        const auto& ring = M.Poincare;
        const int last = ring.Top == ring.Length - 1 ? ring.Top : ring.Top - 1;
        for (int i = 0; i <= last; ++i) mark(Scaled(ring.At(0, i), ring.At(1, i)), HistoryRadiusTwips);
    }

    Lab::FrameLabels Labels() const override {
        static constexpr Lab::FrameAxis axes[] = {Lab::FrameAxis::Angle, Lab::FrameAxis::Velocity,
                                                  Lab::FrameAxis::Phase, Lab::FrameAxis::Energy};
        return Lab::FrameLabelsFor(axes[Kind], Core::DegPerRad * MaxAngle, MaxVelocity * M.ExcitationFrequency);
    }

    Lab::Legend LegendLine() const override {
        if (Kind == EnergyType)
            return {.Items = {{"  - total energy,   ", {.Width = 3}},
                              {"  - kinetic energy,  ", {.Width = 2}},
                              {"  - potential energy and motion of the weights.", {.Width = 1}}}};
        if (Kind == PhaseType) return {};
        return {.Items = {{"  - motion of the pendulum,   ", {.Width = 3}}, {"  - motion of the weights.", Weights}}};
    }

    std::vector<std::string> ParameterLines() const override {
        if (!InitialMotion(M)) return {"(" + ParameterHead(M) + ",  zero initial conditions)"};
        return {"(" + ParameterHead(M) + ",", "initial deflection  " + M.InitAngleText +
                                                  " degrees,  initial angular velocity " + M.InitVelocityText + ")"};
    }

    std::vector<double> Row(double time) const override {
        const double kin = Kinetic(), pot = Potential();
        return {time,
                M.WeightsDistance - 1,
                M.Depth * std::cos(M.ExcitationPhase),
                double(float(M.Angle)),
                double(float(M.AngVelocity)),
                kin,
                pot,
                kin + pot};
    }

    std::vector<std::string> Description() const override {
        return {"Parametric Oscillations of Linear Torsion Pendulum\r",
                "Parameters:  " + ParameterHead(M) +
                    (InitialMotion(M) ? ",  initial deflection  " + M.InitAngleText +
                                            " degrees,  initial angular velocity " + M.InitVelocityText
                                      : std::string(",  zero initial conditions.")),
                "The columns in the file correspond to the following quantities:\rtime, weights position, weights "
                "velociyy, angle of deflection, angular velocity, kinetic energy, potential energy, total energy.\r"};
    }

private:
    // The weights at their mean position, the phase at 0 and the momentum equal to the velocity.
    void AtPeriodStart() {
        M.SavedAngle = M.Angle;
        M.SavedAngVelocity = M.AngVelocity;
        M.Resume();
    }

    Lab::CurvePoint Scaled(double angle, double velocity) const {
        return {.X = angle / MaxAngle, .Y = velocity / MaxVelocity};
    }

    // v L and T^2 phi^2 of the single-precision state, each rounded to single precision.
    double Kinetic() const { return float(double(float(M.AngVelocity)) * double(float(M.AngMomentum))); }
    double Potential() const {
        const double x = float(M.Angle);
        return float(M.StiffnessCoef * x * x);
    }

    Model M;
    int Kind;
    int Periods = 1;
    int Points = 2;
    int InPeriod = 0;
    double MaxAngle = 1, MaxVelocity = 1, MaxEnergy = 1;
    std::vector<Lab::CurvePoint> Sections;
};

} // namespace

const Lab::PrintSetSpec& PrintSetSpec() {
    using Lab::LegendChoice;
    static const Lab::PrintSetSpec spec{
        .Caption = "Print Job",
        .Types = {{"Option_Angle", "Deflection Angle Plot", "Fig. 1  Deflection Angle Time Dependence Graph", false,
                   false, LegendChoice::On},
                  {"Option_Velocity", "Angular Velocity Plot", "Fig. 2  Angular Velocity Time Dependence Graph", false,
                   false, LegendChoice::On},
                  {"Option_Phase", "Phase Diagram", "Fig. 3  Phase Diagram of Parametric Oscillations", true, false,
                   LegendChoice::Off},
                  {"Option_Energy", "Energy Plot", "Fig. 4  Energy Time Dependence Graph", false, true,
                   LegendChoice::On}},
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
                 .Columns = {"time", "w.pos.", "w.vel.", "angle", "vel.", "kin.", "pot.", "full"},
                 .DoubleColumns = {1, 2}},
        .EjectProblem = "Unable to print on your system printer!",
        .TextTooLongTitle = "Caption",
        .CaptionWithinPlot = true,
        .CloseBoxUnloads = true,
        .LegendAtLoad = false,
    };
    return spec;
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Model& model, int type) {
    return std::make_unique<Run>(model, type);
}

} // namespace Lintum
