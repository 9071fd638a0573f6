// The parametric-excitation simulator as a program: its session, its model, the control over both and its set of
// windows.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Parametric/ParametricProgram.h"
#include "Common/Lab/Print/PrintRun.h"
#include "Gorvel/Emblem.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/PrintSet.h"
#include "Gorvel/Session.h"
#include "Gorvel/Title.h"

#include <memory>

namespace Lab {
struct PrintSetSpec;
struct TitleSpec;
struct TutorSpec;
} // namespace Lab

namespace Gorvel {

class Syst;
class Tutor;
class Plots;
class Phase;
class Energy;
class Spectr;
class Examples;
class Settings;
class Options;
class TitleMotion;

const Lab::TutorSpec& TutorSpec();

struct ProgramParts {
    using Session = Gorvel::Session;
    using Model = Gorvel::Model;
    using Syst = Gorvel::Syst;
    using Tutor = Gorvel::Tutor;
    using Plots = Gorvel::Plots;
    using Phase = Gorvel::Phase;
    using Energy = Gorvel::Energy;
    using Spectr = Gorvel::Spectr;
    using Examples = Gorvel::Examples;
    using Settings = Gorvel::Settings;
    using Options = Gorvel::Options;
    using TitleMotion = Gorvel::TitleMotion;
    static constexpr auto Title = &Gorvel::TitleSpec;
    static constexpr auto Tutorial = &Gorvel::TutorSpec;
    using PrintWindow = Lab::PrintSet;
    static constexpr auto PrintSet = &Gorvel::PrintSetSpec;
    static constexpr auto PlotTypes = &Gorvel::PlotTypes;
    static constexpr auto PrintRun = &Gorvel::MakePrintRun;
    static constexpr auto Help = &Gorvel::HelpTexts;
    static constexpr Toolkit::EmblemPainter Emblem = &DrawEmblem;
    static Lab::Explanation Explain(Lab::ViewKind view, const Session& session);
};

// The defaults of the session and the model, the dark scheme with thin lines, the control, and the windows that
// exist.
using Program = Lab::ParametricProgram<ProgramParts>;

} // namespace Gorvel

extern template class Lab::ParametricProgram<Gorvel::ProgramParts>;
