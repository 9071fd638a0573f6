// The constructor of DrivenProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/Driven/DrivenProgram.h"
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/Windows/ProgramWindows.h"

#include <memory>

namespace Lab {

template <class Parts>
DrivenProgram<Parts>::DrivenProgram()
    : Windows(SharedStateOf(ProgramWindows::WithDefaults(S, M, C), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S, M); })) {
    using namespace ProgramWindows;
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
    RegisterDialog<typename Parts::Settings>(Windows, Win::Settings, C);
    RegisterDialog<typename Parts::Options>(Windows, Win::Options, C);
    LeadsOfTitleAndTutor<Parts>(Windows);
    RegisterPrintWindow<Parts>(Windows, S, M);
}

} // namespace Lab
