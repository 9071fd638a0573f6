#include "Lintum/Program.h"

#include "Common/Lab/Parametric/ParametricProgramWindows.h"
#include "Lintum/Energy.h"
#include "Lintum/Examples.h"
#include "Lintum/HLP_LTM.h"
#include "Lintum/Options.h"
#include "Lintum/Phase.h"
#include "Lintum/Plots.h"
#include "Lintum/PrintSet.h"
#include "Lintum/Settings.h"
#include "Lintum/Spectr.h"
#include "Lintum/Syst.h"
#include "Lintum/Title.h"
#include "Lintum/Tutor.h"

namespace Lintum {

const Lab::TitleSpec& ProgramParts::Title() {
    return TitleSpec();
}

const Lab::PrintSetSpec& ProgramParts::PrintSet() {
    return PrintSetSpec();
}

std::unique_ptr<Lab::PrintRun> ProgramParts::PrintRun(const Session& session, const Model& model, int type) {
    return MakePrintRun(session, model, type);
}

const Lab::HelpTexts& ProgramParts::Help() {
    return HelpTexts();
}

Lab::Explanation ProgramParts::Explain(Lab::ViewKind view, const Session& s) {
    return Explanation({.View = view, .ShowPoincare = s.Options.ShowPoincare});
}

} // namespace Lintum

template class Lab::ParametricProgram<Lintum::ProgramParts>;
