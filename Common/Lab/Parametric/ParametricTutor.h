// The tutorial of the pendulums with a modulated moment of inertia: the pages of a TutorWindow, a page of charts of
// the intervals of parametric resonance with its quality box, and the LCR circuit of the analogy, whose iron core
// moves with the modulation.
//
// A simulator gives the charts, the rows they draw and the quality box as data, and the model's hooks as for any
// tutorial. On the page of charts (the one page that does not animate) Go draws the intervals for the quality typed
// in the box; the page loads no parameters of its own and opens with the intervals without friction.
#pragma once

#include "Common/Lab/Tutor/Circuit.h"
#include "Common/Lab/Tutor/InstabilityCharts.h"
#include "Common/Lab/Tutor/QualityDialog.h"
#include "Common/Lab/Tutor/TutorWindow.h"

namespace Lab {

struct ParametricTutorParts {
    const InstabilityChartsSpec& Charts;
    ChartRowFn Row;
    const NumberField& Quality; // the box of the page of charts
};

class ParametricTutor : public TutorWindow {
public:
    // `colors` and `options` are the session's: they outlive the window.
    ParametricTutor(WindowSet& windows, const TutorSpec& spec, const ParametricTutorParts& parts,
                    const Core::Palette& colors, const Core::DisplayOptions& options, Physics& physics);

    InstabilityCharts& Charts() { return Curves; }
    QualityDialog& QualityBox() { return Dialog; }

protected:
    // The page of charts as it opens: the box at its first quality, drawing over, the intervals without friction.
    void OpenChartPage();
    CircuitFrame& AnalogyCircuit() { return Circuit; }

    void Draw() override;
    std::string DrawHint() const override;
    void DrawFrames() override;
    void LeavingPage() override { Curves.Stop(); }

private:
    const Core::Palette& Colors;
    const Core::DisplayOptions& Options;
    CircuitFrame Circuit;
    InstabilityCharts Curves;
    QualityDialog Dialog;
};

} // namespace Lab
