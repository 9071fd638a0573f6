// What the views and the tutorials of the driven pair ask of their physics: the one adapter over the model
// (Lab::ModelPhysics) at the family's pace, with the rod in the device's state. Each simulator's adapter derives from
// it and adds its dial's marks and what its windows do otherwise with the motion (the rod's jumps, the steady
// companion of the decomposition, the tutorial's pages). The model keeps the animation's protocol with a break limit
// and gives Values() (RodAngle beside the rest); the session gives its Options. The windows make their adapters
// through the family's control (DrivenControl::Physics).
#pragma once

#include "Common/Lab/View/ModelPhysics.h"

namespace Lab {

// The timer's pace: 9 ms at the middle speed, 4 ms less for each step faster.
inline constexpr TimerPace DrivenPace{.Interval = 9, .PerNotch = -4};

template <class Model, class Session>
class DrivenPhysics : public ModelPhysics<Model> {
    static_assert(WithBreakLimit<Model>, "a driven model breaks past its limit");

public:
    DrivenPhysics(const Session& session, Model& model,
                  typename ModelPhysics<Model>::Course course = ModelPhysics<Model>::Course::Plain)
        : ModelPhysics<Model>(
              model, session.Options,
              {.Pace = DrivenPace,
               .Device =
                   [m = &model] { return DeviceState{.Angle = m->Motion().Angle, .RodAngle = m->Values().RodAngle}; }},
              course)
        , Sess(session) {}

protected:
    using ModelPhysics<Model>::M;
    const Session& Sess;
};

} // namespace Lab
