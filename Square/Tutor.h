// The tutorial of the oscillator driven by a square wave: the physical system with the restoring torque of a turned
// rod, steady oscillations under periodic jumps of the rod, the resonance curves of one harmonic, transients, and
// the series circuit as the electromagnetic analogue. Each page writes its preset into the shared model, so the
// views afterwards run with the last page's parameters.
#pragma once

#include "Common/Lab/Tutor/DrivenTutor.h"
#include "Square/Control.h"
#include "Square/Physics.h"

namespace Square {

const Lab::TutorSpec& TutorSpec();

// Pages of the table with a role of their own.
inline constexpr int TorquePage = 1;   // page 1.2: the rod turned by hand
inline constexpr int CurvesPage = 8;   // section 3
inline constexpr int AnalogyPage = 11; // section 5

// The code the tutorial leaves for the window shown next.
inline constexpr Core::FormCode TutorCode = Core::OwnFormCode(0); // "Tu"

class Tutor : private Lab::HeldPhysics<TutorPhysics>, public Lab::DrivenTutor {
public:
    Tutor(Lab::WindowSet& windows, Control& control);

protected:
    void SetTutorTimeStep() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void ShowTutorProperties() override;
    Core::BoxText BrokenWarning() const override;
    void Activated(Core::FormCode reason) override;
    std::optional<Core::FormCode> Code() const override { return TutorCode; }
    Core::Color FrequencyColor() const override { return S.InForce(Model::Own).CurveLabelColor; }

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Square
