// The session and the model of a simulator that keeps the two apart, at their defaults: what its model tests and its
// dialogs' tests start from.
#pragma once

namespace LabTest {

template <class Session, class Model>
struct SessionAndModel {
    SessionAndModel() {
        S.InitDefaults();
        M.InitDefaults(S);
    }
    Session S;
    Model M;
};

} // namespace LabTest
