// What the views of the forced oscillator ask of their physics, served from the program's session and model. Each
// view holds its own, made by the control: the plot views this one, the physical-system view its own, which starts a
// drive period afresh after a skip; the tutorial the driven pair's with the rules of its pages
// (Lab::DrivenTutorPhysics).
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

// The physical system's: a skip ends with the drive phase and the rod at the start of a period.
class SystPhysics : public Physics {
public:
    using Physics::Physics;

    void EndSkip() override { Mod.StartDrivePeriod(); }
};

} // namespace Force
