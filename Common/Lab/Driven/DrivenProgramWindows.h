// The constructor of DrivenProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/Driven/DrivenProgram.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Title/TitleWindow.h"

#include <memory>

namespace Lab {

namespace DrivenWindows {

// The session with its defaults and the model over them, before any window reads them; the control
// that writes them.
template <class Session, class Model, class Control>
Control& WithDefaults(Session& s, Model& m, Control& c) {
    s.InitDefaults();
    m.InitDefaults(s);
    return c;
}

// A window made over the control.
template <class Window, class Control>
void RegisterView(WindowSet& windows, WindowId name, Control& control) {
    windows.Register(name, [&windows, &control] { return std::make_unique<Window>(windows, control); });
}

} // namespace DrivenWindows

template <class Parts>
DrivenProgram<Parts>::DrivenProgram()
    : Windows(SharedStateOf(DrivenWindows::WithDefaults(S, M, C), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S, M); })) {
    using namespace DrivenWindows;
    S.Options.DarkBackground = true;
    S.Options.ThinLines = true;
    S.SetColorScheme();
    Windows.SetEmblem(Parts::Emblem);
    Windows.Register(Win::Title, [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(),
                                             std::make_unique<DrivenTitleMotion>(Parts::TitleRodAmplitude));
    });
    RegisterView<typename Parts::Syst>(Windows, Win::Syst, C);
    RegisterView<typename Parts::Plots>(Windows, Win::Plots, C);
    if constexpr (requires { typename Parts::Spectr; }) RegisterView<typename Parts::Spectr>(Windows, Win::Spectr, C);
    RegisterView<typename Parts::Phase>(Windows, Win::Phase, C);
    RegisterView<typename Parts::Energy>(Windows, Win::Energy, C);
    RegisterView<typename Parts::Tutor>(Windows, Win::Tutor, C);
    Windows.Register(Win::Settings, [this] { return std::make_unique<typename Parts::Settings>(C, nullptr); });
    Windows.Register(Win::Options, [this] { return std::make_unique<typename Parts::Options>(C, nullptr); });
    Windows.Leads(Win::Title, LeadsIn(Parts::Title()));
    Windows.Leads(Win::Tutor, LeadsIn(Parts::Tutorial()));
    Windows.Register(Win::PrintSet, [this] {
        return std::make_unique<typename Parts::PrintWindow>(
            Windows, Parts::PrintSet(),
            PlotRuns(Parts::PlotTypes(), [this](const auto& type) { return Parts::PrintRun(S, M, type); }));
    });
}

} // namespace Lab
