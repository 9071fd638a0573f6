// The torsion simulator as a program: its model and its set of windows.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorProgram.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Print/PrintRun.h"
#include "Torsion/Emblem.h"
#include "Torsion/HLP_TRS.h"
#include "Torsion/PrintSet.h"
#include "Torsion/Session.h"
#include "Torsion/Title.h"
#include "Torsion/ZADAZOV1.h"

#include <memory>

namespace Lab {
struct PrintSetSpec;
struct TitleSpec;
struct TutorSpec;
} // namespace Lab

namespace Torsion {

class Syst;
class Plots;
class Phase;
class Energy;
class Tutor;
class Settings;
class Options;

const Lab::TutorSpec& TutorSpec();

struct ProgramParts {
    using Session = Torsion::Session;
    using Model = Torsion::Model;
    using Syst = Torsion::Syst;
    using Plots = Torsion::Plots;
    using Phase = Torsion::Phase;
    using Energy = Torsion::Energy;
    using Tutor = Torsion::Tutor;
    using Settings = Torsion::Settings;
    using Options = Torsion::Options;
    static constexpr auto Title = &Torsion::TitleSpec;
    static constexpr auto Tutorial = &Torsion::TutorSpec;
    using PrintWindow = Lab::PrintSet;
    static constexpr auto PrintSet = &Torsion::PrintSetSpec;
    static constexpr auto PlotTypes = &Torsion::PlotTypes;
    static constexpr auto PrintRun = &Torsion::MakePrintRun;
    static constexpr auto Help = &Torsion::HelpTexts;
    static constexpr Toolkit::EmblemPainter Emblem = &DrawEmblem;
    static Lab::Explanation Explain(Lab::ViewKind view, const Session& session);
};

// The defaults of the session and the model, the dark scheme with thin lines, and the windows that exist.
using Program = Lab::FreeRotorProgram<ProgramParts>;

} // namespace Torsion

extern template class Lab::FreeRotorProgram<Torsion::ProgramParts>;
