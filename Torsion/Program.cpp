#include "Torsion/Program.h"

#include "Common/Lab/Title/TitleWindow.h"
#include "Torsion/Energy.h"
#include "Torsion/HLP_TRS.h"
#include "Torsion/Options.h"
#include "Torsion/Phase.h"
#include "Torsion/Plots.h"
#include "Torsion/PrintSet.h"
#include "Torsion/Settings.h"
#include "Torsion/Syst.h"
#include "Torsion/Title.h"
#include "Torsion/Tutor.h"

namespace Torsion {

namespace {

Lab::SharedState SharedOf(Model& m) {
    return Lab::SharedStateOf(m, HelpTexts(), [&m](Lab::ViewKind view) {
        return Explanation({.View = view, .FrictionOn = m.FrictionOn, .TutorSection = m.TutorSection});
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
    M.Options.DarkBackground = true;
    M.Options.ThinLines = true;
    M.SetColorScheme();
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(), std::make_unique<Lab::FreeTitleMotion>(2.0F));
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, M); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, M); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, M); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, M); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, M); });
    Windows.Register("PrintSet", [this] {
        return std::make_unique<Lab::PrintSet>(Windows, PrintSetSpec(),
                                               [this](int type) { return MakePrintRun(M, type); });
    });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(M, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(M, nullptr); });
}

} // namespace Torsion
