// The parametric-resonance simulator as a program: its session, its model and its set of windows.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

class Program {
public:
    // The defaults of the session and the model, the dark scheme with thin lines, and the windows that exist.
    Program();

    Session S;
    Model M;
    Lab::WindowSet Windows;
};

} // namespace Lintum
