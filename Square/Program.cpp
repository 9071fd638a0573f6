#include "Square/Program.h"

#include "Common/Lab/Driven/DrivenProgramWindows.h"
#include "Square/Energy.h"
#include "Square/HLP.h"
#include "Square/Options.h"
#include "Square/Phase.h"
#include "Square/Plots.h"
#include "Square/PrintSet.h"
#include "Square/Settings.h"
#include "Square/Spectr.h"
#include "Square/Syst.h"
#include "Square/Title.h"
#include "Square/Tutor.h"

namespace Square {

Lab::Explanation ProgramParts::Explain(Lab::ViewKind view, const Session& s, const Model& m) {
    return Explanation({.View = view,
                        .StartSteady = m.Values().StartSteady,
                        .Decompose = m.Values().Decompose,
                        .ShowPoincare = s.Options.ShowPoincare,
                        .TutorSection = s.TutorSection,
                        .TutorSubPage = s.TutorSubPage});
}

} // namespace Square

template class Lab::DrivenProgram<Square::ProgramParts>;
