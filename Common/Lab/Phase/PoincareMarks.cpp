#include "Common/Lab/Phase/PoincareMarks.h"

#include <algorithm>
#include <cmath>

namespace Lab {

PoincareMarks::PoincareMarks(PhasePlane& plane, SteadyRules rules)
    : Plane(plane)
    , Rules(rules) {}

void PoincareMarks::Clear() {
    Ring.Clear();
    Recorded = 0;
    Repeat = 0;
}

void PoincareMarks::Record(double angle, double velocity) {
    if (Recorded > 0) Ring.Advance();
    Ring.Put(0, angle);
    Ring.Put(1, velocity);
    ++Recorded;
    TestSettled();
}

Section PoincareMarks::Back(int back) const {
    if (back >= std::min(Recorded, Length)) return {};
    const int i = ((Ring.Index - back) % Length + Length) % Length;
    return {Ring.At(0, i), Ring.At(1, i)};
}

Section PoincareMarks::Last() const {
    return Back(0);
}

void PoincareMarks::DrawLast(const QColor& color, double width) const {
    if (Recorded == 0) return;
    const Section s = Last();
    Plane.Mark(s.Angle, s.Velocity, color, width);
}

void PoincareMarks::DrawHistory(const QColor& color, double width) const {
    const int n = std::min(Recorded, Length);
    for (int back = 0; back < n; ++back) {
        const Section s = Back(back);
        Plane.Mark(s.Angle, s.Velocity, color, width);
    }
}

void PoincareMarks::SetSize(double maxAngle, double maxVelocity) {
    SizeA = maxAngle > 0 ? maxAngle : 1;
    SizeV = maxVelocity > 0 ? maxVelocity : 1;
}

bool PoincareMarks::Agree(double a, double b, double size) const {
    if (Rules.Magnitudes) {
        a = std::fabs(a);
        b = std::fabs(b);
    }
    if (Rules.Measure == SteadyMeasure::OfScale) return std::fabs(a - b) <= Rules.Tolerance * size;
    return float(std::fabs(a - b)) / float(std::fabs(a + Rules.ValueOffset)) < float(Rules.Tolerance);
}

void PoincareMarks::TestSettled() {
    if (Rules.Latch && Repeat != 0) return;
    Repeat = 0;
    const int n = std::min(Recorded, Length);
    if (Recorded < Rules.MinRecords) return;
    for (int period = std::max(1, Rules.MinPeriod); period <= Rules.MaxPeriod; ++period) {
        if (n < period + Rules.Confirm) return;
        bool agree = true;
        for (int k = 0; k < Rules.Confirm && agree; ++k) {
            const Section a = Back(k), b = Back(k + period);
            agree = Agree(a.Angle, b.Angle, SizeA) && (!Rules.Velocity || Agree(a.Velocity, b.Velocity, SizeV));
        }
        if (agree) {
            Repeat = period;
            return;
        }
    }
}

} // namespace Lab
