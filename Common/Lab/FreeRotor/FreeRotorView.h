// What every view of a freely swinging rotor (no drive, no modulation) does the same way with its model: the hooks of
// a SystView filled from the model's state, timing and look-ahead, and the automatic or custom scales of the plot
// and phase views. The model is any type with the operations named here; the view adds its own specs, labels and
// examples.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Lab/Device/Device.h"
#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/FreeRotor/FreeScales.h"
#include "Common/Lab/Plots/AxisScale.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/Physics.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace Lab {

class WindowSet;

// How a free rotor's automatic scales are floored.
struct FreeScaleFloors {
    double FloorDeg = 0;            // the angle scale reaches at least this
    double LeastVelocity = 0;       // the velocity scale reaches at least this too
    bool VelocityWithAngle = false; // a floored angle scale raises the velocity scale to the floor as well
};

// The maxima of a free rotor's scales, in rad and natural units, and the edge of the angle axis in degrees.
struct FreeScaleMaxima {
    double Angle = 0;
    double Velocity = 0;
    float AngleDeg = 0;
};

// The scales from a look-ahead of one period (automatic) or from the options (custom), noted in the session as the
// scales in force.
template <class Session, class Model>
FreeScaleMaxima FitFreeScales(Session& s, Model& m, const FreeScaleFloors& floors) {
    const double floor = floors.FloorDeg * Core::RadPerDeg;
    double angle = 0, velocity = 0;
    float angleDeg = 0;
    if (s.Options.AutoScale) {
        const auto run = m.LookAhead(1);
        s.Scales.Energy = run.Energy;
        angle = std::fabs(run.Angle);
        velocity = Floored(run.AngVelocity, floors.LeastVelocity);
        angleDeg = run.AngleDeg;
        if (angleDeg < floors.FloorDeg) {
            angleDeg = float(floors.FloorDeg);
            angle = floor;
            if (floors.VelocityWithAngle) velocity = std::max(velocity, floor); // a floor never lowers a maximum
        }
    } else {
        angle = s.Options.CustomMaxAngle;
        velocity = s.Options.CustomMaxAngVelocity;
        angleDeg = float(angle * Core::DegPerRad);
    }
    s.Scales.Angle = float(angle);
    s.Scales.AngVelocity = float(velocity);
    return {.Angle = angle, .Velocity = velocity, .AngleDeg = angleDeg};
}

// A view (SystView or one derived from it) over a free rotor's model and its session.
template <class View, class Model>
class FreeRotorView : public Physics, public View {
public:
    using Session = typename Model::SessionType;

    // A view with an Examples menu of prepared examples gives them, in the menu's order.
    template <class Spec>
    FreeRotorView(WindowSet& windows, const Spec& spec, Session& session, Model& model,
                  std::span<const FreeExample> examples = {})
        : View(windows, spec, *this)
        , S(session)
        , M(model)
        , ExampleTable(examples) {}

protected:
    Core::MotionState& Motion() override { return M.MotionForViews(); }
    Core::ViewTiming Timing() const override { return M.Timing(); }
    int TimerInterval(bool) const override { return 3 - S.Options.SpeedValue; }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestartMotion() override { M.Restart(); }
    bool SkipOnePeriod() override {
        M.AdvanceOnePeriod();
        return true;
    }
    // The initial deflection and, after a push, the largest deflection the scales show.
    DialMarks Marks() const override {
        DialMarks marks{.Marks = {{M.InitAngle(), S.Colors.InitMarkColor}}};
        if (M.InitAngVelocity() != 0) marks.Marks.push_back({S.Scales.Angle, MarkMagenta});
        return marks;
    }
    std::string TurningText(double degrees) const override { return FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override {
        Core::BoxText prompt;
        if (index >= 0 && size_t(index) < ExampleTable.size()) prompt.Text = ExampleTable[size_t(index)].Prompt;
        return prompt;
    }
    const FreeExample& ExampleAt(int index) const { return ExampleTable[size_t(index)]; }

    Session& S;
    Model& M;

private:
    std::span<const FreeExample> ExampleTable;
};

} // namespace Lab
