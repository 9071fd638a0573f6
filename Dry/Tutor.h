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

class Tutor : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::TutorWindow {
public:
    Tutor(Lab::WindowSet& windows, Control& control);

protected:
    void SetTutorTimeStep() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void ShowTutorProperties() override;
    void CloseBox() override;
    bool BeforeGo() override;
    void DrawFrames() override;

private:
    // Go on the page of the characteristic: the rotor turned to a random angle within the dead zone, where static
    // friction holds it.
    void PlaceTutorRotorInDeadZone();
    void DrawDryFrictionCharacteristic();

    const Session& S;
    const Model& M;
    Control& C;
    Toolkit::Picture* Pic_A = nullptr;
    std::mt19937 Random;
};

} // namespace Dry
