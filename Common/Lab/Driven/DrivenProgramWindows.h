// The constructor of DrivenProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/Driven/DrivenProgram.h"
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/Windows/ProgramWindows.h"

#include <memory>

namespace Lab {

template <class Parts>
DrivenProgram<Parts>::DrivenProgram()
    : Windows(SharedStateOf(ProgramWindows::WithDefaults(S, M), Parts::Help(),
                            [this](ViewKind view) { return Parts::Explain(view, S, M); })) {
    using namespace ProgramWindows;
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
    Windows.Register("Settings", [this] { return std::make_unique<typename Parts::Settings>(S, C, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<typename Parts::Options>(S, C, nullptr); });
    LeadsOfTitleAndTutor<Parts>(Windows);
    RegisterPrintWindow<Parts>(Windows, S, M);
}

} // namespace Lab
