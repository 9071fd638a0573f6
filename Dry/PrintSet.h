// The dry-friction simulator's print window: four plot types, every run from the initial conditions at time 0.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

#include <memory>

namespace Dry {

const Lab::PrintSetSpec& PrintSetSpec();

// The run of one Go on a copy of the model: types 0 angle, 1 velocity, 2 phase, 3 energy.
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model, int type);

} // namespace Dry
