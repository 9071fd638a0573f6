// The pendulum's model as the animated windows drive it: the one adapter (Lab::ModelPhysics) at the pendulum's pace,
// with the marks of its dial. The program makes one for its views and one for its tutorial, which draw their dial
// marks each by its own rule; the spectrum makes one over its own frictionless copy of the model. The windows hold the
// model read-only and ask for everything else through the program's `Controller`.
//
//     Pendulum::Physics physics(model, session.Options,
//                               {.Pace = Pendulum::Pace, .Marks = [&] { return PendulumMarks(model, session.Colors);
//                               }});
//     Pendulum::Plots plots(windows, session, model, control, physics);
#pragma once

#include "Common/Lab/View/ModelPhysics.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

namespace Pendulum {

using Physics = Lab::ModelPhysics<Model>;

// The marks of the views' dial: the initial angle, the largest deflection when the pendulum stays below the top,
// thin red lines at the bottom and the top.
Lab::DialMarks PendulumMarks(const Model& model, const Core::Palette& colors);

} // namespace Pendulum
