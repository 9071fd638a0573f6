// What the views of the forced oscillator ask of their physics, served from the program's session and model. Each
// view holds its own, made by the control, on the course of the model it asks for (`Model::Course`: the
// physical-system view's starts a drive period afresh after a skip); the tutorial the driven pair's on the model's
// courses of its pages (Lab::DrivenTutorPhysics).
#pragma once

#include "Common/Lab/Driven/DrivenPhysics.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

namespace Force {

class Physics : public Lab::DrivenPhysics<Model, Session> {
public:
    Physics(const Session& session, Model& model, Model::Course course = Model::Course::Plain)
        : DrivenPhysics(session, model, course) {}

    // The dial's marks just beyond the rod's extremes.
    Lab::DialMarks Marks() const override;
};

} // namespace Force
