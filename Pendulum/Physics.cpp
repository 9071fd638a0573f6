#include "Pendulum/Physics.h"

namespace Pendulum {

Lab::DialMarks PendulumMarks(const Model& model, const Core::Palette& colors) {
    const ModelValues& m = model.Values();
    Lab::DialMarks marks;
    if (m.InitAngle != 0) marks.Marks.push_back({m.InitAngle, colors.InitMarkColor});
    // The largest deflection, on its own side; none when the pendulum goes over the top.
    if (m.InitAngVelocity != 0 && m.MaxAngle < float(Core::Pi)) marks.Marks.push_back({m.MaxAngle, Lab::MarkMagenta});
    // A thin red line in each of the thick marks at the bottom and the top.
    marks.Marks.push_back({0, colors.InitMarkColor});
    marks.Marks.push_back({Core::Pi, colors.InitMarkColor});
    return marks;
}

} // namespace Pendulum
