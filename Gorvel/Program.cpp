#include "Gorvel/Program.h"

#include "Common/Lab/Parametric/ParametricProgramWindows.h"
#include "Gorvel/Energy.h"
#include "Gorvel/Examples.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/Options.h"
#include "Gorvel/Phase.h"
#include "Gorvel/Plots.h"
#include "Gorvel/PrintSet.h"
#include "Gorvel/Settings.h"
#include "Gorvel/Spectr.h"
#include "Gorvel/Syst.h"
#include "Gorvel/Title.h"
#include "Gorvel/Tutor.h"

namespace Gorvel {

Lab::Explanation ProgramParts::Explain(Lab::ViewKind view, const Session& s) {
    return Explanation({.View = view, .ShowPoincare = s.Options.ShowPoincare});
}

} // namespace Gorvel

template class Lab::ParametricProgram<Gorvel::ProgramParts>;
