// The examples window of the parametric-excitation simulator, with its sets "gorvel1.dat" (basic), "gorvel2.dat"
// (extended) and "gorvel3.dat" (custom).
#pragma once

#include "Common/Lab/Examples/ExamplesWindow.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

namespace Gorvel {

const Lab::ExamplesSpec& ExamplesSpec();

class Examples : public Lab::ExamplesWindow {
public:
    Examples(Lab::WindowSet& windows, Control& control);
};

} // namespace Gorvel
