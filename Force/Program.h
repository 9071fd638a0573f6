// The forced-oscillation simulator as a program: its session, its model, the control over them and its set of
// windows.
#pragma once

#include "Common/Lab/Driven/DrivenProgram.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Print/PrintRun.h"
#include "Force/Control.h"
#include "Force/Emblem.h"
#include "Force/HLP_FRC.h"
#include "Force/PrintSet.h"
#include "Force/Session.h"
#include "Force/Title.h"
#include "Force/VIRAR1.h"

namespace Lab {
struct PrintSetSpec;
struct TitleSpec;
struct TutorSpec;
} // namespace Lab

namespace Force {

class Syst;
class Plots;
class Phase;
class Energy;
class Tutor;
class Settings;
class Options;

const Lab::TutorSpec& TutorSpec();

struct ProgramParts {
    using Session = Force::Session;
    using Model = Force::Model;
    using Control = Force::Control;
    using Syst = Force::Syst;
    using Plots = Force::Plots;
    using Phase = Force::Phase;
    using Energy = Force::Energy;
    using Tutor = Force::Tutor;
    using Settings = Force::Settings;
    using Options = Force::Options;
    static constexpr auto Title = &Force::TitleSpec;
    static constexpr float TitleRodAmplitude = Force::TitleRodAmplitude;
    static constexpr auto Tutorial = &Force::TutorSpec;
    using PrintWindow = Force::PrintSet;
    static constexpr auto PrintSet = &Force::PrintSetSpec;
    static constexpr auto PlotTypes = &Force::PlotTypes;
    static constexpr auto PrintRun = &Force::MakePrintRun;
    static constexpr auto Help = &Force::HelpTexts;
    static constexpr Toolkit::EmblemPainter Emblem = &DrawEmblem;
    static Lab::Explanation Explain(Lab::ViewKind view, const Session& session, const Model& model);
};

// The defaults of the session and the model, the dark scheme with thin lines, and the windows that exist.
using Program = Lab::DrivenProgram<ProgramParts>;

} // namespace Force

extern template class Lab::DrivenProgram<Force::ProgramParts>;
