// What the windows of the square-wave oscillator ask of their physics, served from the program's session and model.
// Each view and the tutorial hold their own, since they differ in it: the physical system starts from rest, the plots
// and the phase trajectory run the steady companion of the decomposition beside the motion, the spectrum replays the
// steady motion, the tutorial follows its pages. A window that draws the rod's jumps is told of them (Tell).
//
// The model gives, beside what the driven pair's adapters ask: RestartFromRest and NeutralRod (the physical
// system's), StartSteadyCompanion and AdvanceSteadyCompanion (the decomposition's), PlaceOnSteadyStart and RodToPlus
// (the spectrum's replay and the tutorial's restart), PrepareGo (the rod thrown on Go) and PastTutorBreakOnFrame.
#pragma once

#include "Common/Lab/Driven/DrivenPhysics.h"
#include "Common/Lab/Driven/DrivenTutorPhysics.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

#include <functional>

namespace Square {

// The dial's marks just beyond the rod's extremes; with no drive only when asked, 0.01 rad beside the zero mark.
Lab::DialMarks RodMarks(const Session& s, const Model& m, bool withoutDrive = false);

class Physics : public Lab::DrivenPhysics<Model, Session> {
public:
    using DrivenPhysics::DrivenPhysics;

    // What the window draws when the rod jumped in a frame, in the middle or at the end of a period.
    void Tell(std::function<void()> rodJumped) { RodJumped = std::move(rodJumped); }

    bool EndFrame() override;
    // The dial's marks just beyond the rod's extremes, none without a drive.
    Lab::DialMarks Marks() const override;
    // Go throws a neutral rod to its + side; true when it stood neutral, so that the window draws it anew.
    bool ThrowRodOnGo() { return Mod.PrepareGo(); }

private:
    std::function<void()> RodJumped;
};

// The physical system's: a restart starts from rest (SQUARE1's RestartFromRest), and a skip leaves the rod neutral
// until Go throws it.
class SystPhysics : public Physics {
public:
    using Physics::Physics;

    void RestartMotion() override { Mod.RestartFromRest(); }
    // The end of a skip: the rod stands neutral until the motion goes on.
    void EndSkip() override { Mod.NeutralRod(); }
};

// The plots' and the phase trajectory's: the steady motion integrated beside the run for the decomposition, from the
// period start wherever the motion goes back to it, and the dial's marks even without a drive.
class DecomposedPhysics : public Physics {
public:
    // When the companion runs with the decomposition on: always, or only in a transient (not from the steady start).
    enum class Runs { Always, InTransient };
    DecomposedPhysics(const Session& session, Model& model, Runs runs);

    void AdvanceSubframe() override;
    void RestoreSystState() override;
    void ResumeMotion() override;
    Lab::DialMarks Marks() const override { return RodMarks(Sess, Mod, true); }

private:
    Runs CompanionRuns;
};

// The spectrum's live motion: the steady motion from its start, replayed; it is never skipped and never breaks.
class SpectrPhysics : public Lab::DrivenPhysics<Model, Session> {
public:
    using DrivenPhysics::DrivenPhysics;

    // The rotor on the steady start, the rod neutral until the first Go throws it to its positive side.
    void RestartMotion() override { Mod.PlaceOnSteadyStart(); }
    // Go throws a neutral rod to its + side; true when it stood neutral, so that the window draws its jump.
    bool ThrowRodOnGo() { return Mod.PrepareGo(); }
    void RestoreSystState() override;
    void ResumeMotion() override { RestoreSystState(); }
    bool SkipOnePeriod() override { return true; }
    Lab::DialMarks Marks() const override { return RodMarks(Sess, Mod, true); }
    bool PastBreakOnFrame() const override { return false; }
    bool Broken() const override { return false; }
    void SetBroken(bool) override {}
};

// The tutorial's: the driven pair's, with the model's tutorial break (past 240 degrees) and the rod on its + side at a
// restart.
class TutorPhysics : public Lab::DrivenTutorPhysics<Model, Session> {
public:
    using DrivenTutorPhysics::DrivenTutorPhysics;

    void RestartMotion() override;
    bool PastBreakOnFrame() const override;
};

} // namespace Square
