// What the tutorials of the driven pair ask of their physics: the driven physics on the model's courses of the
// tutorial, with the dial's marks beside the rod's extremes (none without a drive). On the page of the restoring torque
// the tutorial puts the motion on the model's course of the rod turned by hand (TurnRodByHand(true)): the rotor rests
// at 0 while the rod turns, then swings about the rod held in its new place, and nothing is counted nor breaks; on any
// other page it runs on the model's own course of the tutorial, where the rotor is marked broken on the frame it passes
// the break limit. The rules are the model's; the adapter forwards.
//
// The model gives, beside DrivenPhysics's, the courses Tutorial and RodTurnedByHand, StartCourse(course) and
// HandTurn().
#pragma once

#include "Common/Lab/Driven/DrivenPhysics.h"
#include "Common/Lab/Driven/DrivenView.h"
#include "Common/Lab/Tutor/RodTurn.h"

namespace Lab {

// What a driven tutorial asks of its physics for the page of the restoring torque.
class HandTurnedRod {
public:
    // The motion on the course of the rod turned by hand as the page opens, on the tutorial's own course as it is left.
    virtual void TurnRodByHand(bool on) = 0;
    // The rod's turn: where it stands and whether it is still on its way.
    virtual const RodTurn& HandTurn() const = 0;

protected:
    ~HandTurnedRod() = default;
};

template <class Model, class Session>
class DrivenTutorPhysics : public DrivenPhysics<Model, Session>, public HandTurnedRod {
    using Base = DrivenPhysics<Model, Session>;

public:
    DrivenTutorPhysics(const Session& session, Model& model)
        : Base(session, model, Base::Course::Tutorial) {}

    void TurnRodByHand(bool on) override {
        this->TakeCourse(on ? Base::Course::RodTurnedByHand : Base::Course::Tutorial);
    }
    const RodTurn& HandTurn() const override { return this->M.HandTurn(); }
    DialMarks Marks() const override {
        if (this->M.Values().RodAmplitude <= 0) return {};
        return RodMarks(this->M.Values().RodAmplitude, this->Sess.Colors.InitMarkColor);
    }
};

} // namespace Lab
