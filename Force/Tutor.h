// The tutorial of the sinusoidally driven oscillator: the physical system with the restoring torque of a turned rod,
// steady oscillations from low to high drive frequencies, the resonance curves, transient processes, and the driven
// series circuit as the electromagnetic analogue. Each animated page loads its drive, rod amplitude and Q into the
// model and starts either from rest or on the steady state; the views afterwards run with the last page's model.
#pragma once

#include "Common/Lab/Driven/DrivenTutorPhysics.h"
#include "Common/Lab/Tutor/DrivenTutor.h"
#include "Force/Control.h"

namespace Force {

const Lab::TutorSpec& TutorSpec();

// Pages of the table with a role of their own.
inline constexpr int TorquePage = 1;   // page 2 of section 1: the rod turned by hand
inline constexpr int CurvesPage = 8;   // section 3
inline constexpr int AnalogyPage = 13; // section 5

// The tutorial's physics: the driven pair's, on the model's course of the tutorial and, on the page of the restoring
// torque, on its course of the rod turned by hand.
using TutorPhysics = Lab::DrivenTutorPhysics<Model, Session>;

class Tutor : private Lab::HeldPhysics<TutorPhysics>, public Lab::DrivenTutor {
public:
    Tutor(Lab::WindowSet& windows, Control& control);

protected:
    void SetTutorTimeStep() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void ShowTutorProperties() override;
    Core::BoxText BrokenWarning() const override;
    void Activated(Core::FormCode reason) override;
    Core::Color FrequencyColor() const override { return S.InForce(Model::Own).TutorLabelColor; }

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Force
