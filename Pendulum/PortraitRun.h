// One curve of the phase portrait: the pendulum without friction, phi'' = -sin phi in the natural time unit, started
// at the bottom with the speed that carries a chosen energy, run for one whole oscillation or one whole revolution.
//
// The energy is the measure e = 4E/Em = v^2 + 2(1 - cos phi) of the model: e = 4 is the separatrix. A step is 1/96 of
// a pixel column of the portrait's time axis, so the curves do not depend on the animation's speed.
//
// The run ends when the angle comes back through 0 in the direction it started in. That direction belongs to the
// run: it is fixed by Start and nothing the user types or scrolls meanwhile changes it. On the separatrix itself
// (e = 4 exactly in single precision) the motion has no period; the run then ends at the right edge of the time
// axis and reports its period as infinite.
//
// The portrait animates it as every view animates its model (Lab::AnimatedModel, through Lab::ModelPhysics): a frame
// is one column of the time axis, six sub-frames of 16 steps; a sub-frame notes a reversal of the speed (the turning
// point the portrait marks), and the end of a frame takes the column's energies and brings the angle back into
// [-pi, pi]. The whole run is the motion's one period: EndFrame is true once it has come round, a closed curve then
// ending at the bottom. Its checkpoint is the run's start unless taken later (SavePeriodStart).
//
//     Pendulum::PortraitRun run(90);            // 90 columns per T0
//     run.Start(1.0f, false);                  // E/Em = 0.25, counterclockwise
//     while (!run.Step()) {}                   // run.Time() is then about 1.073
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Lab/View/AnimatedModel.h"

#include <optional>

namespace Pendulum {

// The amplitude and the largest speed of a motion of energy e, as the portrait shows them: arccos(1 - e/2) in single
// precision below the separatrix, pi (180 degrees) from it on.
struct PortraitAmplitude {
    double MaxVelocity = 0;
    float Radians = 0;
    float Degrees = 0;
};
PortraitAmplitude AmplitudeOfEnergy(float energy);

// Whether e is the separatrix, which no run completes.
bool OnSeparatrix(float energy);

class PortraitRun {
public:
    static constexpr int SubframesPerColumn = 6;
    static constexpr int StepsPerSubframe = 16;
    static constexpr int StepsPerColumn = SubframesPerColumn * StepsPerSubframe;
    static constexpr int ColumnsShown = 3; // the time axis spans 3 T0

    explicit PortraitRun(int pxPerT0);

    // A new run at energy e from angle 0, clockwise (negative speed) or counterclockwise.
    void Start(float energy, bool clockwise);
    // One step of the integration and the completion test; true when the run has come round, and for a run on the
    // separatrix when the time reached the edge of the time axis.
    bool Step();
    // Brings the angle back into [-pi, pi]; returns the turn applied (0, -2 pi or 2 pi). Each frame's end runs it.
    double Wrap();

    double Angle() const { return State.Angle; }
    double Velocity() const { return State.AngVelocity; }
    double Time() const { return T; } // in T0
    double StartVelocity() const { return V0; }
    bool Clockwise() const { return V0 < 0; }
    bool Endless() const { return NoPeriod; }
    bool Complete() const { return Done; }
    float Energy() const { return E; }
    float AmplitudeDegrees() const { return AmplitudeDeg; }
    int PxPerT0() const { return Columns; }

    // What the last frame showed: the angle of the turning point its sub-frames passed, if any; the kinetic and the
    // potential part of e at its end, taken before the angle was brought back; the turn that brought it back.
    std::optional<double> TurningPoint() const { return FrameTurningPoint; }
    float Kinetic() const { return FrameKinetic; }
    float Potential() const { return FramePotential; }
    double Turn() const { return FrameTurn; }

    // The animation's protocol (Lab::AnimatedModel).
    const Core::MotionState& Motion() const { return State; }
    Core::ViewTiming Timing() const {
        return {
            .FramesPerPeriod = Columns, .SubframesPerFrame = SubframesPerColumn, .StepsPerSubframe = StepsPerSubframe};
    }
    void AdvanceSubframe();
    bool EndFrame();
    void Restart() { Start(E, Clockwise()); }
    void BackToPeriodStart();
    void SavePeriodStart();
    // The rest of the run.
    void AdvanceOnePeriod();
    Core::MotionState& ViewMotion(Lab::MotionKey) { return State; }

private:
    Core::StepConstants K;
    int Columns;
    double TimePerStep;
    Core::MotionState State;
    double T = 0, V0 = 0, SavedTime = 0;
    float E = 0, AmplitudeDeg = 0;
    bool NoPeriod = false, Done = false;
    std::optional<double> FrameTurningPoint;
    float FrameKinetic = 0, FramePotential = 0;
    double FrameTurn = 0;
};

} // namespace Pendulum
