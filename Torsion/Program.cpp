#include "Torsion/Program.h"

#include "Common/Lab/FreeRotor/FreeRotorProgramWindows.h"
#include "Torsion/Energy.h"
#include "Torsion/HLP_TRS.h"
#include "Torsion/Options.h"
#include "Torsion/Phase.h"
#include "Torsion/Plots.h"
#include "Torsion/PrintSet.h"
#include "Torsion/Settings.h"
#include "Torsion/Syst.h"
#include "Torsion/Title.h"
#include "Torsion/Tutor.h"

namespace Torsion {

Lab::Explanation ProgramParts::Explain(Lab::ViewKind view, const Session& s) {
    return Explanation({.View = view, .FrictionOn = s.FrictionOn, .TutorSection = s.TutorSection});
}

} // namespace Torsion

template class Lab::FreeRotorProgram<Torsion::ProgramParts>;
