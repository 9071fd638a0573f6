// The constructor of ParametricProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/Parametric/ParametricProgram.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Title/TitleWindow.h"

#include <memory>

namespace Lab {

namespace ParametricWindows {

// The session and the model with their defaults, before any window reads them; the control
// that writes them.
template <class Session, class Model, class Control>
Control& WithDefaults(Session& s, Model& m, Control& c) {
    s.InitDefaults();
    m.InitDefaults(s);
    return c;
}

// A view made over the control.
template <class Window, class Control>
void RegisterView(WindowSet& windows, WindowId name, Control& c) {
    windows.Register(name, [&windows, &c] { return std::make_unique<Window>(windows, c); });
}

// A dialog made over the control, with no window as its parent.
template <class Dialog, class Control>
void RegisterDialog(WindowSet& windows, WindowId name, Control& c) {
    windows.Register(name, [&c] { return std::make_unique<Dialog>(c, nullptr); });
}

} // namespace ParametricWindows

template <class Parts>
ParametricProgram<Parts>::ParametricProgram()
    : Windows(SharedStateOf(ParametricWindows::WithDefaults(S, M, C), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S); })) {
    using namespace ParametricWindows;
    S.SetColorScheme();
    Windows.SetEmblem(Parts::Emblem);
    Windows.Register(Win::Title, [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(), std::make_unique<typename Parts::TitleMotion>());
    });
    RegisterView<typename Parts::Syst>(Windows, Win::Syst, C);
    RegisterView<typename Parts::Tutor>(Windows, Win::Tutor, C);
    RegisterView<typename Parts::Plots>(Windows, Win::Plots, C);
    RegisterView<typename Parts::Phase>(Windows, Win::Phase, C);
    RegisterView<typename Parts::Energy>(Windows, Win::Energy, C);
    RegisterView<typename Parts::Spectr>(Windows, Win::Spectr, C);
    RegisterView<typename Parts::Examples>(Windows, Win::Examples, C);
    RegisterDialog<typename Parts::Settings>(Windows, Win::Settings, C);
    RegisterDialog<typename Parts::Options>(Windows, Win::Options, C);
    Windows.Leads(Win::Title, LeadsIn(Parts::Title()));
    Windows.Leads(Win::Tutor, LeadsIn(Parts::Tutorial()));
    Windows.Register(Win::PrintSet, [this] {
        return std::make_unique<typename Parts::PrintWindow>(
            Windows, Parts::PrintSet(),
            PlotRuns(Parts::PlotTypes(), [this](const auto& type) { return Parts::PrintRun(S, M, type); }));
    });
}

} // namespace Lab
