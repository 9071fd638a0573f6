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
void RegisterView(WindowSet& windows, const char* name, Control& control) {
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
    Windows.Register("Title", [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(), std::make_unique<FreeTitleMotion>(2.0F));
    });
    RegisterView<typename Parts::Syst>(Windows, "Syst", Control);
    RegisterView<typename Parts::Plots>(Windows, "Plots", Control);
    RegisterView<typename Parts::Phase>(Windows, "Phase", Control);
    RegisterView<typename Parts::Energy>(Windows, "Energy", Control);
    RegisterView<typename Parts::Tutor>(Windows, "Tutor", Control);
    Windows.Leads("Title", LeadsIn(Parts::Title()));
    Windows.Leads("Tutor", LeadsIn(Parts::Tutorial()));
    Windows.Register("PrintSet", [this] {
        return std::make_unique<typename Parts::PrintWindow>(
            Windows, Parts::PrintSet(), [this](const Lab::PlotType& type) { return Parts::PrintRun(S, M, type); });
    });
    Windows.Register("Settings", [this] { return std::make_unique<typename Parts::Settings>(Control, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<typename Parts::Options>(Control, nullptr); });
}

} // namespace Lab
