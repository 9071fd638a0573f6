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

Lab::SharedState SharedOf(Session& s, const Model& m) {
    return Lab::SharedStateOf(s, HelpTexts(), [&s, &m](Lab::ViewKind view) {
        return Explanation({.View = view,
                            .StartSteady = m.Values().StartSteady,
                            .Decompose = m.Values().Decompose,
                            .ShowPoincare = s.Options.ShowPoincare,
                            .TutorSection = s.TutorSection,
                            .TutorSubPage = s.TutorSubPage});
    });
}

// The session and the model with their defaults, before any window reads them.
Session& WithDefaults(Session& s, Model& m) {
    s.InitDefaults();
    m.InitDefaults(s);
    m.Apply(s);
    return s;
}

} // namespace

Program::Program()
    : Windows(SharedOf(WithDefaults(S, M), M)) {
    S.Options.DarkBackground = true;
    S.Options.ThinLines = true;
    S.SetColorScheme();
    Windows.SetEmblem(DrawEmblem);
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(),
                                                  std::make_unique<Lab::DrivenTitleMotion>(TitleRodAmplitude));
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, S, M); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, S, M); });
    Windows.Register("Spectr", [this] { return std::make_unique<Spectr>(Windows, S, M); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, S, M); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, S, M); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, S, M); });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(S, M, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(S, M, nullptr); });
    Windows.Leads("Title", Lab::LeadsIn(TitleSpec()));
    Windows.Leads("Tutor", Lab::LeadsIn(TutorSpec()));
    Windows.Register("PrintSet", [this] {
        return std::make_unique<Lab::PrintSet>(Windows, PrintSetSpec(),
                                               [this](const Lab::PlotType& type) { return MakePrintRun(S, M, type); });
    });
}

} // namespace Square
