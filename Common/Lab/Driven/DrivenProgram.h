// A driven simulator as a program: its session and model with the defaults, the control that writes them, the dark
// scheme with thin lines, and the windows that exist, by name. `Parts` names what is the simulator's own:
//   Session, Model, Control (its DrivenControl), Syst, Plots, Phase, Energy, Tutor and, where it has one, Spectr
//   (windows over the control, which makes each one's physics), Settings and Options (dialogs over the control, which
//   edit copies of the session's texts and options); Title(), TitleRodAmplitude, Tutorial() (the tutorial's spec,
//   whose View menu names windows), PrintWindow (the print window's class), PrintSet(), PrintRun(session, model,
//   type), Help(), Emblem and Explain(view, session, model).
// The constructor is defined in DrivenProgramWindows.h, which only the simulator's own Program source includes.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"

namespace Lab {

template <class Parts>
class DrivenProgram {
public:
    using Session = typename Parts::Session;
    using Model = typename Parts::Model;
    using Control = typename Parts::Control;

    DrivenProgram();

    Session S;
    Model M;
    Control C{S, M};
    WindowSet Windows;
};

} // namespace Lab
