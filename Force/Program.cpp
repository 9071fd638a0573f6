#include "Force/Program.h"

#include "Common/Lab/Driven/DrivenProgramWindows.h"
#include "Force/Energy.h"
#include "Force/HLP_FRC.h"
#include "Force/Options.h"
#include "Force/Phase.h"
#include "Force/Plots.h"
#include "Force/PrintSet.h"
#include "Force/Settings.h"
#include "Force/Syst.h"
#include "Force/Title.h"
#include "Force/Tutor.h"

namespace Force {

Lab::Explanation ProgramParts::Explain(Lab::ViewKind view, const Session& s, const Model& m) {
    return Explanation({.View = view,
                        .StartSteady = m.Values().StartSteady,
                        .Decompose = m.Values().Decompose,
                        .ShowPoincare = s.Options.ShowPoincare,
                        .ExcitationFrequency = m.Values().ExcitationFrequency,
                        .InitAngle = m.Values().InitAngle,
                        .TutorSection = s.TutorSection,
                        .TutorSubPage = s.TutorSubPage});
}

} // namespace Force

template class Lab::DrivenProgram<Force::ProgramParts>;
