// A free rotor's simulator as a program: its model with the defaults, the dark scheme with thin lines, and the
// windows that exist, by name. `Parts` names what is the simulator's own:
//   Model, Syst, Plots, Phase, Energy, Tutor (views over the model), Settings, Options (dialogs over the model);
//   Title(), PrintSet(), PrintRun(model, type), Help() and Explain(view, model).
// The constructor is defined in FreeRotorProgramWindows.h, which only the simulator's own Program source includes.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"

namespace Lab {

template <class Parts>
class FreeRotorProgram {
public:
    using Model = typename Parts::Model;

    FreeRotorProgram();

    Model M;
    WindowSet Windows;
};

} // namespace Lab
