// The constructor of FreeRotorProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorProgram.h"
#include "Common/Lab/FreeRotor/FreeScales.h"
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/Windows/ProgramWindows.h"

#include <memory>

namespace Lab {

template <class Parts>
FreeRotorProgram<Parts>::FreeRotorProgram()
    : Windows(SharedStateOf(ProgramWindows::WithDefaults(S, M, ApplySession<Session, Model>), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S); })) {
    using namespace ProgramWindows;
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
    LeadsOfTitleAndTutor<Parts>(Windows);
    RegisterPrintWindow<Parts>(Windows, S, M);
    Windows.Register("Settings", [this] { return std::make_unique<typename Parts::Settings>(S, Control, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<typename Parts::Options>(S, nullptr); });
}

} // namespace Lab
