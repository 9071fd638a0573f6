// The torsion simulator's print window: five plot types, the time scale in natural periods and a start period.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

#include <memory>

namespace Torsion {

const Lab::PrintSetSpec& PrintSetSpec();

// The run of one Go on a copy of the model, with the texts of the session: types 0 angle, 1 velocity, 2 angle and
// velocity, 3 phase, 4 energy.
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model, int type);

} // namespace Torsion
