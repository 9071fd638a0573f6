// The forced-oscillation simulator's print window: four plot types with the driving rod, the decomposition into
// steady and natural motion, the steady ellipse and the Poincare history, over a time scale in drive periods.
#pragma once

#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

#include <memory>
#include <vector>

namespace Force {

// What a plot type of the print window draws.
using PrintPlot = Lab::FrameAxis;

const Lab::PrintSetSpec& PrintSetSpec();
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes();

// The run of one Go on a copy of the model: the plot the type draws (angle, velocity, phase diagram
// or energies).
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type);

// Every sheet starts with a heading: Eject ticks the heading's box again.
class PrintSet : public Lab::PrintSet {
public:
    using Lab::PrintSet::PrintSet;

protected:
    void Ejected() override;
};

} // namespace Force
