// The forced-oscillation simulator as a program: its model and its set of windows.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"
#include "Force/VIRAR1.h"

namespace Force {

class Program {
public:
    // The defaults of the model, the dark scheme with thin lines, and the windows that exist.
    Program();

    Model M;
    Lab::WindowSet Windows;
};

} // namespace Force
