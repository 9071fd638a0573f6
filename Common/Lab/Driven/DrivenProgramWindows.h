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
void RegisterView(WindowSet& windows, const char* name, Control& control) {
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
    Windows.Register("Title", [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(),
                                             std::make_unique<DrivenTitleMotion>(Parts::TitleRodAmplitude));
    });
    RegisterView<typename Parts::Syst>(Windows, "Syst", C);
    RegisterView<typename Parts::Plots>(Windows, "Plots", C);
    if constexpr (requires { typename Parts::Spectr; }) RegisterView<typename Parts::Spectr>(Windows, "Spectr", C);
    RegisterView<typename Parts::Phase>(Windows, "Phase", C);
    RegisterView<typename Parts::Energy>(Windows, "Energy", C);
    RegisterView<typename Parts::Tutor>(Windows, "Tutor", C);
    Windows.Register("Settings", [this] { return std::make_unique<typename Parts::Settings>(C, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<typename Parts::Options>(C, nullptr); });
    Windows.Leads("Title", LeadsIn(Parts::Title()));
    Windows.Leads("Tutor", LeadsIn(Parts::Tutorial()));
    Windows.Register("PrintSet", [this] {
        return std::make_unique<typename Parts::PrintWindow>(
            Windows, Parts::PrintSet(), [this](const Lab::PlotType& type) { return Parts::PrintRun(S, M, type); });
    });
}

} // namespace Lab
