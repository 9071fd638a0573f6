#pragma once

// A rigid pendulum in the field of gravity, optionally with viscous friction: it oscillates or revolves.
//
//     phi'' = -sin phi - D phi',      D = 1/Q with friction, 0 without
//
//   phi     deflection from the lower equilibrium, rad, kept within [-pi, pi] (revolutions are counted)
//   phi'    angular velocity in units of omega0, the frequency of small oscillations
//   t       time in units of 1/omega0; one period T0 of small oscillations is 2 pi
//
// The energy measure e = phi'^2 + 2 (1 - cos phi) is 4 E / E_top: e = 4 is the separatrix between oscillations and
// revolutions, and an undamped motion reaches the speed sqrt(e). Without friction e is conserved, and the period of
// an oscillation of amplitude phi0 is 4 K(sin(phi0/2)) with K the complete elliptic integral of the first kind.
//
// The model owns its state: the windows read it; the animation moves it through its adapter (`Lab::ModelPhysics`) and
// what a window asks for goes through the program's `Controller`. The parameters as the student typed them are the
// session's (`Pendulum::Session`); `Apply` takes their values.

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/RungeKutta.h"
#include "Common/Lab/View/AnimatedModel.h"
#include "Pendulum/PENDL1.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace Pendulum {

struct Session;

// The numbers derived from the parameters, and the largest deflection and speed of the motion they start.
struct ModelValues {
    bool FrictionOn = true;
    double InvQ = 0;
    double DampingCoef = 0;
    double InitAngle = 0;
    double InitAngVelocity = 0;
    float InitEnergy = 0;
    // Near the separatrix (and for the pendulum at rest on its top) the maxima are fixed (pi and the speed of the
    // start's energy) while MaxDeflectionDeg shows the trial run's value.
    bool MaxByTrial = true;
    float MaxAngle = 0;
    float MaxAngVelocity = 0;
    float MaxAngleDeg = 0;
    float MaxDeflectionDeg = 0; // "Maximal Deflection" labels
};

// The maxima of a run ahead (angle in rad, velocity, energy measure, each as single precision holds it) and, once a
// view fitted its scales to them, the energy scale and the angle's edge label in degrees.
struct Maxima {
    float Angle = 0;
    float AngVelocity = 0;
    double Energy = 0;
    float AxisAngleDeg = 0;
};

// How a view's scales are bounded: the least automatic angle and velocity, and for the custom scales a least value of
// their own (none: the options' values as they stand).
struct ScaleFloors {
    double Floor = 0;
    std::optional<double> LeastCustom = std::nullopt;
};

class Model {
public:
    // The view timing the program starts with, and the session's values.
    void InitDefaults(const Session& session);
    // Takes the parameters of the session: the derived numbers, the maxima by a trial run, and the pendulum back at
    // its initial conditions with the counters at zero.
    void Apply(const Session& session);
    // Takes the parameters as Apply does, with the pendulum held where it is shown, so that the restart that follows
    // glides it from there to its new initial angle.
    void ApplyHeld(const Session& session);

    const Core::MotionState& Motion() const { return State; }
    const ModelValues& Values() const { return Run; }
    // The maxima of the last scales fitted, or of the trial run since; the Options dialog offers them.
    const Maxima& Scales() const { return Ahead; }
    double ElapsedTime() const { return Elapsed; } // natural periods
    const Core::ViewTiming& Timing() const { return ViewTiming_; }
    const Core::StepConstants& ViewStep() const { return View; }

    // The pendulum without friction: phi'' = -sin phi, and its largest speed, at the bottom, in a swing of amplitude A.
    static double UndampedAcceleration(double angle) { return -std::sin(angle); }
    static void UndampedStep(double& angle, double& velocity, const Core::StepConstants& k) {
        Core::RungeKuttaStep(angle, velocity, k, [](double x, double) { return UndampedAcceleration(x); });
    }
    static double SwingPeakVelocity(double amplitude) { return 2 * std::sin(amplitude / 2); }

    double ComputeAcceleration(double angle, double velocity) const {
        return UndampedAcceleration(angle) - Run.DampingCoef * velocity;
    }
    void Step(double& angle, double& velocity, const Core::StepConstants& k) const {
        Core::RungeKuttaStep(angle, velocity, k, [this](double x, double v) { return ComputeAcceleration(x, v); });
    }
    void StepCoarse(double& angle, double& velocity) const { Step(angle, velocity, Coarse); }
    // The two parts of the energy measure: U = 2 (1 - cos phi) and K = phi'^2.
    static double PotentialEnergy(double angle) { return 2 * (1 - std::cos(angle)); }
    static double KineticEnergy(double velocity) { return velocity * velocity; }
    static double EnergyMeasure(double angle, double velocity) {
        return KineticEnergy(velocity) + PotentialEnergy(angle);
    }

    // Brings the angle into [-pi, pi] by as many whole turns as it needs; returns the turns taken.
    static std::int64_t Wrap(double& angle);

    // The maxima of the coming plots from the checkpoint, kept as Scales(): automatic ones from a one-period trial,
    // fixed to the whole circle and twice the speed of small oscillations near the separatrix, each raised to the
    // floor, with the trial's largest energy (4 near the separatrix, at least the floor squared); else the custom
    // ones of the options, with the larger of their squares as the energy.
    Maxima FitScales(const Core::DisplayOptions& options, const ScaleFloors& floors);

    void SetViewTiming(const Core::ViewTiming& timing);
    // The view timing over a cycle of `period` natural periods in place of one: FramesPerPeriod frames make it.
    void SetCycleTiming(const Core::ViewTiming& timing, double period);
    void AdvanceSubframe(); // steps with time, wrap and reversal bookkeeping
    bool EndFrame();
    // From the initial conditions; a start from rest begins at an extreme, which is noted as a turning angle.
    void Restart();
    // Restarts begin from rest at `angle`, as the spectrum shows its cycle from the turning point; the pendulum stays
    // where it is until then.
    void SetRestStart(double angle);
    // From rest at `angle`, which becomes the initial conditions and the checkpoint (the counters go on).
    void StartAtRest(double angle);
    // Back to the last whole period: the partial period is dropped.
    void BackToPeriodStart();
    // Back to the last whole period for a view that goes on: the turning angles shown belonged to the partial period.
    void Resume() {
        BackToPeriodStart();
        ClearTurning();
    }
    void AdvanceOnePeriod();
    void SkipPeriods(int periods);
    // After a skip the period starts afresh where the pendulum is, with no turning angles of its own yet.
    void SettleAfterSkip();
    void ClearTurning() { State.Turning.Clear(); }
    void SavePeriodStart() {
        State.SavePeriodStart();
        Elapsed = double(State.PeriodCount);
    }
    // The next view glides the drawn pendulum from `angle`.
    void GlideFrom(float angle) { State.GlideStartAngle = angle; }
    // The same physics without friction, for a motion that shows the undamped pendulum.
    void DropFriction();
    // One point of a printed curve: `steps` steps of `k` and the wrap; +1 when the angle went over the top to the
    // right and came back from the left, -1 the other way, 0 for a swing.
    int AdvancePrintPoint(int steps, const Core::StepConstants& k);

    static const Core::ColorScheme Scheme;
    // The colours only this simulator draws: the phase portrait's kinetic energy and the period lines of the phase
    // view's angle strip.
    struct OwnColors {
        Core::Color PortraitKineticColor = 0;
        Core::Color PeriodLineColor = 0;
    };
    static constexpr Core::OwnScheme<OwnColors> Own{
        .Dark = {.PortraitKineticColor = Core::Rgb(0, 128, 0), .PeriodLineColor = Core::Rgb(120, 120, 120)},
        .White = {.PortraitKineticColor = Core::Rgb(0, 128, 128), .PeriodLineColor = Core::DesktopColor}};

    // The views' shared machinery moves the motion itself (the glide's start, the counters a view resets), through
    // the adapter that serves them alone.
    Core::MotionState& ViewMotion(Lab::MotionKey) { return State; }

private:
    void ComputeMaxima();
    void PrecomputeMaxima(int periods);
    float TrialPeakVelocity(int periods, double& x, double& v);
    void StepCoarseCounting();

    Core::MotionState State;
    ModelValues Run;
    Maxima Ahead;
    double Elapsed = 0;
    Core::StepConstants View;
    Core::StepConstants Coarse;
    double TimePerStep = 0;
    Core::ViewTiming ViewTiming_;
};

} // namespace Pendulum
