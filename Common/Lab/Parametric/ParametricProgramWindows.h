// The constructor of ParametricProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/Parametric/ParametricProgram.h"
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/Windows/ProgramWindows.h"

#include <memory>

namespace Lab {

template <class Parts>
ParametricProgram<Parts>::ParametricProgram()
    : Windows(SharedStateOf(ProgramWindows::WithDefaults(S, M, C), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S); })) {
    using namespace ProgramWindows;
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
    LeadsOfTitleAndTutor<Parts>(Windows);
    RegisterPrintWindow<Parts>(Windows, S, M);
}

} // namespace Lab
