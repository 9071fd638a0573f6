// The tutorial of the pendulum whose moment of inertia is switched by a square wave: natural oscillations at two
// moments of inertia, the jumps of the angular velocity when the weights shift, parametric resonance at n = 1 and
// n = 3, the intervals of instability with and without friction, parametric regeneration and steady oscillations on
// an interval's boundary, and the LCR circuit whose iron core jumps into and out of the coil.
//
// The pages write the model's parameter texts and recompute it, so the views afterwards run with the last page's
// regime. The first two pages show natural oscillations: the weights stay where they are (manual mode) there, and
// on the second page Go first moves them in.
#pragma once

#include "Common/Lab/Parametric/ParametricControl.h"
#include "Common/Lab/Parametric/ParametricTutor.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"

namespace Gorvel {

const Lab::TutorSpec& TutorSpec();
const Lab::InstabilityChartsSpec& TutorChartsSpec();

// The three intervals at the depth m (percent), without friction for quality 0.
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
    bool BeforeGo() override;
    void Redrawn() override;
    void Activated(Core::FormCode reason) override;

private:
    bool Unmodulated() const;

    const Session& S;
    const Model& M;
    Control& C;
};

} // namespace Gorvel
