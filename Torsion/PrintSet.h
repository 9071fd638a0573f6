// The torsion simulator's print window: five plot types, the time scale in natural periods and a start period.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

#include <memory>

namespace Torsion {

const Lab::PrintSetSpec& PrintSetSpec();

// The run of one Go on a copy of the model, with the texts of the session: the plot the type draws
// (angle, velocity, both, phase diagram or energies).
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model, const Lab::PlotType& type);

} // namespace Torsion
