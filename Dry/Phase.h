// The phase trajectory of the oscillator with dry friction: half-ellipses (spiral arcs with viscous friction)
// centred alternately at the two ends of the dead zone, which the plane marks with two thick points, until the rotor
// comes to rest inside the zone. The angle strip shows the centre of each half-swing as a dotted track.
#pragma once

#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Dry/DeadZone.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::PhaseSpec& PhaseSpec();

class Phase : private Lab::HeldPhysics<Lab::FreeRotorPhysics<Model>>, public Lab::PhaseView {
public:
    Phase(Lab::WindowSet& windows, Control& control);

    static constexpr int ExampleCount = 3;
    // The time scale after a change of the model: from the dead zone and the quality factor, 2 to 12 periods.
    static int TimeScaleFor(const Session& session, const Model& model);

protected:
    void SetSystTimeStep() override;
    std::string TurningText(double degrees) const override { return Lab::FreeTurningText(degrees); }
    Core::BoxText ExamplePrompt(int index) const override;
    // A rotor that came to rest in the skipped periods shows its rest angle as a turning angle (its physics kept the
    // rest).
    void EndSkip() override;
    void ShowSystProperties() override;
    void ApplyExample(int index) override;
    int ChooseTimeScale() const override { return TimeScaleFor(S, M); }
    Lab::PlotScales FitScales() override;
    void DrawPhaseRow() override;
    void RestartPhaseCurves() override;

private:
    const Session& S;
    const Model& M;
    Control& C;
    DeadZoneMarks DeadZone;
};

} // namespace Dry
