#include "Square/Program.h"

#include "Common/Lab/Title/TitleWindow.h"
#include "Square/Emblem.h"
#include "Square/Energy.h"
#include "Square/HLP.h"
#include "Square/Options.h"
#include "Square/Phase.h"
#include "Square/Plots.h"
#include "Square/PrintSet.h"
#include "Square/Settings.h"
#include "Square/Spectr.h"
#include "Square/Syst.h"
#include "Square/Title.h"
#include "Square/Tutor.h"

namespace Square {

namespace {

Lab::SharedState SharedOf(Model& m) {
    return Lab::SharedStateOf(m, HelpTexts(), [&m](Lab::ViewKind view) {
        return Explanation({.View = view,
                            .StartSteady = m.StartSteady,
                            .Decompose = m.Decompose,
                            .ShowPoincare = m.Options.ShowPoincare,
                            .TutorSection = m.TutorSection,
                            .TutorSubPage = m.TutorSubPage});
    });
}

// The model with its defaults, before any window reads it.
Model& WithDefaults(Model& m) {
    m.InitDefaults();
    m.RecomputeModel();
    return m;
}

} // namespace

Program::Program()
    : Windows(SharedOf(WithDefaults(M))) {
    M.Options.DarkBackground = true;
    M.Options.ThinLines = true;
    M.SetColorScheme();
    Windows.SetEmblem(DrawEmblem);
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(),
                                                  std::make_unique<Lab::DrivenTitleMotion>(TitleRodAmplitude));
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, M); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, M); });
    Windows.Register("Spectr", [this] { return std::make_unique<Spectr>(Windows, M); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, M); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, M); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, M); });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(M, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(M, nullptr); });
    Windows.Register("PrintSet", [this] {
        return std::make_unique<Lab::PrintSet>(Windows, PrintSetSpec(),
                                               [this](int type) { return MakePrintRun(M, type); });
    });
}

} // namespace Square
