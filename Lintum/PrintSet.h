// The parametric-resonance simulator's print window: four plot types with the motion of the weights, the time scale
// in modulation periods and a start period.
#pragma once

#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

#include <memory>
#include <vector>

namespace Lintum {

// What a plot type of the print window draws.
using PrintPlot = Lab::FrameAxis;

const Lab::PrintSetSpec& PrintSetSpec();
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes();

// The run of one Go on a copy of the model: the plot the type draws (angle, velocity, phase diagram
// or energies).
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type);

// The legend's box starts cleared, whatever the first plot type says, until a type is chosen.
class PrintSet : public Lab::PrintSet {
public:
    using Lab::PrintSet::PrintSet;

protected:
    void Load() override;
};

} // namespace Lintum
