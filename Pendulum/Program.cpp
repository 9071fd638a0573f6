#include "Pendulum/Program.h"

#include "Common/Lab/Title/TitleWindow.h"
#include "Pendulum/Emblem.h"
#include "Pendulum/Energy.h"
#include "Pendulum/HLP_PDL.h"
#include "Pendulum/Options.h"
#include "Pendulum/Phase.h"
#include "Pendulum/Plots.h"
#include "Pendulum/Portrait.h"
#include "Pendulum/PrintSet.h"
#include "Pendulum/Settings.h"
#include "Pendulum/Spectr.h"
#include "Pendulum/Syst.h"
#include "Pendulum/Title.h"
#include "Pendulum/Tutor.h"

namespace Pendulum {

namespace {

constexpr double TitleStartAngle = 2.5; // rad

Lab::SharedState SharedOf(Model& m) {
    return Lab::SharedStateOf(
        m, HelpTexts(), [&m](Lab::ViewKind view) { return Explanation({.View = view, .FrictionOn = m.FrictionOn}); });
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
    Windows.SetEmblem(DrawEmblem);
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(),
                                                  std::make_unique<SwingingPendulum>(TitleStartAngle));
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, M); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, M); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, M); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, M); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, M); });
    Windows.Register("Spectr", [this] { return std::make_unique<Spectr>(Windows, M); });
    Windows.Register("Portrait", [this] { return std::make_unique<Portrait>(Windows, M); });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(M, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(M, nullptr); });
    Windows.Register("PrintSet", [this] {
        return std::make_unique<Lab::PrintSet>(Windows, PrintSetSpec(),
                                               [this](int type) { return MakePrintRun(M, type); });
    });
}

} // namespace Pendulum
