// The examples window of the parametric-resonance simulator, with its sets "lintum1.dat" (basic), "lintum2.dat"
// (extended) and "lintum3.dat" (custom).
#pragma once

#include "Common/Lab/Examples/ExamplesWindow.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::ExamplesSpec& ExamplesSpec();

class Examples : public Lab::ExamplesWindow {
public:
    Examples(Lab::WindowSet& windows, Control& control);
};

} // namespace Lintum
