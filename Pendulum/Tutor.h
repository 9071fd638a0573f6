// The tutorial of the rigid pendulum: the physical system, small oscillations, large amplitudes, the limiting motion
// near the separatrix and revolutions. The presets of a page stay in the model after the tutorial, so the views then
// show the last page's motion. The first Go on a page brings in the potential well in place of the properties, with a
// marker that follows the angle.
#pragma once

#include "Common/Lab/Tutor/TutorWindow.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PotentialWell.h"

namespace Pendulum {

const Lab::TutorSpec& TutorSpec();

class Tutor : public Lab::Physics, public Lab::TutorWindow {
public:
    Tutor(Lab::WindowSet& windows, Model& model);

    const PotentialWell& Well() const { return PotentialWell_; }
    // Whether the page shown has not been started since it opened.
    bool PageFresh() const { return TutorPageFresh; }

protected:
    Core::MotionState& Motion() override { return M; }
    Core::ViewTiming Timing() const override { return M.Timing; }
    void SetTutorTimeStep() override;
    int TimerInterval(bool) const override { return 2 * M.Options.SpeedValue + 1; }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void LoadPage(const Lab::TutorPage& page) override;
    void RestartMotion() override;
    void RestoreSystState() override { M.Resume(); }
    Lab::DialMarks Marks() const override;
    void ShowTutorProperties() override;
    bool BeforeGo() override;
    void Redrawn() override { PotentialWell_.MoveMarker(M.Angle); }
    void DrawFrames() override;
    void Activated() override { M.LastFormCode = Core::FormCode::Tut; }
    void LeavingPage() override { TutorPageFresh = true; }
    Lab::Explanation Explain() const override;
    void CloseBox() override;

private:
    bool Parabola() const;

    Model& M;
    PotentialWell PotentialWell_;
    bool TutorPageFresh = true;
};

} // namespace Pendulum
