// What the views of the square-wave oscillator ask of its physics, served from the program's session and model. Each
// view and the tutorial serve it for themselves from this one class, and override only what they add: the start from
// rest of the physical system, the steady companion of the decomposition, the rod's jumps drawn, the dial's marks
// without a drive, the tutorial's pages.
#pragma once

#include "Common/Lab/Driven/DrivenPhysics.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

namespace Square {

class Physics : public Lab::DrivenPhysics<Model, Session> {
public:
    using DrivenPhysics::DrivenPhysics;

    // The dial's marks just beyond the rod's extremes, none without a drive.
    Lab::DialMarks Marks() const override;
};

} // namespace Square
