// What the shared harnesses read of a program's state, whatever its shape: a model that holds the session and the
// motion as its own fields, or a session (`S`) beside a model (`M`) that owns its motion and offers its values.
#pragma once

#include "Common/Core/MotionState.h"

namespace LabTest {

// The options, colours, last window and parameter texts.
template <class Program>
auto& SessionOf(Program& p) {
    if constexpr (requires { p.S; })
        return p.S;
    else
        return p.M;
}

template <class Program>
const Core::MotionState& MotionOf(const Program& p) {
    if constexpr (requires { p.M.Motion(); })
        return p.M.Motion();
    else
        return p.M;
}

// The numbers derived from the parameters (InitAngle, ...).
template <class Program>
const auto& ValuesOf(const Program& p) {
    if constexpr (requires { p.M.Values(); })
        return p.M.Values();
    else
        return p.M;
}

} // namespace LabTest
