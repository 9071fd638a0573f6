// The rigid pendulum's print window: five plot types of a motion that may revolve, always from time 0.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

#include <memory>

namespace Pendulum {

const Lab::PrintSetSpec& PrintSetSpec();

// The run of one Go on a copy of the model and of the parameters as typed: types 0 angle, 1 velocity, 2 angle and
// velocity, 3 phase, 4 energy.
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model, int type);

} // namespace Pendulum
