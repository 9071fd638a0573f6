// The square-wave simulator's print window: four plot types with the rod's square wave, the decomposition into
// steady and natural motion and the Poincare history, over a time scale in drive periods.
#pragma once

#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

#include <memory>
#include <vector>

namespace Square {

// What a plot type of the print window draws.
using PrintPlot = Lab::FrameAxis;

const Lab::PrintSetSpec& PrintSetSpec();
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes();

// The run of one Go on a copy of the model: the plot the type draws (angle, velocity, phase diagram
// or energies).
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type);

} // namespace Square
