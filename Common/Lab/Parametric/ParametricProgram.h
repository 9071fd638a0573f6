// A parametric simulator as a program: its session and model with the defaults, its colour scheme, the control that
// owns what the windows ask to happen to them, and the windows that exist, by name. `Parts` names what is the
// simulator's own:
//   Session, Model, Syst, Tutor, Plots, Phase, Energy, Spectr, Examples (views over the control),
//   Settings, Options (dialogs over the control), TitleMotion (the start window's animation), PrintWindow
//   (Lab::PrintSet or the simulator's own on it); Title(), Tutorial() (the specs whose buttons, keys and menus name
//   the windows they lead to), PrintSet(), PrintRun(session, model, type), Help(), Emblem and Explain(view, session).
// The constructor is defined in ParametricProgramWindows.h, which only the simulator's own Program source includes.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Windows/WindowSet.h"

namespace Lab {

template <class Parts>
class ParametricProgram {
public:
    using Session = typename Parts::Session;
    using Model = typename Parts::Model;

    ParametricProgram();

    Session S;
    Model M;
    ParametricControl<Model> C{S, M};
    WindowSet Windows;
};

} // namespace Lab
