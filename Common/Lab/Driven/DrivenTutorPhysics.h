// What the tutorials of the driven pair ask of their physics: the driven physics with the rules of the pages. On the
// page of the restoring torque the rod is turned by hand (the physics' RodTurn, which the tutorial arms as the page
// opens): the
// rotor rests at 0 while the rod turns, then swings about the rod held in its new place, and nothing is counted nor
// breaks. Elsewhere the motion runs as in the views, and the rotor is marked broken on the frame it passes the break
// limit. The dial's marks stand beside the rod's extremes, none without a drive.
//
// The model gives, beside DrivenPhysics's, Restart, Resume, HoldRotor(rodAngle) and AdvanceSubframeRodHeld(rodAngle).
#pragma once

#include "Common/Lab/Driven/DrivenPhysics.h"
#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Tutor/RodTurn.h"

#include <functional>
#include <utility>

namespace Lab {

template <class Model, class Session>
class DrivenTutorPhysics : public DrivenPhysics<Model, Session> {
    using Base = DrivenPhysics<Model, Session>;

public:
    // `turn`: where the rod is turned to and how fast; `onTorquePage`: whether the tutorial shows that page.
    // `course`: the model's course of the tutorial, where the model has one of its own.
    DrivenTutorPhysics(const Session& session, Model& model, RodTurn turn, std::function<bool()> onTorquePage,
                       typename Base::Course course = Base::Course::Plain)
        : Base(session, model, course)
        , Turn(turn)
        , TorquePage(std::move(onTorquePage)) {}

    // The rod turned by hand, which the tutorial arms as the page opens and cancels as it leaves it.
    RodTurn& HandTurn() { return Turn; }

    void AdvanceSubframe() override {
        if (!OnTorquePage()) {
            this->M.AdvanceSubframe();
            return;
        }
        if (Turn.Advance())
            this->M.HoldRotor(Turn.Angle);
        else
            this->M.AdvanceSubframeRodHeld(Turn.Angle);
    }
    bool EndFrame() override {
        if (OnTorquePage()) return false;
        const bool period = this->M.EndFrame();
        if (PastBreakOnFrame()) this->M.SetBroken(true);
        return period;
    }
    void RestartMotion() override {
        Base::RestartMotion();
        if (OnTorquePage()) Turn.Arm();
    }
    void RestoreSystState() override {
        this->M.Resume();
        if (OnTorquePage()) {
            Turn.Arm();
            this->M.HoldRotor(0);
        }
    }
    DialMarks Marks() const override {
        if (this->M.Values().RodAmplitude <= 0) return {};
        return RodMarks(this->M.Values().RodAmplitude, this->Sess.Colors.InitMarkColor);
    }
    bool PastBreakOnFrame() const override { return !OnTorquePage() && Base::PastBreakOnFrame(); }

private:
    bool OnTorquePage() const { return TorquePage(); }

    RodTurn Turn;
    std::function<bool()> TorquePage;
};

} // namespace Lab
