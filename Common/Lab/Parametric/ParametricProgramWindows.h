// The constructor of ParametricProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/Parametric/ParametricProgram.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Title/TitleWindow.h"

#include <memory>

namespace Lab {

namespace ParametricWindows {

// The session and the model with their defaults, before any window reads them.
template <class Session, class Model>
Session& WithDefaults(Session& s, Model& m) {
    s.InitDefaults();
    m.InitDefaults(s);
    return s;
}

// A view made over the session and the model.
template <class Window, class Session, class Model>
void RegisterView(WindowSet& windows, const char* name, Session& s, Model& m) {
    windows.Register(name, [&windows, &s, &m] { return std::make_unique<Window>(windows, s, m); });
}

// A dialog made over the session and the model, with no window as its parent.
template <class Dialog, class Session, class Model>
void RegisterDialog(WindowSet& windows, const char* name, Session& s, Model& m) {
    windows.Register(name, [&s, &m] { return std::make_unique<Dialog>(s, m, nullptr); });
}

} // namespace ParametricWindows

template <class Parts>
ParametricProgram<Parts>::ParametricProgram()
    : Windows(SharedStateOf(ParametricWindows::WithDefaults(S, M), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S); })) {
    using namespace ParametricWindows;
    S.SetColorScheme();
    Windows.SetEmblem(Parts::Emblem);
    Windows.Register("Title", [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(), std::make_unique<typename Parts::TitleMotion>());
    });
    RegisterView<typename Parts::Syst>(Windows, "Syst", S, M);
    RegisterView<typename Parts::Tutor>(Windows, "Tutor", S, M);
    RegisterView<typename Parts::Plots>(Windows, "Plots", S, M);
    RegisterView<typename Parts::Phase>(Windows, "Phase", S, M);
    RegisterView<typename Parts::Energy>(Windows, "Energy", S, M);
    RegisterView<typename Parts::Spectr>(Windows, "Spectr", S, M);
    RegisterView<typename Parts::Examples>(Windows, "Examples", S, M);
    RegisterDialog<typename Parts::Settings>(Windows, "Settings", S, M);
    RegisterDialog<typename Parts::Options>(Windows, "Options", S, M);
    Windows.Leads("Title", LeadsIn(Parts::Title()));
    Windows.Leads("Tutor", LeadsIn(Parts::Tutorial()));
    Windows.Register("PrintSet", [this] {
        return std::make_unique<typename Parts::PrintWindow>(
            Windows, Parts::PrintSet(), [this](const Lab::PlotType& type) { return Parts::PrintRun(S, M, type); });
    });
}

} // namespace Lab
