// The constructor of FreeRotorProgram, for the source that instantiates it.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorProgram.h"
#include "Common/Lab/FreeRotor/FreeScales.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/Windows/ProgramWindows.h"

#include <memory>

namespace Lab {

template <class Parts>
FreeRotorProgram<Parts>::FreeRotorProgram()
    : Windows(SharedStateOf(ProgramWindows::WithDefaults(Control, S, M, [](auto& s, auto& m) { ApplySession(s, m); }),
                            Parts::Help(), [this](ViewKind view) { return Parts::Explain(view, S); })) {
    S.Options.DarkBackground = true;
    S.Options.ThinLines = true;
    S.SetColorScheme();
    Windows.SetEmblem(Parts::Emblem);
    Windows.Register(Win::Title, [this] {
        return std::make_unique<TitleWindow>(Windows, Parts::Title(), std::make_unique<FreeTitleMotion>(2.0F));
    });
    ProgramWindows::RegisterWindows<Parts>(Windows, Control, S, M);
}

} // namespace Lab
