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

class Tutor : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::TutorWindow {
public:
    Tutor(Lab::WindowSet& windows, Control& control);

protected:
    void SetTutorTimeStep() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void ShowTutorProperties() override;
    void DrawFrames() override;
    // Back to automatic scales for the views; the turning-angle labels stay empty until the next turning point.
    void Activated(Core::FormCode reason) override;
    // Back from minimised, the tutorial runs its activation again.
    void Restored() override { Activate(); }

private:
    const Session& S;
    const Model& M;
    Control& C;
    Lab::CircuitFrame Circuit;
};

} // namespace Torsion
