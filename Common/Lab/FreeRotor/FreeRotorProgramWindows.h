// The constructor of FreeRotorProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorProgram.h"
#include "Common/Lab/FreeRotor/FreeScales.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Title/TitleWindow.h"

#include <memory>

namespace Lab {

namespace FreeRotorWindows {

// The session with its defaults and the model over them, before any window reads them; the control
// that writes them.
template <class Session, class Model, class Control>
Control& WithDefaults(Session& s, Model& m, Control& c) {
    s.InitDefaults();
    ApplySession(s, m);
    return c;
}

// A view made over the control.
template <class Window, class Control>
void RegisterView(WindowSet& windows, WindowId name, Control& control) {
    windows.Register(name, [&windows, &control] { return std::make_unique<Window>(windows, control); });
}

} // namespace FreeRotorWindows

template <class Parts>
FreeRotorProgram<Parts>::FreeRotorProgram()
    : Windows(SharedStateOf(FreeRotorWindows::WithDefaults(S, M, Control), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S); })) {
    using namespace FreeRotorWindows;
    S.Options.DarkBackground = true;
    S.Options.ThinLines = true;
    S.SetColorScheme();
    Windows.SetEmblem(Parts::Emblem);
    Windows.Register(Win::Title, [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(), std::make_unique<FreeTitleMotion>(2.0F));
    });
    RegisterView<typename Parts::Syst>(Windows, Win::Syst, Control);
    RegisterView<typename Parts::Plots>(Windows, Win::Plots, Control);
    RegisterView<typename Parts::Phase>(Windows, Win::Phase, Control);
    RegisterView<typename Parts::Energy>(Windows, Win::Energy, Control);
    RegisterView<typename Parts::Tutor>(Windows, Win::Tutor, Control);
    Windows.Leads(Win::Title, LeadsIn(Parts::Title()));
    Windows.Leads(Win::Tutor, LeadsIn(Parts::Tutorial()));
    Windows.Register(Win::PrintSet, [this] {
        return std::make_unique<typename Parts::PrintWindow>(
            Windows, Parts::PrintSet(),
            PlotRuns(Parts::PlotTypes(), [this](const auto& type) { return Parts::PrintRun(S, M, type); }));
    });
    Windows.Register(Win::Settings, [this] { return std::make_unique<typename Parts::Settings>(Control, nullptr); });
    Windows.Register(Win::Options, [this] { return std::make_unique<typename Parts::Options>(Control, nullptr); });
}

} // namespace Lab
