// A free rotor's simulator as a program: its session and model with the defaults, the control that writes them, the
// dark scheme with thin lines, and the windows that exist, by name. `Parts` names what is the simulator's own:
//   Session, Model, Syst, Plots, Phase, Energy, Tutor (views over the control, which makes each one's physics),
//   Settings and Options (dialogs over the control, which edit copies of the session's texts and options),
//   PrintWindow (Lab::PrintSet or the simulator's own on it); Title(), Tutorial() (the specs whose buttons, keys and
//   menus name the windows they lead to), PrintSet(), PrintRun(session, model, type), Help() and
//   Explain(view, session).
// The constructor is defined in FreeRotorProgramWindows.h, which only the simulator's own Program source includes.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorControl.h"
#include "Common/Lab/Windows/WindowSet.h"

namespace Lab {

template <class Parts>
class FreeRotorProgram {
public:
    using Session = typename Parts::Session;
    using Model = typename Parts::Model;

    FreeRotorProgram();

    Session S;
    Model M;
    FreeRotorControl<Model> Control{S, M};
    WindowSet Windows;
};

} // namespace Lab
