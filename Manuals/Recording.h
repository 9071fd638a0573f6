// Runs of the simulators' own models for the manuals: the same view steps the programs animate with, sampled after
// every sub-frame, with the turning angles the models note at each reversal of the velocity.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Manuals/Chart.h"

#include <QString>

#include <cmath>
#include <map>
#include <vector>

namespace Manuals {

struct Sample {
    double Periods;  // time in periods of the model's phase (natural, drive or modulation periods)
    double Angle;    // rad
    double Velocity; // in the model's integration unit
};

struct Run {
    std::vector<Sample> Samples;
    std::vector<double> TurningAngles; // rad, in the order the rotor reached them; a start at rest is the first
};

inline constexpr int FramesPerPeriod = 60; // even, so that half-period switches fall on a frame
inline constexpr int SubframesPerFrame = 2;

// Restarts the model from its initial conditions and records `periods` periods of its motion. `stop` ends the run
// early, as the break limit ends a view's.
template <typename Model, typename Stop>
Run Record(Model& model, double periods, Stop stop) {
    model.SetViewTiming(
        {.FramesPerPeriod = FramesPerPeriod, .SubframesPerFrame = SubframesPerFrame, .StepsPerSubframe = 20});
    model.Restart();
    Run run;
    run.Samples.push_back({0, model.Angle, model.AngVelocity});
    if (model.AngVelocity == 0) run.TurningAngles.push_back(model.Angle);
    const double dt = 1.0 / (FramesPerPeriod * SubframesPerFrame);
    const int frames = int(std::lround(periods * FramesPerPeriod));
    int sign = model.Reversals.KeptSign;
    for (int frame = 0; frame < frames; ++frame) {
        for (int sub = 0; sub < SubframesPerFrame; ++sub) {
            model.AdvanceSubframe();
            run.Samples.push_back({run.Samples.back().Periods + dt, model.Angle, model.AngVelocity});
            if (model.Reversals.KeptSign != sign) {
                sign = model.Reversals.KeptSign;
                run.TurningAngles.push_back(sign < 0 ? model.Turning.Positive : model.Turning.Negative);
            }
        }
        model.EndFrame();
        if (stop(model)) break;
    }
    return run;
}

template <typename Model>
Run Record(Model& model, double periods) {
    return Record(model, periods, [](const Model&) { return false; });
}

// The curve of f(sample) against time scaled to the axis unit; angles jump by whole turns only where a model wraps
// them, and a jump larger than `gap` breaks the curve.
template <typename F>
QPolygonF TimeCurve(const Run& run, double timeScale, F f) {
    QPolygonF points;
    for (const Sample& s : run.Samples) points << QPointF(s.Periods * timeScale, f(s));
    return points;
}

template <typename FX, typename FY>
QPolygonF PhaseCurve(const Run& run, FX fx, FY fy, double gap = 1e300) {
    QPolygonF points;
    for (const Sample& s : run.Samples) {
        const QPointF p(fx(s), fy(s));
        if (!points.isEmpty() && std::fabs(p.x() - points.back().x()) > gap) points << QPointF(NAN, NAN);
        points << p;
    }
    return points;
}

inline double Deg(const Sample& s) {
    return s.Angle * Core::DegPerRad;
}

// A curve of a function sampled over [from, to].
template <typename F>
QPolygonF FunctionCurve(double from, double to, int n, F f) {
    QPolygonF points;
    for (int i = 0; i <= n; ++i) {
        const double x = from + (to - from) * i / n;
        points << QPointF(x, f(x));
    }
    return points;
}

// What a manual's source refers to: numbers by {{name}} and figures by <img src="fig:name">.
struct Content {
    std::map<QString, QString> Numbers;
    std::map<QString, Chart> Figures;

    void Set(const QString& name, double value, int decimals) { Numbers[name] = QString::number(value, 'f', decimals); }
};

} // namespace Manuals
