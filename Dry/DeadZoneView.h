// What the views of the dry-friction oscillator add to a free rotor's view: the dead zone on the dial, the rest that
// a skip ends in, and the centre of the swing under way (the edge of the dead zone behind the rotor).
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorView.h"
#include "Common/Lab/Phase/PhasePlane.h"
#include "Dry/ZOD1.h"

namespace Dry {

template <class View>
class DeadZoneView : public Lab::FreeRotorView<View, Model> {
    using Base = Lab::FreeRotorView<View, Model>;

public:
    using Base::Base;

protected:
    using Base::M;
    using Base::S;

    void EndSkip() override {
        M.EndSkip();
        View::EndSkip();
        this->ShowTurningAngles();
    }
    Lab::DialMarks Marks() const override {
        Lab::DialMarks marks = Base::Marks();
        marks.DeadZone = M.DeadZone();
        return marks;
    }

    // Whether the swing under way has a centre to dot, and where it is (rad).
    bool SwingCentreShown() const { return !M.Stopped() && S.Scales.Angle > M.DeadZone(); }
    double SwingCentre() const { return -M.DeadZone() * Core::Sgn(M.Motion().AngVelocity); }

    // The edges of the dead zone on the phase plane, when the motion reaches beyond them.
    void MarkDeadZone(Lab::PhasePlane& plane, double width) {
        if (M.DeadZone() <= 0 || S.Scales.Angle <= M.DeadZone()) return;
        const QColor color = this->Slot(&Core::Palette::AngleColor);
        plane.Mark(M.DeadZone(), 0, color, width);
        plane.Mark(-M.DeadZone(), 0, color, width);
    }
};

} // namespace Dry
