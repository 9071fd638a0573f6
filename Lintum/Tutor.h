// The tutorial of the pendulum whose weights slide sinusoidally along its rod: natural oscillations, oscillations
// with a modulated moment of inertia, parametric resonance at n = 1 and n = 2, the zones of resonance in closed
// form with and without friction, parametric regeneration and steady oscillations on a zone's boundary, and the LCR
// circuit whose iron core moves into and out of the coil with the modulation.
//
// The pages write the model's parameter texts and recompute it, so the views afterwards run with the last page's
// regime; showing the tutorial sets automatic scales for them.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Parametric/ParametricTutor.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"

namespace Lintum {

const Lab::TutorSpec& TutorSpec();
const Lab::InstabilityChartsSpec& TutorChartsSpec();

// The two zones at the depth m (percent), without friction for quality 0.
std::vector<Lab::ChartSegment> TutorChartRow(double depthPercent, double quality);

class Tutor : private Lab::HeldPhysics<Lab::ParametricPhysics<Model>>, public Lab::ParametricTutor {
public:
    Tutor(Lab::WindowSet& windows, Control& control);

protected:
    void SetTutorTimeStep() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void ShowTutorProperties() override;
    std::string TurningText(double degrees) const override;
    Core::BoxText BrokenWarning() const override;
    void Redrawn() override;
    void Activated(Core::FormCode reason) override;

private:
    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Lintum
