// The physics a window animates (Lab::Physics), over any model that keeps the animation's protocol (AnimatedModel):
// the one holder of the model that moves its motion for a window. What a window does otherwise is its look: the pace
// of its timer, the marks of its dial and, for a device with more than a rotor, the device's state. A model with a
// break limit or a rest has it served here too.
//
//     Lab::ModelPhysics<Model> physics(model, session.Options,
//                                      {.Pace = {.Interval = 1, .PerNotch = 2}, .Marks = [&] { return Marks(model);
//                                      }});
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/View/AnimatedModel.h"
#include "Common/Lab/View/Physics.h"
#include "Common/Lab/View/TimerPace.h"

#include <functional>
#include <utility>

namespace Lab {

// What one window does otherwise with the motion it runs; a rule left empty gives no marks, or the rotor alone at
// the model's angle.
struct ModelLook {
    TimerPace Pace;
    std::function<DialMarks()> Marks{};
    std::function<DeviceState()> Device{};
};

template <AnimatedModel Model>
class ModelPhysics : public Physics {
public:
    ModelPhysics(Model& model, const Core::DisplayOptions& options, ModelLook look)
        : M(model)
        , Options(options)
        , Look(std::move(look)) {}

    const Core::MotionState& Motion() const override { return M.Motion(); }
    Core::ViewTiming Timing() const override { return M.Timing(); }
    int TimerInterval(bool scrolled) const override { return Look.Pace.At(Options.SpeedValue, scrolled); }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestartMotion() override { M.Restart(); }
    void RestoreSystState() override { M.BackToPeriodStart(); }
    void ResumeMotion() override { M.Resume(); }
    bool SkipOnePeriod() override {
        if constexpr (WithBreakLimit<Model>) {
            return M.SkipOnePeriod();
        } else {
            M.AdvanceOnePeriod();
            return true;
        }
    }
    void SavePeriodStart() override { M.SavePeriodStart(); }
    void EndSkip() override {
        if constexpr (ComingToRest<Model>) M.EndSkip(Key());
    }
    void RestartCurves() override {
        if constexpr (ComingToRest<Model>) M.Release(Key());
        RestoreSystState();
    }
    DeviceState DeviceNow() const override { return Look.Device ? Look.Device() : Physics::DeviceNow(); }
    DialMarks Marks() const override { return Look.Marks ? Look.Marks() : DialMarks{}; }
    bool Stopped() const override {
        if constexpr (ComingToRest<Model>)
            return M.Stopped();
        else
            return false;
    }
    bool PastBreakOnFrame() const override {
        if constexpr (WithBreakLimit<Model>)
            return M.PastBreakOnFrame();
        else
            return false;
    }
    bool Broken() const override {
        if constexpr (WithBreakLimit<Model>)
            return M.Broken();
        else
            return false;
    }
    void SetBroken([[maybe_unused]] bool broken) override {
        if constexpr (WithBreakLimit<Model>) M.SetBroken(broken);
    }

    // The rotor put at rest at an angle inside the dead zone, where static friction holds it.
    void PlaceAtRest(double angle) requires requires(Model& m, MotionKey key) { m.PlaceAtRest(0.0, key); }
    { M.PlaceAtRest(angle, Key()); }

protected:
    Core::MotionState& OwnMotion() override { return M.ViewMotion(Key()); }

    Model& M;
    const Core::DisplayOptions& Options;

private:
    // The key to the model's operations that this adapter alone runs; no class derived from it can make one.
    static MotionKey Key() { return {}; }

    ModelLook Look;
};

} // namespace Lab
