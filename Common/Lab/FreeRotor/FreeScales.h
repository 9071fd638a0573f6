// The maxima that a free rotor's scales in force show, which its windows share: after a change of the model those of
// the model's look-ahead from the start, after a view has fitted its scales the ones it chose (floored or custom).
// The dial's mark of the largest deflection, the automatic maxima of the Options dialog and the dry views' time scale
// read them.
#pragma once

namespace Lab {

struct FreeScales {
    float Angle = 0; // rad
    float AngVelocity = 0;
    float Energy = 0;
};

// The session's parameters into the model, and the scales back at the model's look-ahead from the start.
template <class Session, class Model>
void ApplySession(Session& session, Model& model) {
    model.Apply(session);
    const auto& start = model.StartMaxima();
    session.Scales = {.Angle = start.Angle, .AngVelocity = start.AngVelocity, .Energy = start.Energy};
}

} // namespace Lab
