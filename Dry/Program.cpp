#include "Dry/Program.h"

#include "Common/Lab/FreeRotor/FreeRotorProgramWindows.h"
#include "Dry/Energy.h"
#include "Dry/HLP_DRY.h"
#include "Dry/Options.h"
#include "Dry/Phase.h"
#include "Dry/Plots.h"
#include "Dry/PrintSet.h"
#include "Dry/Settings.h"
#include "Dry/Syst.h"
#include "Dry/Title.h"
#include "Dry/Tutor.h"

namespace Dry {

Lab::Explanation ProgramParts::Explain(Lab::ViewKind view, const Session& s) {
    return Explanation({.View = view, .FrictionOn = s.FrictionOn, .TutorSection = s.TutorSection});
}

} // namespace Dry

template class Lab::FreeRotorProgram<Dry::ProgramParts>;
