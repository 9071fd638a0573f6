// A small model for the shared windows' tests: a damped linear oscillator whose motion is a closed form that can be
// checked by hand, with a session around it as every simulator has one.
//
// The oscillator obeys phi'' + 2 g phi' + (1 + g^2) phi = 0, so its period is 2 pi exactly and
//     phi(t) = e^(-g t) (A cos t + (V + g A) sin t),  phi'(t) = e^(-g t) (V cos t - (A + g (V + g A)) sin t)
// from a state (A, V). Each period multiplies the state by Decay = e^(-2 pi g): 1/2 with friction, 1 without. The
// model puts the state a whole period after the checkpoint to exactly Decay times the checkpoint, so after n periods
// from the initial conditions (phi0, v0) the state is (phi0 Decay^n, v0 Decay^n).
//
// A break limit (BreakAfter periods, none by default) makes it a model that breaks: a skip stops at the last period
// start within the limit, and the first frame past it is a break.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/Session.h"
#include "Common/Lab/View/Physics.h"

#include <string>

namespace LabTest {

// The parameters as typed, besides what every program's session holds.
struct FakeSession : Core::Session {
    FakeSession();

    std::string InitAngleText = " 90.0";   // degrees
    std::string InitVelocityText = " 0.0"; // rad per unit of time
    bool FrictionOn = true;
    int BreakAfter = 0; // periods; 0: the model never breaks

    // Black dial on the dark background, white on the white one.
    static const Core::ColorScheme Scheme;
    // The colour of the meter's bob, which no other program draws.
    struct MeterColors {
        Core::Color BobColor = 0;
    };
    static constexpr Core::OwnScheme<MeterColors> Own{.Dark = {.BobColor = Core::Rgb(255, 0, 255)},
                                                      .White = {.BobColor = Core::Rgb(0, 160, 0)}};
};

class FakeModel : public Lab::Physics {
public:
    static constexpr double DecayWithFriction = 0.5;

    struct Maxima {
        double Angle = 0, Velocity = 0;
    };

    explicit FakeModel(const FakeSession& session);

    // Takes the parameters of the session and starts again from the initial conditions.
    void Apply();
    void SetTiming(const Core::ViewTiming& timing) { ViewTiming = timing; }

    const Core::MotionState& State() const { return Now; }
    double InitAngle() const { return Angle0; }
    // The bounds of the angle and the velocity from the checkpoint on: the amplitudes of the closed form's oscillating
    // factor, hypot(A, V + g A) and hypot(V, A + g (V + g A)), which the motion reaches without friction.
    Maxima LookAhead() const;
    // The energies without the factor 1/2: (1 + g^2) phi^2 and phi'^2; their sum never grows.
    double PotentialEnergy(double angle) const;
    double KineticEnergy(double velocity) const;

    // The velocity jumps by a factor at the state shown (as a rotor whose weights move out), and the motion goes on
    // from there.
    void JumpVelocity(double factor);

    // Lab::Physics
    Core::ViewTiming Timing() const override { return ViewTiming; }
    const Core::MotionState& Motion() const override { return Now; }
    int TimerInterval(bool scrolled) const override;
    void AdvanceSubframe() override;
    bool EndFrame() override;
    void RestartMotion() override;
    void RestoreSystState() override;
    void SavePeriodStart() override;
    bool SkipOnePeriod() override;
    Lab::DialMarks Marks() const override;
    bool PastBreakOnFrame() const override;
    bool Broken() const override { return IsBroken; }
    void SetBroken(bool broken) override { IsBroken = broken; }

protected:
    Core::MotionState& OwnMotion() override { return Now; }

private:
    double Rate() const; // g
    // The closed form goes on from the state now, which is the checkpoint or the state after a jump.
    void StartFrom(bool checkpoint);

    const FakeSession& S;
    Core::MotionState Now;
    Core::ViewTiming ViewTiming{.FramesPerPeriod = 20, .SubframesPerFrame = 4, .StepsPerSubframe = 10};
    double Angle0 = 0, Velocity0 = 0;
    double PerPeriod = 1;
    int Limit = 0;
    // Where the closed form starts, and the sub-frames and time since then: a step of the plots may run sub-frames
    // ahead of the frames.
    struct Start {
        double Angle = 0, Velocity = 0;
        bool Checkpoint = true;
    } From;
    int Subframes = 0;
    double Since = 0;
    bool IsBroken = false;
};

} // namespace LabTest
