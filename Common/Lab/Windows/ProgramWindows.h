// What a program's constructor does with its windows, written once for every family's program: the session and the
// model with their defaults before any window reads them, and each window made over the program's control, dialogs
// and the print window included, the first time it is asked for.
//
//     Windows(SharedStateOf(ProgramWindows::WithDefaults(S, M), ...)) {
//         ProgramWindows::RegisterView<typename Parts::Syst>(Windows, "Syst", C);
//         ProgramWindows::RegisterDialog<typename Parts::Settings>(Windows, "Settings", C);
//         ProgramWindows::RegisterPrintWindow<Parts>(Windows, S, M);
//         ProgramWindows::LeadsOfTitleAndTutor<Parts>(Windows);
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Windows/WindowSet.h"

#include <memory>

namespace Lab::ProgramWindows {

// The session with its defaults and the model with their values, before any window reads them: `take(session,
// model)` sets the model from the session, by the model's own InitDefaults where none is given.
template <class Session, class Model, class Take>
Session& WithDefaults(Session& s, Model& m, Take take) {
    s.InitDefaults();
    take(s, m);
    return s;
}
template <class Session, class Model>
Session& WithDefaults(Session& s, Model& m) {
    return WithDefaults(s, m, [](const Session& session, Model& model) { model.InitDefaults(session); });
}

// A view made over the control.
template <class Window, class Control>
void RegisterView(WindowSet& windows, const char* name, Control& control) {
    windows.Register(name, [&windows, &control] { return std::make_unique<Window>(windows, control); });
}

// A dialog made over the control, with no window as its parent.
template <class Dialog, class Control>
void RegisterDialog(WindowSet& windows, const char* name, Control& control) {
    windows.Register(name, [&control] { return std::make_unique<Dialog>(control, nullptr); });
}

// The print window "PrintSet" of `Parts::PrintWindow` over `Parts::PrintSet()`, each run made by
// `Parts::PrintRun(session, model, type)` on the program's session and model.
template <class Parts, class Session, class Model>
void RegisterPrintWindow(WindowSet& windows, const Session& s, const Model& m) {
    windows.Register("PrintSet", [&windows, &s, &m] {
        return std::make_unique<typename Parts::PrintWindow>(
            windows, Parts::PrintSet(), [&s, &m](const PlotType& type) { return Parts::PrintRun(s, m, type); });
    });
}

// The windows that the start window's and the tutorial's data lead to, from `Parts::Title()` and `Parts::Tutorial()`.
template <class Parts>
void LeadsOfTitleAndTutor(WindowSet& windows) {
    windows.Leads("Title", LeadsIn(Parts::Title()));
    windows.Leads("Tutor", LeadsIn(Parts::Tutorial()));
}

} // namespace Lab::ProgramWindows
