// What the views of the dry-friction oscillator draw of the dead zone beyond the red band on the dial (which every dry
// window's physics marks): the centre of the swing under way, the edge of the dead zone behind the rotor, and the
// edges of the zone on the phase plane.
#pragma once

#include "Common/Core/Rounding.h"
#include "Common/Lab/Phase/PhasePlane.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

#include <QColor>

namespace Dry {

class DeadZoneMarks {
public:
    DeadZoneMarks(const Session& session, const Model& model)
        : S(session)
        , M(model) {}

    // Whether the swing under way has a centre to dot, and where it is (rad).
    bool SwingCentreShown() const { return !M.Stopped() && S.Scales.Angle > M.DeadZone(); }
    double SwingCentre() const { return -M.DeadZone() * Core::Sgn(M.Motion().AngVelocity); }

    // The edges of the dead zone on the phase plane, when the motion reaches beyond them.
    void MarkPlane(Lab::PhasePlane& plane, const QColor& color, double width) const {
        if (M.DeadZone() <= 0 || S.Scales.Angle <= M.DeadZone()) return;
        plane.Mark(M.DeadZone(), 0, color, width);
        plane.Mark(-M.DeadZone(), 0, color, width);
    }

private:
    const Session& S;
    const Model& M;
};

} // namespace Dry
