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

Lab::SharedState SharedOf(Session& s) {
    return Lab::SharedStateOf(s, HelpTexts(), [&s](Lab::ViewKind view) {
        return Explanation({.View = view, .ShowPoincare = s.Options.ShowPoincare});
    });
}

// The session and the model with their defaults, before any window reads them.
Session& WithDefaults(Session& s, Model& m) {
    s.InitDefaults();
    m.InitDefaults(s);
    return s;
}

} // namespace

Program::Program()
    : Windows(SharedOf(WithDefaults(S, M))) {
    S.SetColorScheme();
    Windows.SetEmblem(DrawEmblem);
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(), std::make_unique<TitleMotion>());
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, S, M); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, S, M); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, S, M); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, S, M); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, S, M); });
    Windows.Register("Spectr", [this] { return std::make_unique<Spectr>(Windows, S, M); });
    Windows.Register("Examples", [this] { return std::make_unique<Examples>(Windows, S, M); });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(S, M, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(S, M, nullptr); });
    Windows.Register("PrintSet", [this] {
        return std::make_unique<Lab::PrintSet>(Windows, PrintSetSpec(),
                                               [this](int type) { return MakePrintRun(S, M, type); });
    });
}

} // namespace Gorvel
