// What the pendulum's time plots, phase trajectory and energy view show alike, as a part each of them holds: the
// counters (whole periods while running, the time to the hundredth when paused between them), the panel of properties
// and results by the rows each window lays out, and the view's examples from a table. Beside it, the drawing of an
// angle that wrapped over the top, which all three share.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Lab/Plots/StripChart.h"
#include "Common/Lab/View/SystView.h"
#include "Pendulum/Controller.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

#include <QColor>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Pendulum {

// The model keeps the angle within [-pi, pi]. The whole turns by which it wrapped the angle between two points, as
// the shift that carries the new point back to where the unwrapped motion went (2 pi after going over the top to the
// right, -2 pi to the left); 0 for a swing.
double TurnBetween(double before, double after);
// The angle curve of a column or row in which the angle wrapped by `turn`: the segment to the angle unwrapped, and
// the same segment shifted by the turn so that it ends at the angle. The curve leaves the chart at one edge and comes
// back at the other.
void WrappedSegment(Lab::StripChart& chart, Lab::Trace& trace, double angle, double turn, double pxPerRad,
                    const QColor& color, double width);

class PlotPanel {
public:
    using Texts = std::vector<std::pair<const char*, std::string>>;

    PlotPanel(Lab::SystView& view, const Session& session, const Model& model, Controller& control,
              std::span<const Example> examples)
        : View(view)
        , S(session)
        , M(model)
        , C(control)
        , ExampleTable(examples) {}

    // The counters, the panel with the skip's count, and after a skip the period afresh where the pendulum is, with
    // no turning angles of its own yet: shown in the view that holds the part.
    void ShowCounters();
    void ShowProperties();
    void SettleAfterSkip();
    // The counters' labels and texts, for a view that is running or not.
    Texts CounterTexts(bool running) const;
    Core::BoxText ExamplePrompt(int index) const;
    // The session takes the example's parameters and the model their values; the pendulum is held where it was shown,
    // so that the view's restart glides it to its new start. A new model is told to the windows.
    void ApplyExample(int index);

private:
    Lab::SystView& View;
    const Session& S;
    const Model& M;
    Controller& C;
    std::span<const Example> ExampleTable;
};

} // namespace Pendulum
