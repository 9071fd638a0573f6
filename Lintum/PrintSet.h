// The parametric-resonance simulator's print window: four plot types with the motion of the weights, the time scale
// in modulation periods and a start period.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

#include <memory>

namespace Lintum {

const Lab::PrintSetSpec& PrintSetSpec();

// The run of one Go on a copy of the model: types 0 angle, 1 velocity, 2 phase, 3 energy.
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model, int type);

} // namespace Lintum
