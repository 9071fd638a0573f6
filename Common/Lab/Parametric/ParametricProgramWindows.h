// The constructor of ParametricProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/Parametric/ParametricProgram.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/Windows/ProgramWindows.h"

#include <memory>

namespace Lab {

template <class Parts>
ParametricProgram<Parts>::ParametricProgram()
    : Windows(SharedStateOf(ProgramWindows::WithDefaults(C, S, M, [](auto& s, auto& m) { m.InitDefaults(s); }),
                            Parts::Help(), [this](ViewKind view) { return Parts::Explain(view, S); })) {
    S.SetColorScheme();
    Windows.SetEmblem(Parts::Emblem);
    Windows.Register(Win::Title, [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(), std::make_unique<typename Parts::TitleMotion>());
    });
    ProgramWindows::RegisterWindows<Parts>(Windows, C, S, M);
}

} // namespace Lab
