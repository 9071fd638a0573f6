// What the views of the dry-friction oscillator draw of the dead zone beyond the red band on the dial (which every dry
// window's physics marks): the centre of the swing under way, the edge of the dead zone behind the rotor, and the
// edges of the zone on the phase plane.
#pragma once

#include "Common/Core/Rounding.h"
#include "Common/Lab/Phase/PhasePlane.h"
#include "Dry/Session.h"
#include "Dry/ZOD1.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Dry {

// How many periods a swept view shows after a change of the model: as many as the swing takes to die down, by the dead
// zone (a swing loses four dead zones a period: the angle scale over four dead zones, and one more) or by the viscous
// friction (Q periods and `QualityExtra` more), whichever is fewer, and `Unlimited` where neither limits it; at least
// `Least`, above `Most` cut to 0.7 of it, and never more than `Most`. Each view states its own numbers.
struct SweptPeriods {
    int Unlimited = 0;
    int QualityExtra = 0;
    int Least = 0;
    int Most = 0;
};

inline int SweptTimeScale(const Session& s, const Model& m, const SweptPeriods& rule) {
    const int byDeadZone =
        m.DeadZone() > 0 ? Core::RoundToInt(std::fabs(s.Scales.Angle) / m.DeadZone() / 4 + 1) : rule.Unlimited;
    const int byQuality = s.FrictionOn ? Core::RoundToInt(1 / m.InvQ() + rule.QualityExtra) : rule.Unlimited;
    int n = std::max(rule.Least, std::min(byDeadZone, byQuality));
    if (n > rule.Most) n = Core::RoundToInt(0.7 * n);
    return std::min(n, rule.Most);
}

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
