#include "Gorvel/Program.h"

#include "Gorvel/Emblem.h"
#include "Gorvel/Energy.h"
#include "Gorvel/Examples.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/Options.h"
#include "Gorvel/Phase.h"
#include "Gorvel/Plots.h"
#include "Gorvel/PrintSet.h"
#include "Gorvel/Settings.h"
#include "Gorvel/Spectr.h"
#include "Gorvel/Syst.h"
#include "Gorvel/Title.h"
#include "Gorvel/Tutor.h"

namespace Gorvel {

namespace {

Lab::SharedState SharedOf(Model& m) {
    return Lab::SharedStateOf(m, HelpTexts(), [&m](Lab::ViewKind view) {
        return Explanation({.View = view, .ShowPoincare = m.Options.ShowPoincare});
    });
}

// The model with its defaults, before any window reads it.
Model& WithDefaults(Model& m) {
    m.InitDefaults();
    return m;
}

} // namespace

Program::Program()
    : Windows(SharedOf(WithDefaults(M))) {
    M.SetColorScheme();
    Windows.SetEmblem(DrawEmblem);
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(), std::make_unique<TitleMotion>());
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, M); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, M); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, M); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, M); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, M); });
    Windows.Register("Spectr", [this] { return std::make_unique<Spectr>(Windows, M); });
    Windows.Register("Examples", [this] { return std::make_unique<Examples>(Windows, M); });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(M, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(M, nullptr); });
    Windows.Register("PrintSet", [this] {
        return std::make_unique<Lab::PrintSet>(Windows, PrintSetSpec(),
                                               [this](int type) { return MakePrintRun(M, type); });
    });
}

} // namespace Gorvel
