// What a program's constructor does with its windows, written once for every family's program: the session and the
// model with their defaults before any window reads them, and each window made over the program's control, dialogs
// and the print window included, the first time it is asked for.
//
//     Windows(SharedStateOf(ProgramWindows::WithDefaults(S, M, C), ...)) {
//         ProgramWindows::RegisterView<typename Parts::Syst>(Windows, Win::Syst, C);
//         ProgramWindows::RegisterDialog<typename Parts::Settings>(Windows, Win::Settings, C);
//         ProgramWindows::RegisterPrintWindow<Parts>(Windows, S, M);
//         ProgramWindows::LeadsOfTitleAndTutor<Parts>(Windows);
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Windows/WindowId.h"
#include "Common/Lab/Windows/WindowSet.h"

#include <memory>

namespace Lab::ProgramWindows {

// The session with its defaults and the model with their values, before any window reads them; the control that
// writes them. `take(session, model)` sets the model from the session, by the model's own InitDefaults where none is
// given.
template <class Session, class Model, class Control, class Take>
Control& WithDefaults(Session& s, Model& m, Control& c, Take take) {
    s.InitDefaults();
    take(s, m);
    return c;
}
template <class Session, class Model, class Control>
Control& WithDefaults(Session& s, Model& m, Control& c) {
    return WithDefaults(s, m, c, [](const Session& session, Model& model) { model.InitDefaults(session); });
}

// A view made over the control.
template <class Window, class Control>
void RegisterView(WindowSet& windows, WindowId name, Control& control) {
    windows.Register(name, [&windows, &control] { return std::make_unique<Window>(windows, control); });
}

// A dialog made over the control, with no window as its parent.
template <class Dialog, class Control>
void RegisterDialog(WindowSet& windows, WindowId name, Control& control) {
    windows.Register(name, [&control] { return std::make_unique<Dialog>(control, nullptr); });
}

// The print window Win::PrintSet of `Parts::PrintWindow` over `Parts::PrintSet()`, each run of `Parts::PlotTypes()`
// made by `Parts::PrintRun(session, model, type)` on the program's session and model.
template <class Parts, class Session, class Model>
void RegisterPrintWindow(WindowSet& windows, const Session& s, const Model& m) {
    windows.Register(Win::PrintSet, [&windows, &s, &m] {
        return std::make_unique<typename Parts::PrintWindow>(
            windows, Parts::PrintSet(),
            PlotRuns(Parts::PlotTypes(), [&s, &m](const auto& type) { return Parts::PrintRun(s, m, type); }));
    });
}

// The windows that the start window's and the tutorial's data lead to, from `Parts::Title()` and `Parts::Tutorial()`.
template <class Parts>
void LeadsOfTitleAndTutor(WindowSet& windows) {
    windows.Leads(Win::Title, LeadsIn(Parts::Title()));
    windows.Leads(Win::Tutor, LeadsIn(Parts::Tutorial()));
}

} // namespace Lab::ProgramWindows
