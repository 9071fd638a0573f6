#include "Square/PrintSet.h"

#include "Common/Lab/Driven/DrivenPrintRun.h"

#include <algorithm>
#include <cmath>

namespace Square {

namespace {

using Lab::CurveStyle;
using Lab::DrivenPlot;

constexpr CurveStyle Thick{.Width = 3};
constexpr CurveStyle Medium{.Width = 2};
constexpr CurveStyle Thin{.Width = 1};
constexpr CurveStyle NaturalPart{.Width = 2, .Color = Lab::PrintBlue};
constexpr CurveStyle SteadyPart{.Width = 1, .Color = Core::Rgb(255, 0, 0)};

constexpr int RodTickPx = 5;

class Run : public Lab::DrivenPrintRun<Model, Session> {
public:
    Run(const Session& session, const Model& model, const Lab::PlotType<PrintPlot>& type)
        : DrivenPrintRun(session, model, type, "external period " + session.ExcitationPeriodText) {}

    void Start(const Lab::RunSetup& setup, const std::function<void(int)>& done) override {
        // Time 0 at a jump of the rod to +, in the steady state when the motion starts there.
        SkipFromStart(setup, done);
        M.RodToPlus();
        // The steady state comes back to its start at every period's start; without one the motion is all natural.
        Steady = !M.Values().UnboundedResonance;
        SteadyAngle = Steady ? M.Values().SteadyStartAngle : 0;
        SteadyVelocity = Steady ? M.Values().SteadyStartVelocity : 0;
        Decomposed = M.Values().Decompose && Steady;
        FixMaxima(setup);

        FixSteps(setup, Core::RoundToInt(1 + 3 * M.Values().ExcitationPeriod));
        HalfPoints = std::max(1, Points / 2);
    }

    // The rod jumps between two points, so a point at the end of a half still has the rod of that half.
    void AdvancePoint() override {
        if (FlipPending) M.FlipRod();
        FlipPending = false;
        const bool steadyAside = Steady && !M.Values().StartSteady;
        M.AdvanceSteps(Steps, K);
        if (steadyAside)
            for (int i = 0; i < Steps; ++i) M.Step(SteadyAngle, SteadyVelocity, K);
        if (++PointInHalf < HalfPoints) return;
        PointInHalf = 0;
        FlipPending = true;
    }

    // On the page the rod jumps at the point that ends a half, with vertical lines at its x; the data file has the
    // row of that point before the jump.
    bool Jump() override {
        if (!FlipPending) return false;
        M.FlipRod();
        FlipPending = false;
        return true;
    }

    std::vector<CurveStyle> Curves() const override {
        switch (Kind) {
        case DrivenPlot::Angle:
            if (Decomposed) return {Thick, NaturalPart, SteadyPart, Thin};
            return {Medium, Thin};
        case DrivenPlot::Velocity:
            if (Decomposed) return {Thick, Medium, Thin};
            return {Medium, Thin};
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
        const double rod = M.Values().RodAngle / MaxAngle; // the rod's square wave, at the angle scale
        switch (Kind) {
        case DrivenPlot::Angle:
            p[0].Y = x / MaxAngle;
            if (Decomposed) {
                p[1].Y = float(x - s) / MaxAngle;
                p[2].Y = s / MaxAngle;
                p[3].Y = rod;
            } else {
                p[1].Y = rod;
            }
            break;
        case DrivenPlot::Velocity:
            p[0].Y = v / MaxVelocity;
            if (Decomposed) {
                p[1].Y = float(v - sv) / MaxVelocity;
                p[2].Y = sv / MaxVelocity;
            } else {
                p[1].Y = rod;
            }
            break;
        case DrivenPlot::Phase:
            p[0] = {.X = x / MaxAngle, .Y = v / MaxVelocity};
            break;
        case DrivenPlot::Energy: {
            // At a jump of the rod the potential jumps; the line of the jump ends at the frame's top at most.
            const double kin = v * v, pot = float(M.Energy(x, 0, M.Values().RodAngle));
            Lab::SampleEnergies(p, float(kin + pot), kin, pot, MaxEnergy);
        }
        }
    }

    void DrawBefore(Lab::FrameCanvas& canvas, bool /*continuing*/) override {
        if (Kind != DrivenPlot::Phase) return;
        // The rod's two positions on the angle axis.
        const double tick = RodTickPx * canvas.PerPixelY();
        for (double side : {-1.0, 1.0}) {
            const double x = side * M.Values().RodAmplitude / MaxAngle;
            canvas.Dot({.X = x, .Y = 0}, Thick);
            canvas.Line({.X = x, .Y = -tick}, {.X = x, .Y = tick}, Thick);
        }
    }

    // The samples follow their curves.
    Lab::Legend LegendLine() const override {
        if (Kind == DrivenPlot::Energy) return Lab::EnergyLegend("  - total energy,   ");
        if (Kind == DrivenPlot::Phase) return {};
        if (Decomposed)
            return Lab::PairedLegend(
                {"  - transient,   ", "  - natural oscillations,   ", "  - steady-state oscillations."}, Curves());
        // The rotor's sample is drawn wider than its curve.
        return {.Items = {{"  - rotor motion,   ", Thick}, {"  - rod position (driving torque).", Curves()[1]}}};
    }

private:
    // The scales rest on the steady amplitudes for a steady start, else on the quick test of the first periods (or
    // the natural part's maxima, when it swings wider at the start, and the steady part's, which is drawn beside); a
    // look-ahead over the printed interval widens them where the motion goes further, and replaces them when no
    // steady state exists.
    void FixMaxima(const Lab::RunSetup& setup) {
        if (M.Values().StartSteady) {
            MaxAngle = M.Values().SteadyAmplitude;
            MaxVelocity = M.Values().SteadyVelAmplitude;
            MaxEnergy = M.Values().SteadyMaxEnergy;
        } else {
            MaxAngle = M.Values().TransientMaxAngle;
            MaxVelocity = M.Values().TransientMaxVelocity;
            MaxEnergy = M.Values().TransientMaxEnergy;
            if (Decomposed && setup.BeginPeriod == 0 && M.Values().NaturalMaxAngle > M.Values().TransientMaxAngle) {
                MaxAngle = M.Values().NaturalMaxAngle;
                MaxVelocity = M.Values().NaturalMaxAngVelocity;
            }
            if (Decomposed) { // the steady part is drawn too
                MaxAngle = std::max(MaxAngle, M.Values().SteadyAmplitude);
                MaxVelocity = std::max(MaxVelocity, M.Values().SteadyVelAmplitude);
                MaxEnergy = std::max<double>(MaxEnergy, M.Values().SteadyMaxEnergy);
            }
        }
        const Maxima ahead = LookAhead(setup.Geometry.Periods);
        if (M.Values().UnboundedResonance) {
            MaxAngle = ahead.Angle;
            MaxVelocity = ahead.Velocity;
            MaxEnergy = ahead.Energy;
        } else {
            MaxAngle = std::max(MaxAngle, ahead.Angle);
            MaxVelocity = std::max(MaxVelocity, ahead.Velocity);
            MaxEnergy = std::max(MaxEnergy, ahead.Energy);
        }
        M.RodToPlus();
        RoundScales();
    }

    // With a steady start the steady part is the motion itself.
    double SteadyAngleNow() const override {
        return M.Values().StartSteady ? float(M.Motion().Angle) : float(SteadyAngle);
    }
    double SteadyVelocityNow() const override {
        return M.Values().StartSteady ? float(M.Motion().AngVelocity) : float(SteadyVelocity);
    }

    int HalfPoints = 1;
    int PointInHalf = 0;
    bool FlipPending = false;
    double SteadyAngle = 0, SteadyVelocity = 0; // the steady motion integrated beside the printed one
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
         .Draws = DrivenPlot::Angle},
        {.Look = {.Option = "Option_Velocity",
                  .Caption = "Angular Velocity Plot",
                  .Figure = "Fig. 2  Angular Velocity Time Dependence Graph",
                  .Legend = LegendChoice::On},
         .Draws = DrivenPlot::Velocity},
        {.Look = {.Option = "Option_Phase",
                  .Caption = "Phase Diagram",
                  .Figure = "Fig. 3  Phase Diagram of Radazi Rodezozavovo",
                  .Phase = true,
                  .Legend = LegendChoice::Off},
         .Draws = DrivenPlot::Phase},
        {.Look = {.Option = "Option_Energy",
                  .Caption = "Energy Plot",
                  .Figure = "Fig. 4  Energy Time Dependence Graph",
                  .Energy = true,
                  .Legend = LegendChoice::On},
         .Draws = DrivenPlot::Energy}};
    return types;
}

const Lab::PrintSetSpec& PrintSetSpec() {
    using Lab::LegendChoice;
    static const Lab::PrintSetSpec spec{
        .Caption = "Print Job (Square-Wave Force)",
        .Periods = 3,
        .Heading = "Oscillations under the Square-Wave Force",
        .CaptionText = "Deflection Angle Time Dependence Plot",
        .CaptionTextAtLoad = true,
        .Points = Lab::PointsRule::EvenFloor,
        .Page = {.HeadingAdvanceTwips = 900},
        .GoCaption = "Go",
        .MoreCaption = "More",
        .EjectCaption = "Eject",
        .CloseCaption = "Close",
        .WriteInfo = "Instead of printing the plots to your system printer "
                     "you can write the data obtained in the experiment "
                     "to an ASCII file (in order to use it later on).  "
                     "To do this, choose the time scale (and the width), "
                     "and click on the <Go> button.  The columns in the file give "
                     "values of the following quantities:  time, angular deflection, "
                     "angular velocity, angular deflection during the steady-state oscillations, "
                     "angular velocity during steady-state oscillations, transient defl. angle, "
                     "transient ang. velocity, kinetic energy, potential energy, total energy.",
        .File = {.DefaultName = "square.dat",
                 .OverwriteBefore = "File with the name ",
                 .OverwriteAfter = " already exists. Overwrite it?",
                 .Columns = Lab::DrivenColumns},
        .EjectProblem = "Unable to print on your system printer!",
        .TextTooLongTitle = "Caption",
        .CaptionWithinPlot = true,
        .CloseBoxUnloads = true,
    };
    return spec;
}

std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type) {
    return std::make_unique<Run>(session, model, type);
}

} // namespace Square
