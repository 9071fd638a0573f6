// What the views of the forced oscillator ask of their physics, served from the program's session and model: one
// object, made by the program beside them and handed to every view, which thereby serves none itself. The tutorial
// holds its own, the driven pair's with the rules of its pages (Lab::DrivenTutorPhysics).
#pragma once

#include "Common/Lab/Driven/DrivenPhysics.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

namespace Force {

class Physics : public Lab::DrivenPhysics<Model, Session> {
public:
    using DrivenPhysics::DrivenPhysics;

    // The dial's marks just beyond the rod's extremes.
    Lab::DialMarks Marks() const override;
};

} // namespace Force
