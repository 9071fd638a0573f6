// The rigid pendulum's print window: five plot types of a motion that may revolve, always from time 0.
#pragma once

#include "Common/Lab/Print/PrintSet.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

#include <memory>
#include <vector>

namespace Pendulum {

// What a plot type of the print window draws.
enum class PrintPlot { Angle, Velocity, AngleVelocity, Phase, Energy };

const Lab::PrintSetSpec& PrintSetSpec();
const std::vector<Lab::PlotType<PrintPlot>>& PlotTypes();

// The run of one Go on a copy of the model and of the parameters as typed: the plot the type draws
// (angle, velocity, both, phase diagram or energies).
std::unique_ptr<Lab::PrintRun> MakePrintRun(const Session& session, const Model& model,
                                            const Lab::PlotType<PrintPlot>& type);

// The pendulum's print window words its File menu and two of its boxes its own way, and warns of a heading (after each
// change) or a caption (on leaving it) wider, in the sheet's current font, than 0.8 of the sheet's width.
class PrintSet : public Lab::PrintSet {
public:
    PrintSet(Lab::WindowSet& windows, const Lab::PrintSetSpec& spec, Lab::PlotRuns runs);

protected:
    Core::BoxText Worded(Core::BoxText box) const override;

private:
    void CheckTextWidth(const QPlainTextEdit& box);
};

} // namespace Pendulum
