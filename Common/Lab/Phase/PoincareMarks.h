// Poincaré sections on a phase plane: the state recorded once per period of the drive (or at each switch), the newest
// one marked brightly, the older ones (the history) in a dimmer colour, and a test of whether the sections have
// settled.
//
// The record is a ring of the last Length states; Clear empties it. DrawHistory draws every recorded state, DrawLast
// the newest. The view shows the newest section's values in its read-out labels (Last()).
//
// Settled() compares each section with the one a number of periods before it (1 for a motion in step with the
// drive, more for a subharmonic): when Confirm sections in a row lie within Tolerance of the scale's size of their
// predecessors, the motion is periodic or steady, and a view may enable its spectrum.
#pragma once

#include "Common/Core/SectionRing.h"
#include "Common/Lab/Phase/PhasePlane.h"

namespace Lab {

struct SteadyRules {
    int Confirm = 3;         // sections in a row that agree
    double Tolerance = 2e-3; // of the scale's maximum, in angle and velocity alike
    int MaxPeriod = 4;       // the longest repetition looked for, in sections
};

struct Section {
    double Angle = 0, Velocity = 0;
};

class PoincareMarks {
public:
    static constexpr int Length = 1024;

    explicit PoincareMarks(PhasePlane& plane, SteadyRules rules = {});

    void Clear();
    void Record(double angle, double velocity);
    int Count() const { return Recorded; }
    Section Last() const;
    // The section `back` records before the newest (0 for the newest).
    Section Back(int back) const;

    void DrawLast(const QColor& color, double width) const;
    void DrawHistory(const QColor& color, double width) const;

    // Scales for the tolerance, in the model's units.
    void SetSize(double maxAngle, double maxVelocity);
    // The repetition found (1 .. MaxPeriod sections), or 0 while the motion has not settled.
    int Settled() const { return Repeat; }

private:
    void TestSettled();

    PhasePlane& Plane;
    SteadyRules Rules;
    Core::SectionRing<Length> Ring;
    int Recorded = 0;
    double SizeA = 1, SizeV = 1;
    int Repeat = 0;
};

} // namespace Lab
