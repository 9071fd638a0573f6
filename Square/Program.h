// The square-wave simulator as a program: its session, its model, the control over them and its set of windows.
#pragma once

#include "Common/Lab/Driven/DrivenProgram.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Print/PrintRun.h"
#include "Square/Control.h"
#include "Square/Emblem.h"
#include "Square/HLP.h"
#include "Square/PrintSet.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"
#include "Square/Title.h"

namespace Lab {
struct PrintSetSpec;
struct TitleSpec;
struct TutorSpec;
} // namespace Lab

namespace Square {

class Syst;
class Plots;
class Spectr;
class Phase;
class Energy;
class Tutor;
class Settings;
class Options;

const Lab::TutorSpec& TutorSpec();

struct ProgramParts {
    using Session = Square::Session;
    using Model = Square::Model;
    using Control = Square::Control;
    using Syst = Square::Syst;
    using Plots = Square::Plots;
    using Spectr = Square::Spectr;
    using Phase = Square::Phase;
    using Energy = Square::Energy;
    using Tutor = Square::Tutor;
    using Settings = Square::Settings;
    using Options = Square::Options;
    static constexpr auto Title = &Square::TitleSpec;
    static constexpr float TitleRodAmplitude = Square::TitleRodAmplitude;
    static constexpr auto Tutorial = &Square::TutorSpec;
    using PrintWindow = Lab::PrintSet;
    static constexpr auto PrintSet = &Square::PrintSetSpec;
    static constexpr auto PlotTypes = &Square::PlotTypes;
    static constexpr auto PrintRun = &Square::MakePrintRun;
    static constexpr auto Help = &Square::HelpTexts;
    static constexpr Toolkit::EmblemPainter Emblem = &DrawEmblem;
    static Lab::Explanation Explain(Lab::ViewKind view, const Session& session, const Model& model);
};

// The defaults of the session and the model, the dark scheme with thin lines, and the windows that exist.
using Program = Lab::DrivenProgram<ProgramParts>;

} // namespace Square

extern template class Lab::DrivenProgram<Square::ProgramParts>;
