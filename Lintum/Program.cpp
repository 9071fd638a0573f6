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

Lab::Explanation ProgramParts::Explain(Lab::ViewKind view, const Session& s) {
    return Explanation({.View = view, .ShowPoincare = s.Options.ShowPoincare});
}

} // namespace Lintum

template class Lab::ParametricProgram<Lintum::ProgramParts>;
