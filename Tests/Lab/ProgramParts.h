// What the harnesses reach in a program whatever its shape: its session (the program's S where it keeps one apart
// from its model, else the model itself), its model's motion and its model's values (Values() where the model keeps
// its state behind it, else the model itself).
#pragma once

#include "Common/Core/ManualRun.h"

namespace LabTest {

// The session and the model of a simulator that keeps the two apart, at their defaults.
template <class Session, class Model>
struct SessionAndModel {
    SessionAndModel() {
        S.InitDefaults();
        M.InitDefaults(S);
    }
    Session S;
    Model M;
};

template <class Program>
auto& SessionOf(Program& p) {
    if constexpr (requires { p.S; })
        return p.S;
    else
        return p.M;
}

template <class Program>
const auto& MotionOf(const Program& p) {
    return Core::MotionOf(p.M);
}

template <class Program>
const auto& ValuesOf(const Program& p) {
    if constexpr (requires { p.M.Values(); })
        return p.M.Values();
    else
        return p.M;
}

} // namespace LabTest
