// The tutorial of the oscillator with dry friction: the physical system, the Z-shaped characteristic of dry friction
// with the random rest position inside the dead zone, damping by dry friction alone, dry and viscous friction
// together, and critical viscous damping. A motion ends by itself when the rotor comes to rest in the dead zone; Go
// then repeats it.
#pragma once

#include "Common/Lab/Tutor/TutorWindow.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

#include <random>

namespace Toolkit {
class Picture;
}

namespace Dry {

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
    bool Stopped() const override { return M.Stopped(); }
    void CloseBox() override;
    bool BeforeGo() override;
    void DrawFrames() override;

private:
    // Go on the page of the characteristic: the rotor turned to a random angle within the dead zone, where static
    // friction holds it.
    void PlaceTutorRotorInDeadZone();
    void DrawDryFrictionCharacteristic();

    Session& S;
    Model& M;
    Toolkit::Picture* Pic_A = nullptr;
    std::mt19937 Random;
};

} // namespace Dry
