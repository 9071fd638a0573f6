// Runs of a simulator's own model for its manual: the same view steps the program animates with, sampled after every
// sub-frame, with the turning angles the model notes at each reversal of the velocity. The model is any of the
// suite's: it has view timing, Restart, AdvanceSubframe, EndFrame and its motion (a MotionState, or one it gives as
// Motion()).
#pragma once

#include "Common/Core/ManualRecord.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"

#include <cmath>
#include <vector>

namespace Core {

struct RunSample {
    double Periods;  // time in periods of the model's phase (natural, drive or modulation periods)
    double Angle;    // rad
    double Velocity; // in the model's integration unit
};

struct RecordedRun {
    std::vector<RunSample> Samples;
    std::vector<double> TurningAngles; // rad, in the order the rotor reached them; a start at rest is the first
};

inline constexpr int ManualFramesPerPeriod = 60; // even, so that half-period switches fall on a frame
inline constexpr int ManualSubframesPerFrame = 2;

template <typename Model>
const MotionState& MotionOf(const Model& model) {
    if constexpr (requires { model.Motion(); })
        return model.Motion();
    else
        return model;
}

// Restarts the model from its initial conditions and records `periods` periods of its motion. `stop` ends the run
// early, as the break limit ends a view's.
template <typename Model, typename Stop>
RecordedRun RecordRun(Model& model, double periods, Stop stop) {
    model.SetViewTiming({.FramesPerPeriod = ManualFramesPerPeriod,
                         .SubframesPerFrame = ManualSubframesPerFrame,
                         .StepsPerSubframe = 20});
    model.Restart();
    const MotionState& motion = MotionOf(model);
    RecordedRun run;
    run.Samples.push_back({0, motion.Angle, motion.AngVelocity});
    if (motion.AngVelocity == 0) run.TurningAngles.push_back(motion.Angle);
    const double dt = 1.0 / (ManualFramesPerPeriod * ManualSubframesPerFrame);
    const int frames = int(std::lround(periods * ManualFramesPerPeriod));
    int sign = motion.Reversals.KeptSign;
    for (int frame = 0; frame < frames; ++frame) {
        for (int sub = 0; sub < ManualSubframesPerFrame; ++sub) {
            model.AdvanceSubframe();
            run.Samples.push_back({run.Samples.back().Periods + dt, motion.Angle, motion.AngVelocity});
            if (motion.Reversals.KeptSign != sign) {
                sign = motion.Reversals.KeptSign;
                run.TurningAngles.push_back(sign < 0 ? motion.Turning.Positive : motion.Turning.Negative);
            }
        }
        model.EndFrame();
        if (stop(model)) break;
    }
    return run;
}

template <typename Model>
RecordedRun RecordRun(Model& model, double periods) {
    return RecordRun(model, periods, [](const Model&) { return false; });
}

// The curve of f(sample) against time scaled to the axis unit.
template <typename F>
ChartLine TimeCurve(const RecordedRun& run, double timeScale, F f) {
    ChartLine points;
    for (const RunSample& s : run.Samples) points.push_back({s.Periods * timeScale, f(s)});
    return points;
}

// The curve of fy(sample) against fx(sample); angles jump by whole turns only where a model wraps them, and a jump
// larger than `gap` breaks the curve.
template <typename FX, typename FY>
ChartLine PhaseCurve(const RecordedRun& run, FX fx, FY fy, double gap = 1e300) {
    ChartLine points;
    for (const RunSample& s : run.Samples) {
        const ChartPoint p{fx(s), fy(s)};
        if (!points.empty() && std::fabs(p.X - points.back().X) > gap) points.push_back({NAN, NAN});
        points.push_back(p);
    }
    return points;
}

inline double DegreesOf(const RunSample& s) {
    return s.Angle * DegPerRad;
}

// A curve of a function sampled over [from, to].
template <typename F>
ChartLine FunctionCurve(double from, double to, int n, F f) {
    ChartLine points;
    for (int i = 0; i <= n; ++i) {
        const double x = from + (to - from) * i / n;
        points.push_back({x, f(x)});
    }
    return points;
}

} // namespace Core
