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
    : Windows(SharedStateOf(ProgramWindows::WithDefaults(S, M, Control, ApplySession<Session, Model>), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S); })) {
    using namespace ProgramWindows;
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
    LeadsOfTitleAndTutor<Parts>(Windows);
    RegisterPrintWindow<Parts>(Windows, S, M);
    RegisterDialog<typename Parts::Settings>(Windows, Win::Settings, Control);
    RegisterDialog<typename Parts::Options>(Windows, Win::Options, Control);
}

} // namespace Lab
