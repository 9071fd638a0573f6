// The square-wave simulator as a program: its model and its set of windows.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

namespace Square {

class Program {
public:
    // The defaults of the model, the dark scheme with thin lines, and the windows that exist.
    Program();

    Session S;
    Model M;
    Lab::WindowSet Windows;
};

} // namespace Square
