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
//     Pendulum::PortraitRun run(90);            // 90 columns per T0
//     run.Start(1.0f, false);                  // E/Em = 0.25, counterclockwise
//     while (!run.Step()) {}                   // run.Time() is then about 1.073
#pragma once

#include "Common/Core/RungeKutta.h"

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
    static constexpr int StepsPerColumn = 96;
    static constexpr int ColumnsShown = 3; // the time axis spans 3 T0

    explicit PortraitRun(int pxPerT0);

    // A new run at energy e from angle 0, clockwise (negative speed) or counterclockwise.
    void Start(float energy, bool clockwise);
    // One step of the integration and the completion test; true when the run has come round, and for a run on the
    // separatrix when the time reached the edge of the time axis.
    bool Step();
    // Brings the angle back into [-pi, pi]; returns the turn applied (0, -2 pi or 2 pi). Called once per frame.
    double Wrap();
    // True once per reversal of the speed: the caller marks the turning point.
    bool TurnedBack();

    double Angle() const { return Phi; }
    double Velocity() const { return V; }
    void SetAngle(double angle) { Phi = angle; }
    double Time() const { return T; } // in T0
    double StartVelocity() const { return V0; }
    bool Clockwise() const { return V0 < 0; }
    bool Endless() const { return NoPeriod; }
    bool Complete() const { return Done; }
    float Energy() const { return E; }
    float AmplitudeDegrees() const { return AmplitudeDeg; }
    int PxPerT0() const { return Columns; }

private:
    Core::StepConstants K;
    int Columns;
    double TimePerStep;
    double Phi = 0, V = 0, T = 0, V0 = 0;
    float E = 0, AmplitudeDeg = 0;
    int LastVelSign = 0;
    bool NoPeriod = false, Done = false;
};

} // namespace Pendulum
