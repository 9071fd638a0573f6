// The dry-friction simulator as a program: its model and its set of windows.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorProgram.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Print/PrintRun.h"
#include "Dry/Emblem.h"
#include "Dry/HLP_DRY.h"
#include "Dry/PrintSet.h"
#include "Dry/Session.h"
#include "Dry/Title.h"
#include "Dry/ZOD1.h"

#include <memory>

namespace Lab {
struct PrintSetSpec;
struct TitleSpec;
struct TutorSpec;
} // namespace Lab

namespace Dry {

class Syst;
class Plots;
class Phase;
class Energy;
class Tutor;
class Settings;
class Options;

const Lab::TutorSpec& TutorSpec();

struct ProgramParts {
    using Session = Dry::Session;
    using Model = Dry::Model;
    using Syst = Dry::Syst;
    using Plots = Dry::Plots;
    using Phase = Dry::Phase;
    using Energy = Dry::Energy;
    using Tutor = Dry::Tutor;
    using Settings = Dry::Settings;
    using Options = Dry::Options;
    static constexpr auto Title = &Dry::TitleSpec;
    static constexpr auto Tutorial = &Dry::TutorSpec;
    using PrintWindow = Dry::PrintSet;
    static constexpr auto PrintSet = &Dry::PrintSetSpec;
    static constexpr auto PlotTypes = &Dry::PlotTypes;
    static constexpr auto PrintRun = &Dry::MakePrintRun;
    static constexpr auto Help = &Dry::HelpTexts;
    static constexpr Toolkit::EmblemPainter Emblem = &DrawEmblem;
    static Lab::Explanation Explain(Lab::ViewKind view, const Session& session);
};

// The defaults of the session and the model, the dark scheme with thin lines, and the windows that exist.
using Program = Lab::FreeRotorProgram<ProgramParts>;

} // namespace Dry

extern template class Lab::FreeRotorProgram<Dry::ProgramParts>;
