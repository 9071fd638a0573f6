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
#include "Pendulum/WindowIds.h"

namespace Pendulum {

namespace {

constexpr double TitleStartAngle = 2.5; // rad

Lab::SharedState SharedOf(Controller& control) {
    const Session& s = control.Shared();
    return Lab::SharedStateOf(control, HelpTexts(), [&s](Lab::ViewKind view) {
        return Explanation({.View = view, .FrictionOn = s.FrictionOn});
    });
}

} // namespace

Program::Program()
    : Control(S, M)
    , ViewPhysics(M, S.Options, {.Pace = Pace, .Marks = [this] { return PendulumMarks(M, S.Colors); }})
    , TutorPhysics(M, S.Options, {.Pace = Pace, .Marks = [this] { return TutorMarks(M, S.Colors); }})
    , Windows(SharedOf(Lab::ProgramWindows::WithDefaults(S, M, Control))) {
    S.Options.DarkBackground = true;
    S.Options.ThinLines = true;
    S.SetColorScheme();
    Windows.SetEmblem(DrawEmblem);
    Windows.Register(Win::Title, [this] {
        return std::make_unique<Lab::TitleWindow>(Windows, TitleSpec(),
                                                  std::make_unique<SwingingPendulum>(TitleStartAngle));
    });
    Windows.Register(Win::Syst, [this] { return std::make_unique<Syst>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register(Win::Tutor, [this] { return std::make_unique<Tutor>(Windows, S, M, Control, TutorPhysics); });
    Windows.Register(Win::Plots, [this] { return std::make_unique<Plots>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register(Win::Phase, [this] { return std::make_unique<Phase>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register(Win::Energy, [this] { return std::make_unique<Energy>(Windows, S, M, Control, ViewPhysics); });
    Windows.Register(Win::Spectr, [this] { return std::make_unique<Spectr>(Windows, S, M, Control); });
    Windows.Register(Win::Portrait, [this] { return std::make_unique<Portrait>(Windows, S, Control); });
    Windows.Register(Win::Settings, [this] { return std::make_unique<Settings>(Control, nullptr); });
    Windows.Register(Win::Options, [this] { return std::make_unique<Options>(Control, M, nullptr); });
    Windows.Leads(Win::Title, Lab::LeadsIn(TitleSpec()));
    Windows.Leads(Win::Tutor, Lab::LeadsIn(TutorSpec()));
    Windows.Register(Win::PrintSet, [this] {
        return std::make_unique<PrintSet>(Windows, PrintSetSpec(), Lab::PlotRuns(PlotTypes(), [this](const auto& type) {
                                              return MakePrintRun(S, M, type);
                                          }));
    });
}

} // namespace Pendulum
