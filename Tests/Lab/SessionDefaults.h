// The session and the model of a simulator that keeps the two apart, at their defaults: what its model tests and its
// dialogs' tests start from.
#pragma once

#include "Common/Lab/FreeRotor/FreeScales.h"

namespace LabTest {

template <class Session, class Model>
struct SessionAndModel {
    SessionAndModel() {
        S.InitDefaults();
        if constexpr (requires { M.InitDefaults(S); })
            M.InitDefaults(S);
        else
            Lab::ApplySession(S, M); // the free pair's: the scales in force from the model's look-ahead
    }
    Session S;
    Model M;
};

} // namespace LabTest
