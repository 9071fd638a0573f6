// The dry-friction simulator's print window: four plot types, every run from the initial conditions at time 0, and a
// plot 8 cm wide to begin with.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

#include <memory>
#include <vector>

namespace Dry {

// What a plot type of the print window draws.
enum class PrintPlot { Angle, Velocity, Phase, Energy };

const Lab::PrintSetSpec& PrintSetSpec();
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes();

// The run of one Go on a copy of the model: the angle, the velocity, the phase diagram or the energies, as the type
// draws.
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type);

class PrintSet : public Lab::PrintSet {
public:
    PrintSet(Lab::WindowSet& windows, const Lab::PrintSetSpec& spec, Lab::PlotRuns runs);
};

} // namespace Dry
