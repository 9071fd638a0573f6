// The tutorial of the rigid pendulum: the physical system, small oscillations, large amplitudes, the limiting motion
// near the separatrix and revolutions. The presets of a page stay in the model after the tutorial, so the views then
// show the last page's motion. The first Go on a page brings in the potential well in place of the properties, with a
// marker that follows the angle.
#pragma once

#include "Common/Lab/Tutor/TutorWindow.h"
#include "Pendulum/Controller.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PotentialWell.h"
#include "Pendulum/Session.h"
#include "Pendulum/WindowCodes.h"

namespace Pendulum {

const Lab::TutorSpec& TutorSpec();

// The tutorial's dial marks: the thin lines at the bottom and the top, the initial angle, and the largest deflection
// of an oscillation started by a push (none for the limiting motion or a revolution).
Lab::DialMarks TutorMarks(const Model& model, const Core::Palette& colors);

class Tutor : public Lab::TutorWindow {
public:
    Tutor(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
          Lab::Physics& physics);

    const PotentialWell& Well() const { return PotentialWell_; }
    // Whether the page shown has not been started since it opened.
    bool PageFresh() const { return TutorPageFresh; }

protected:
    void SetTutorTimeStep() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void ShowTutorProperties() override;
    bool BeforeGo() override;
    void Redrawn() override { PotentialWell_.MoveMarker(M.Motion().Angle); }
    void DrawFrames() override;
    std::optional<Core::FormCode> Code() const override { return TutorCode; }
    void LeavingPage() override { TutorPageFresh = true; }
    Lab::Explanation Explain() const override;
    void CloseBox() override;

private:
    bool Parabola() const;

    const Session& S;
    const Model& M;
    Controller& C;
    PotentialWell PotentialWell_;
    bool TutorPageFresh = true;
};

} // namespace Pendulum
