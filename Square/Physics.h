// What the windows of the square-wave oscillator ask of their physics, served from the program's session and model.
// Each view and the tutorial hold their own, on the course of the model each asks for (`Model::Course`): the physical
// system starts from rest, the plots and the phase trajectory run the steady companion of the decomposition beside the
// motion; the spectrum replays the steady motion (SteadyReplay), the tutorial follows its pages on the tutorial's
// course. A window that draws the rod's jumps is told of them (Tell). The adapters forward; the rules are the model's.
//
// The model gives, beside what the driven pair's adapters ask: its operations on a course (AdvanceSubframe, Restart,
// BackToPeriodStart, Resume, EndSkip, PastBreakOnFrame) and PrepareGo (the rod thrown on Go).
#pragma once

#include "Common/Lab/Driven/DrivenPhysics.h"
#include "Common/Lab/Driven/DrivenTutorPhysics.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

#include <functional>

namespace Square {

// The dial's marks just beyond the rod's extremes; with no drive only when asked, 0.01 rad beside the zero mark.
Lab::DialMarks RodMarks(const Session& s, const Model& m, bool withoutDrive = false);

// Where a view's dial shows the rod's marks: only with a drive, or always.
enum class RodMarksShown { WithDrive, Always };

class Physics : public Lab::DrivenPhysics<Model, Session> {
public:
    Physics(const Session& session, Model& model, Model::Course course = Model::Course::Plain,
            RodMarksShown marks = RodMarksShown::WithDrive)
        : DrivenPhysics(session, model, course)
        , Shown(marks) {}

    // What the window draws when the rod jumped in a frame, in the middle or at the end of a period.
    void Tell(std::function<void()> rodJumped) { RodJumped = std::move(rodJumped); }

    bool EndFrame() override;
    Lab::DialMarks Marks() const override { return RodMarks(Sess, M, Shown == RodMarksShown::Always); }
    // Go throws a neutral rod to its + side; true when it stood neutral, so that the window draws it anew.
    bool ThrowRodOnGo() { return M.PrepareGo(); }

private:
    RodMarksShown Shown;
    std::function<void()> RodJumped;
};

// Holds the spectrum's replay for the adapter over it, so that the replay is whole before the adapter is given it.
struct SteadyReplayHolder {
    SteadyReplay Replay;
};

// The spectrum's live motion: the one adapter over the steady motion replayed, at the family's pace, with the rod in
// the device and its marks on the dial even without a drive.
class SpectrPhysics : private SteadyReplayHolder, public Lab::ModelPhysics<SteadyReplay> {
public:
    SpectrPhysics(const Session& session, Model& model);
    SpectrPhysics(const SpectrPhysics&) = delete;
    SpectrPhysics& operator=(const SpectrPhysics&) = delete;

    // Go throws a neutral rod to its + side; true when it stood neutral, so that the window draws its jump.
    bool ThrowRodOnGo() { return Replay.PrepareGo(); }
};

// The tutorial's: the driven pair's, on the model's courses of the tutorial (Model::Course::Tutorial: its break past
// 240 degrees, the rod on its + side at a restart; Model::Course::RodTurnedByHand on the page of the restoring torque).
using TutorPhysics = Lab::DrivenTutorPhysics<Model, Session>;

} // namespace Square
