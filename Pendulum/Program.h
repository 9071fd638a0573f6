// The rigid-pendulum simulator as a program: its session, its model, the controller through which the windows change
// them, the adapters that move the model for the animated views and the tutorial, and its set of windows.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"
#include "Pendulum/Controller.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Physics.h"
#include "Pendulum/Session.h"

namespace Pendulum {

class Program {
public:
    // The defaults of the session and the model, the dark scheme with thin lines, and the windows that exist.
    Program();

    Session S;
    Model M;
    // What the windows ask to happen to the session and the model.
    Controller Control;
    // The model as the views and the tutorial drive it; they differ only in the marks of their dials.
    Physics ViewPhysics;
    Physics TutorPhysics;
    Lab::WindowSet Windows;
};

} // namespace Pendulum
