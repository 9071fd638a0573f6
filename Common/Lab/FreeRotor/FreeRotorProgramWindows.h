// The constructor of FreeRotorProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorProgram.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Title/TitleWindow.h"

#include <memory>

namespace Lab {

namespace FreeRotorWindows {

// The model with its defaults, before any window reads it.
template <class Model>
Model& WithDefaults(Model& m) {
    m.InitDefaults();
    return m;
}

// A view or dialog made over the model.
template <class Window, class Model>
void RegisterView(WindowSet& windows, const char* name, Model& m) {
    windows.Register(name, [&windows, &m] { return std::make_unique<Window>(windows, m); });
}

template <class Dialog, class Model>
void RegisterDialog(WindowSet& windows, const char* name, Model& m) {
    windows.Register(name, [&m] { return std::make_unique<Dialog>(m, nullptr); });
}

} // namespace FreeRotorWindows

template <class Parts>
FreeRotorProgram<Parts>::FreeRotorProgram()
    : Windows(SharedStateOf(FreeRotorWindows::WithDefaults(M), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, M); })) {
    using namespace FreeRotorWindows;
    M.Options.DarkBackground = true;
    M.Options.ThinLines = true;
    M.SetColorScheme();
    Windows.SetEmblem(Parts::Emblem);
    Windows.Register("Title", [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(), std::make_unique<FreeTitleMotion>(2.0F));
    });
    RegisterView<typename Parts::Syst>(Windows, "Syst", M);
    RegisterView<typename Parts::Plots>(Windows, "Plots", M);
    RegisterView<typename Parts::Phase>(Windows, "Phase", M);
    RegisterView<typename Parts::Energy>(Windows, "Energy", M);
    RegisterView<typename Parts::Tutor>(Windows, "Tutor", M);
    Windows.Register("PrintSet", [this] {
        return std::make_unique<PrintSet>(Windows, Parts::PrintSet(),
                                          [this](int type) { return Parts::PrintRun(M, type); });
    });
    RegisterDialog<typename Parts::Settings>(Windows, "Settings", M);
    RegisterDialog<typename Parts::Options>(Windows, "Options", M);
}

} // namespace Lab
