// What the print runs of the driven pair have in common around their own stepping and curves: the skip from time 0,
// the step count, the scales with their look-ahead, the frame labels, the Poincare history on the phase plot, and
// the parameter lines, rows and description of the page and the data file.
//
// The model and the session are the run's own copies. The model gives Restart and AdvanceOnePeriod, its Values
// (CoarseStepsPerPeriod, the unbounded resonance flag, ExcitationFrequency, the initial state), the look-ahead from
// the present state (LookAheadFromNow) and its Sections; the session the options and the texts of the amplitude,
// quality and initial conditions.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/DrivenPrint.h"
#include "Common/Lab/Print/PrintRun.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lab {

using DrivenPlot = FrameAxis; // what a plot type draws (PlotType<DrivenPlot>::Draws)

template <class Model, class Session>
class DrivenPrintRun : public PrintRun {
public:
    // `drive` opens the parameter line: "external frequency " or "external period " and its text.
    DrivenPrintRun(const Session& session, const Model& model, const PlotType<DrivenPlot>& type, std::string drive)
        : S(session)
        , M(model)
        , Kind(type.Draws)
        , DriveText(std::move(drive)) {}

    std::optional<std::string> Problem() const override { return ScalesProblem({MaxAngle, MaxVelocity, MaxEnergy}); }

    void DrawAfter(FrameCanvas& canvas, bool continuing) override {
        if (Kind != DrivenPlot::Phase || continuing || !S.Options.ShowHistory) return;
        DrawSectionHistory(canvas, M.Sections(), MaxAngle, MaxVelocity);
    }

    FrameLabels Labels() const override {
        return FrameLabelsFor(Kind, Core::DegPerRad * MaxAngle, MaxVelocity * M.Values().ExcitationFrequency);
    }

    std::vector<std::string> ParameterLines() const override { return DrivenParameterLines(Parameters()); }

    bool CanContinue() const override { return !M.Values().UnboundedResonance; }

    std::vector<double> Row(double time) const override {
        return DrivenRow(time, M.Motion().Angle, M.Motion().AngVelocity, SteadyAngleNow(), SteadyVelocityNow(),
                         M.Values().RodAngle, M.Values().StiffnessCoef);
    }

    std::vector<std::string> Description() const override { return DrivenDescription(Parameters()); }

protected:
    // The steady part of the motion at the present state, in single precision.
    virtual double SteadyAngleNow() const = 0;
    virtual double SteadyVelocityNow() const = 0;

    // Time 0, then the skip: it adds its sections to those the views have stored, as the views' own skip does.
    void SkipFromStart(const RunSetup& setup, const std::function<void(int)>& done) {
        M.Restart();
        for (int i = 1; i <= setup.BeginPeriod; ++i) {
            M.AdvanceOnePeriod();
            done(i);
        }
    }

    // The point count per period, and the steps per point: `steps`, but never more coarsely than a skip steps.
    void FixSteps(const RunSetup& setup, int steps) {
        Points = setup.Geometry.PointsPerPeriod;
        Steps = std::max(steps, (M.Values().CoarseStepsPerPeriod + Points - 1) / Points);
        K = Core::StepConstants::For(Core::TwoPi / Points / Steps);
    }

    struct Maxima {
        double Angle, Velocity, Energy;
    };

    // The maxima over `periods` periods from the present state, which is kept.
    Maxima LookAhead(int periods) {
        const auto ahead = M.LookAheadFromNow(periods);
        return {ahead.Angle, ahead.AngVelocity, ahead.Energy};
    }

    // The scales as printed: each at least the least printed maximum.
    void RoundScales() {
        MaxAngle = PrintMaximum(MaxAngle);
        MaxVelocity = PrintMaximum(MaxVelocity);
        MaxEnergy = PrintMaximum(MaxEnergy);
    }

    Session S;
    Model M;
    DrivenPlot Kind;
    int Points = 1;
    int Steps = 1;
    Core::StepConstants K;
    bool Steady = true;      // a steady state exists
    bool Decomposed = false; // the transient is drawn with its natural and steady parts
    double MaxAngle = 1, MaxVelocity = 1, MaxEnergy = 1;

private:
    DrivenParameters Parameters() const {
        return {.Drive = DriveText,
                .RodAmplitudeText = S.RodAmplitudeText,
                .QualityText = S.QualityText,
                .InitAngleText = S.InitAngleText,
                .InitVelocityText = S.InitVelocityText,
                .FrictionOn = S.FrictionOn,
                .AtRest = M.Values().InitAngle == 0 && M.Values().InitAngVelocity == 0};
    }

    std::string DriveText;
};

} // namespace Lab
