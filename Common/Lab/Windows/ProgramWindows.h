// What the family programs (FreeRotorProgram, DrivenProgram, ParametricProgram) do alike as they are built, written
// once: the session and the model with their defaults before any window reads them, and the windows made over the
// family's control from the simulator's parts. Each program adds its start window, whose motion is the family's.
#pragma once

#include "Common/Lab/Print/PrintRun.h"
#include "Common/Lab/Windows/WindowSet.h"

#include <memory>

namespace Lab::ProgramWindows {

// The session with its defaults, then the model over them (`modelOnDefaults(session, model)`), before any window
// reads them; the control that writes them.
template <class Control, class Session, class Model, class Apply>
Control& WithDefaults(Control& control, Session& session, Model& model, Apply modelOnDefaults) {
    session.InitDefaults();
    modelOnDefaults(session, model);
    return control;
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

// The windows of a family program beside its start window, from the simulator's parts: the physical system, the
// plots, the phase trajectory, the energies and the tutorial over the control, the spectrum and the examples where
// the parts have them, the Settings and Options dialogs, the print window over private copies of the session and
// the model; and the windows that the start window and the tutorial lead to.
template <class Parts, class Control, class Session, class Model>
void RegisterWindows(WindowSet& windows, Control& control, const Session& session, const Model& model) {
    RegisterView<typename Parts::Syst>(windows, Win::Syst, control);
    RegisterView<typename Parts::Plots>(windows, Win::Plots, control);
    RegisterView<typename Parts::Phase>(windows, Win::Phase, control);
    RegisterView<typename Parts::Energy>(windows, Win::Energy, control);
    RegisterView<typename Parts::Tutor>(windows, Win::Tutor, control);
    if constexpr (requires { typename Parts::Spectr; })
        RegisterView<typename Parts::Spectr>(windows, Win::Spectr, control);
    if constexpr (requires { typename Parts::Examples; })
        RegisterView<typename Parts::Examples>(windows, Win::Examples, control);
    RegisterDialog<typename Parts::Settings>(windows, Win::Settings, control);
    RegisterDialog<typename Parts::Options>(windows, Win::Options, control);
    windows.Register(Win::PrintSet, [&windows, &session, &model] {
        return std::make_unique<typename Parts::PrintWindow>(
            windows, Parts::PrintSet(), PlotRuns(Parts::PlotTypes(), [&session, &model](const auto& type) {
                return Parts::PrintRun(session, model, type);
            }));
    });
    windows.Leads(Win::Title, LeadsIn(Parts::Title()));
    windows.Leads(Win::Tutor, LeadsIn(Parts::Tutorial()));
}

} // namespace Lab::ProgramWindows
