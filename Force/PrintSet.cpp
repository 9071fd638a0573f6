#include "Force/PrintSet.h"

#include "Common/Lab/Driven/DrivenPrintRun.h"
#include "Common/Toolkit/Wiring.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>

namespace Force {

namespace {

using Lab::CurveStyle;
using Lab::DrivenPlot;

constexpr CurveStyle Thick{.Width = 3};
constexpr CurveStyle Medium{.Width = 2};
constexpr CurveStyle Thin{.Width = 1};
constexpr CurveStyle Rod{.Width = 1, .Color = Lab::PrintBlue};

constexpr int EllipseChords = 480;
constexpr int NaturalScalePeriods = 5; // the natural part may swing wider than the motion before this period

class Run : public Lab::DrivenPrintRun<Model, Session> {
public:
    Run(const Session& session, const Model& model, const Lab::PlotType<PrintPlot>& type)
        : DrivenPrintRun(session, model, type, "external frequency " + session.ExcitationFrequencyText) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& done) override {
        // Time 0, in the steady state when the motion starts there.
        SkipFromStart(setup, done);
        M.StartDrivePeriod();
        Steady = !M.Values().UnboundedResonance;
        Decomposed = M.Values().Decompose && Steady;
        FixMaxima(setup);
        FixSteps(setup, Core::RoundToInt(1 + 3 / M.Values().ExcitationFrequency));
        ShowRod = !Decomposed && ((Kind == DrivenPlot::Angle && MaxAngle > M.Values().RodAmplitude) ||
                                  (Kind == DrivenPlot::Velocity && MaxVelocity > M.Values().RodAmplitude));
    }

    void AdvancePoint() override {
        M.AdvanceSteps(Steps, K);
        if (++PointInPeriod < Points) return;
        PointInPeriod = 0;
        M.StartDrivePeriod(); // a whole period: keep the phase exact
    }

    std::vector<CurveStyle> Curves() const override {
        if (Decomposed && (Kind == DrivenPlot::Angle || Kind == DrivenPlot::Velocity)) return {Thick, Medium, Thin};
        switch (Kind) {
        case DrivenPlot::Angle:
        case DrivenPlot::Velocity:
            if (ShowRod) return {Medium, Rod};
            return {Medium};
        case DrivenPlot::Phase:
            return {Medium};
        case DrivenPlot::Energy:
            break;
        }
        return Lab::EnergyCurves();
    }

    void Sample(std::vector<Lab::CurvePoint>& p) const override {
        const double x = float(M.Motion().Angle), v = float(M.Motion().AngVelocity);
        const double s = SteadyAngleNow(), sv = SteadyVelocityNow();
        switch (Kind) {
        case DrivenPlot::Angle:
        case DrivenPlot::Velocity: {
            const bool angle = Kind == DrivenPlot::Angle;
            const double value = angle ? x : v, steady = angle ? s : sv;
            const double max = angle ? MaxAngle : MaxVelocity;
            p[0].Y = value / max;
            if (Decomposed) {
                p[1].Y = float(value - steady) / max;
                p[2].Y = steady / max;
            } else if (ShowRod) {
                p[1].Y = M.Values().RodAngle / max; // in the velocity plot the rod stands for the driving torque
            }
            break;
        }
        case DrivenPlot::Phase:
            p[0] = {.X = x / MaxAngle, .Y = v / MaxVelocity};
            break;
        case DrivenPlot::Energy: {
            const double kin = v * v,
                         pot = float((x - M.Values().RodAngle) * (x - M.Values().RodAngle) * M.Values().StiffnessCoef);
            Lab::SampleEnergies(p, float(kin + pot), kin, pot, MaxEnergy);
        }
        }
    }

    void DrawBefore(Lab::FrameCanvas& canvas, bool continuing) override {
        if (Kind != DrivenPlot::Phase || continuing || !Steady) return;
        // The steady state's ellipse.
        const double a = M.Values().SteadyAmplitude / MaxAngle, b = M.Values().SteadyVelAmplitude / MaxVelocity;
        Lab::CurvePoint from{.X = a, .Y = 0};
        float sigma = 0;
        canvas.Dot(from, Thick);
        for (int i = 0; i < EllipseChords; ++i) {
            sigma += float(Core::TwoPi / EllipseChords);
            const Lab::CurvePoint to{.X = a * std::cos(sigma), .Y = -b * std::sin(sigma)};
            canvas.Line(from, to, Thick);
            from = to;
        }
    }

    Lab::Legend LegendLine() const override {
        if (Kind == DrivenPlot::Energy) return Lab::EnergyLegend("  - full energy,   ");
        if (Decomposed && (Kind == DrivenPlot::Angle || Kind == DrivenPlot::Velocity))
            return Lab::PairedLegend({"  - transient,   ", "  - natural oscillations,   ", "  - steady oscillations."},
                                     Curves());
        if (Kind == DrivenPlot::Angle && ShowRod)
            return Lab::PairedLegend({"  - rotor motion,   ", "  - exciting rod motion."}, Curves());
        if (Kind == DrivenPlot::Velocity && ShowRod)
            return Lab::PairedLegend({"  - rotor motion,   ", " - the driving torque."}, Curves());
        if (Kind == DrivenPlot::Phase)
            return {.Items = {{"  - transient,   ", Medium}, {"  - steady oscillations.", Thick}}};
        return {};
    }

private:
    // The scales: the model's maxima (or the natural part's, while it swings wider), or the custom ones; without a
    // steady state a look-ahead over the printed interval.
    void FixMaxima(const Lab::RunSetup& setup) {
        if (M.Values().UnboundedResonance) {
            const Maxima ahead = LookAhead(setup.Geometry.Periods);
            MaxAngle = ahead.Angle;
            MaxVelocity = ahead.Velocity;
            MaxEnergy = ahead.Energy;
        } else {
            MaxAngle = M.Values().MaxAngle;
            MaxVelocity = M.Values().MaxAngVelocity;
            if (M.Values().Decompose && setup.BeginPeriod < NaturalScalePeriods &&
                M.Values().NaturalMaxAngle > M.Values().MaxAngle) {
                MaxAngle = M.Values().NaturalMaxAngle;
                MaxVelocity = M.Values().NaturalMaxAngVelocity;
            }
            MaxEnergy = M.Values().StartSteady ? M.Values().SteadyMaxEnergy
                                               : std::max(M.Values().MaxEnergy, M.Values().SteadyMaxEnergy);
        }
        if (!S.Options.AutoScale) {
            MaxAngle = S.Options.CustomMaxAngle;
            MaxVelocity = S.Options.CustomMaxAngVelocity / M.Values().ExcitationFrequency;
        }
        RoundScales();
    }

    // Without a steady state the whole motion counts as natural.
    double SteadyAngleNow() const override { return Steady ? float(M.SteadyAngleAt(M.Values().ExcitationPhase)) : 0.0; }
    double SteadyVelocityNow() const override {
        return Steady ? float(M.SteadyVelocityAt(M.Values().ExcitationPhase)) : 0.0;
    }

    int PointInPeriod = 0;
    bool ShowRod = false;
};

} // namespace

// The window's plot types, in its order.
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes() {
    using Lab::LegendChoice;
    static const std::vector<Lab::PlotType<PrintPlot>> types{
        {.Look = {.Option = "Option_Angle",
                  .Caption = "Deflection Angle Plot",
                  .Figure = "Fig. 1  Deflection Angle Time Dependence Graph"},
         .Draws = DrivenPlot::Angle},
        {.Look = {.Option = "Option_Velocity",
                  .Caption = "Angular Velocity Plot",
                  .Figure = "Fig. 2  Angular Velocity Time Dependence Graph"},
         .Draws = DrivenPlot::Velocity},
        {.Look = {.Option = "Option_Phase",
                  .Caption = "Phase Diagram",
                  .Figure = "Fig. 3  Phase Diagram of Radazi Rodezozavovo",
                  .Phase = true},
         .Draws = DrivenPlot::Phase},
        {.Look = {.Option = "Option_Energy",
                  .Caption = "Energy Plot",
                  .Figure = "Fig. 4  Energy Transformations Time Dependence Graph",
                  .Energy = true},
         .Draws = DrivenPlot::Energy}};
    return types;
}

const Lab::PrintSetSpec& PrintSetSpec() {
    using Lab::LegendChoice;
    static const Lab::PrintSetSpec spec{
        .Caption = "Print Job",
        .Heading = "Oscillations under Sinusoidal External Force",
        .CaptionTextAtLoad = true,
        .Page = {.HeadingAdvanceTwips = 1200, .ShrinkHeading = false},
        .WriteInfo = "Instead of printing the plots on your system printer\n"
                     "you can write the data obtained in the experiment \n"
                     "to an ASCII file (in order to use it later on).\n"
                     "To do this, choose the time scale (and the width), \n"
                     "and click <Go> button. The columns of the file give\n"
                     "values of the following quantities: time, defl. angle,\n"
                     "ang. velocity, steady defl. angle, steady ang. velocity,\n"
                     "natural defl. angle, natural ang. velocity, kinetic\n"
                     "energy, potential energy, total energy.",
        .File = {.DefaultName = "force.dat",
                 .OverwriteBefore = "File with the name ",
                 .OverwriteAfter = " already exists. Overwrite it?",
                 .Columns = Lab::DrivenColumns},
        .EjectProblem = "Unable to print to your system printer!",
        .TextTooLongTitle = "Caption",
        .CaptionWithinPlot = true,
    };
    return spec;
}

void PrintSet::Ejected() {
    if (auto* heading = Toolkit::Named<QCheckBox>(*this, "Check_Header", "check box")) heading->setChecked(true);
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type) {
    return std::make_unique<Run>(session, model, type);
}

} // namespace Force
