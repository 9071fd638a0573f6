// The tutorial of the oscillator driven by a square wave: the physical system with the restoring torque of a turned
// rod, steady oscillations under periodic jumps of the rod, the resonance curves of one harmonic, transients, and
// the series circuit as the electromagnetic analogue. Each page writes its preset into the shared model, so the
// views afterwards run with the last page's parameters.
#pragma once

#include "Common/Lab/Tutor/DrivenTutor.h"
#include "Square/Physics.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

namespace Square {

const Lab::TutorSpec& TutorSpec();

// Pages of the table with a role of their own.
inline constexpr int TorquePage = 1;   // page 1.2: the rod turned by hand
inline constexpr int CurvesPage = 8;   // section 3
inline constexpr int AnalogyPage = 11; // section 5

class Tutor : public Physics, public Lab::DrivenTutor {
public:
    Tutor(Lab::WindowSet& windows, Session& session, Model& model);

protected:
    void SetTutorTimeStep() override;
    void AdvanceSubframe() override;
    bool EndFrame() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void RestartMotion() override;
    void RestoreSystState() override;
    Lab::DialMarks Marks() const override;
    void ShowTutorProperties() override;
    bool PastBreakOnFrame() const override;
    Core::BoxText BrokenWarning() const override;
    void Activated(Core::FormCode reason) override;
    std::optional<Core::FormCode> Code() const override { return Core::FormCode::Tu; }

private:
    Session& S;
    Model& M;
};

} // namespace Square
