// The torsion simulator's print window: five plot types, the time scale in natural periods and a start period.
#pragma once

#include "Common/Lab/Print/MotionPrintRun.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

#include <memory>
#include <vector>

namespace Torsion {

// What a plot type of the print window draws.
using PrintPlot = Lab::MotionPrintRun::Plot;

const Lab::PrintSetSpec& PrintSetSpec();
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes();

// The run of one Go on a copy of the model, with the texts of the session: the plot the type draws
// (angle, velocity, both, phase diagram or energies).
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type);

} // namespace Torsion
