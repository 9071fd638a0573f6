#include "Square/Physics.h"

#include "Common/Lab/Driven/DrivenView.h"

namespace Square {

Lab::DialMarks RodMarks(const Session& s, const Model& m, bool withoutDrive) {
    if (m.Values().RodAmplitude > 0 || withoutDrive)
        return Lab::RodMarks(m.Values().RodAmplitude, s.Colors.InitMarkColor);
    return {};
}

bool Physics::EndFrame() {
    const double before = Mod.Values().RodAngle;
    const bool period = Mod.EndFrame();
    if (Mod.Values().RodAngle != before && RodJumped) RodJumped();
    return period;
}

Lab::DialMarks Physics::Marks() const {
    return RodMarks(Sess, Mod);
}

DecomposedPhysics::DecomposedPhysics(const Session& session, Model& model, Runs runs)
    : Physics(session, model)
    , CompanionRuns(runs) {}

void DecomposedPhysics::AdvanceSubframe() {
    Mod.AdvanceSubframe();
    if (Mod.Values().Decompose && !(CompanionRuns == Runs::InTransient && Mod.Values().StartSteady))
        Mod.AdvanceSteadyCompanion();
}

// The checkpoint is taken at the start of a drive period, where the rod has just jumped to +.
void DecomposedPhysics::RestoreSystState() {
    Mod.BackToPeriodStart();
    Mod.StartSteadyCompanion();
}

void DecomposedPhysics::ResumeMotion() {
    Mod.Resume();
    Mod.StartSteadyCompanion();
}

void SpectrPhysics::RestoreSystState() {
    RestartMotion();
    Mod.RodToPlus();
}

void TutorPhysics::RestartMotion() {
    DrivenTutorPhysics::RestartMotion();
    Mod.RodToPlus(); // the rod stands on its + side before the first tick
}

bool TutorPhysics::PastBreakOnFrame() const {
    return !OnTorquePage() && Mod.PastTutorBreakOnFrame();
}

} // namespace Square
