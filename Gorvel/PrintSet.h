// The parametric-excitation simulator's print window: four plot types with the square wave of the moment of inertia
// and the jumps of the velocity at its switches; the time scale in modulation periods and a start period.
#pragma once

#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

#include <memory>
#include <vector>

namespace Gorvel {

// What a plot type of the print window draws.
using PrintPlot = Lab::FrameAxis;

const Lab::PrintSetSpec& PrintSetSpec();
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes();

// The run of one Go on a copy of the model, with the session's texts and options: the plot the
// type draws (angle, velocity, phase diagram or energies).
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type);

} // namespace Gorvel
