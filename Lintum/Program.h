// The parametric-resonance simulator as a program: its session, its model, the control over both and its set of
// windows.
#pragma once

#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Parametric/ParametricProgram.h"
#include "Common/Lab/Print/PrintRun.h"
#include "Lintum/Emblem.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/PrintSet.h"
#include "Lintum/Session.h"
#include "Lintum/Title.h"

#include <memory>

namespace Lab {
struct PrintSetSpec;
struct TitleSpec;
struct TutorSpec;
} // namespace Lab

namespace Lintum {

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
    using Session = Lintum::Session;
    using Model = Lintum::Model;
    using Syst = Lintum::Syst;
    using Tutor = Lintum::Tutor;
    using Plots = Lintum::Plots;
    using Phase = Lintum::Phase;
    using Energy = Lintum::Energy;
    using Spectr = Lintum::Spectr;
    using Examples = Lintum::Examples;
    using Settings = Lintum::Settings;
    using Options = Lintum::Options;
    using TitleMotion = Lintum::TitleMotion;
    static constexpr auto Title = &Lintum::TitleSpec;
    static constexpr auto Tutorial = &Lintum::TutorSpec;
    using PrintWindow = Lintum::PrintSet;
    static constexpr auto PrintSet = &Lintum::PrintSetSpec;
    static constexpr auto PlotTypes = &Lintum::PlotTypes;
    static constexpr auto PrintRun = &Lintum::MakePrintRun;
    static constexpr auto Help = &Lintum::HelpTexts;
    static constexpr Toolkit::EmblemPainter Emblem = &DrawEmblem;
    static Lab::Explanation Explain(Lab::ViewKind view, const Session& session);
};

// The defaults of the session and the model, the dark scheme with thin lines, the control, and the windows that
// exist.
using Program = Lab::ParametricProgram<ProgramParts>;

} // namespace Lintum

extern template class Lab::ParametricProgram<Lintum::ProgramParts>;
