// The forced-oscillation simulator as a program: its session, its model and its set of windows.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"
#include "Force/Physics.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

namespace Force {

class Program {
public:
    // The defaults of the session and the model, the dark scheme with thin lines, and the windows that exist.
    Program();

    Session S;
    Model M;
    Physics Phys{S, M}; // what the views ask of the model
    Lab::WindowSet Windows;
};

} // namespace Force
