// The tutorial of the torsion pendulum: the physical system, free oscillations, damping by viscous friction, motion
// at critical damping and the LCR circuit as its electromagnetic analogue. The presets of a page stay in the model
// after the tutorial, so the views then show the last page's motion.
#pragma once

#include "Common/Lab/Tutor/Circuit.h"
#include "Common/Lab/Tutor/TutorWindow.h"
#include "Torsion/Session.h"
#include "Torsion/ZADAZOV1.h"

namespace Torsion {

const Lab::TutorSpec& TutorSpec();

class Tutor : public Lab::Physics, public Lab::TutorWindow {
public:
    Tutor(Lab::WindowSet& windows, Session& session, Model& model);

protected:
    Core::MotionState& Motion() override { return M.MotionForViews(); }
    Core::ViewTiming Timing() const override { return M.Timing(); }
    void SetTutorTimeStep() override;
    int TimerInterval(bool) const override { return 3 - S.Options.SpeedValue; }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void LoadPage(const Lab::TutorPage& page) override;
    void RestartMotion() override { M.Restart(); }
    Lab::DialMarks Marks() const override;
    void ShowTutorProperties() override;
    void DrawFrames() override;
    // Back to automatic scales for the views; the turning-angle labels stay empty until the next turning point.
    void Activated() override;

private:
    Session& S;
    Model& M;
    Lab::CircuitFrame Circuit;
};

} // namespace Torsion
