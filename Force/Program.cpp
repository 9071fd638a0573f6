#include "Force/Program.h"

#include "Common/Lab/Title/TitleWindow.h"
#include "Force/Emblem.h"
#include "Force/Energy.h"
#include "Force/HLP_FRC.h"
#include "Force/Options.h"
#include "Force/Phase.h"
#include "Force/Plots.h"
#include "Force/PrintSet.h"
#include "Force/Settings.h"
#include "Force/Syst.h"
#include "Force/Title.h"
#include "Force/Tutor.h"

namespace Force {

namespace {

Lab::SharedState SharedOf(Session& s, const Model& m) {
    return Lab::SharedStateOf(s, HelpTexts(), [&s, &m](Lab::ViewKind view) {
        return Explanation({.View = view,
                            .StartSteady = m.Values().StartSteady,
                            .Decompose = m.Values().Decompose,
                            .ShowPoincare = s.Options.ShowPoincare,
                            .ExcitationFrequency = m.Values().ExcitationFrequency,
                            .InitAngle = m.Values().InitAngle,
                            .TutorSection = s.TutorSection,
                            .TutorSubPage = s.TutorSubPage});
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
    : Windows(SharedOf(WithDefaults(S, M), M)) {
    S.Options.DarkBackground = true;
    S.Options.ThinLines = true;
    S.SetColorScheme();
    Windows.SetEmblem(DrawEmblem);
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(),
                                                  std::make_unique<Lab::DrivenTitleMotion>(TitleRodAmplitude));
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, S, M, Phys); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, S, M, Phys); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, S, M, Phys); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, S, M, Phys); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, S, M); });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(S, M, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(S, M, nullptr); });
    Windows.Leads("Title", Lab::LeadsIn(TitleSpec()));
    Windows.Leads("Tutor", Lab::LeadsIn(TutorSpec()));
    Windows.Register("PrintSet", [this] {
        return std::make_unique<PrintSet>(Windows, PrintSetSpec(),
                                          [this](const Lab::PlotType& type) { return MakePrintRun(S, M, type); });
    });
}

} // namespace Force
