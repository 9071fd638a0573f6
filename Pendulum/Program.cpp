#include "Pendulum/Program.h"

#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/Windows/ProgramWindows.h"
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

Lab::SharedState SharedOf(Session& s) {
    return Lab::SharedStateOf(
        s, HelpTexts(), [&s](Lab::ViewKind view) { return Explanation({.View = view, .FrictionOn = s.FrictionOn}); });
}

} // namespace

Program::Program()
    : Control(S, M)
    , ViewPhysics(M, S.Options, {.Pace = Pace, .Marks = [this] { return PendulumMarks(M, S.Colors); }})
    , TutorPhysics(M, S.Options, {.Pace = Pace, .Marks = [this] { return TutorMarks(M, S.Colors); }})
    , Windows(SharedOf(Lab::ProgramWindows::WithDefaults(S, M))) {
    S.Options.DarkBackground = true;
    S.Options.ThinLines = true;
    S.SetColorScheme();
    Windows.SetEmblem(DrawEmblem);
    Windows.Register("Title", [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(),
                                                  std::make_unique<SwingingPendulum>(TitleStartAngle));
    });
    Windows.Register("Syst", [this] { return std::make_unique<Syst>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register("Tutor", [this] { return std::make_unique<Tutor>(Windows, S, M, Control, TutorPhysics); });
    Windows.Register("Plots", [this] { return std::make_unique<Plots>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register("Phase", [this] { return std::make_unique<Phase>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register("Energy", [this] { return std::make_unique<Energy>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register("Spectr", [this] { return std::make_unique<Spectr>(Windows, S, M, Control); });
    Windows.Register("Portrait", [this] { return std::make_unique<Portrait>(Windows, S, Control); });
    Windows.Register("Settings", [this] { return std::make_unique<Settings>(Control, nullptr); });
    Windows.Register("Options", [this] { return std::make_unique<Options>(Control, M, nullptr); });
    Windows.Leads("Title", Lab::LeadsIn(TitleSpec()));
    Windows.Leads("Tutor", Lab::LeadsIn(TutorSpec()));
    Windows.Register("PrintSet", [this] {
        return std::make_unique<PrintSet>(Windows, PrintSetSpec(),
                                          [this](const Lab::PlotType& type) { return MakePrintRun(S, M, type); });
    });
}

} // namespace Pendulum
