// Poincaré sections on a phase plane: the state recorded once per period of the drive (or at each switch), the newest
// one marked brightly, the older ones (the history) in a dimmer colour, and a test of whether the sections have
// settled.
//
// The record is a ring of the last Length states; Clear empties it. DrawHistory draws every recorded state, DrawLast
// the newest. The view shows the newest section's values in its read-out labels (Last()).
//
// Settled() compares each section with the one a number of periods before it (1 for a motion in step with the
// drive, more for a subharmonic): when Confirm sections in a row agree with their predecessors by the rules'
// measure, the motion is periodic or steady, and a view may enable its spectrum. The rules are data:
//   - a drift against the scale, three in a row, any repetition up to four sections (the defaults);
//   - the angle only, against its own size, with the section two before, once five are recorded, for good:
//     {.Confirm = 1, .Tolerance = 0.003, .MaxPeriod = 2, .MinPeriod = 2, .MinRecords = 6,
//      .Measure = SteadyMeasure::OfValue, .Velocity = false, .Latch = true};
//   - magnitudes of angle and velocity against their own sizes, with the section before, for good:
//     {.Confirm = 1, .Tolerance = 0.005, .MaxPeriod = 1, .Measure = SteadyMeasure::OfValue, .Magnitudes = true,
//      .Latch = true}.
#pragma once

#include "Common/Core/SectionRing.h"
#include "Common/Lab/Phase/PhasePlane.h"

namespace Lab {

// How two sections are compared.
enum class SteadyMeasure {
    OfScale, // |a - b| <= Tolerance x the scale's maximum (SetSize)
    OfValue, // |a - b| / |a + ValueOffset| < Tolerance, the quotient in single precision
};

struct SteadyRules {
    int Confirm = 3;         // sections in a row that agree
    double Tolerance = 2e-3; // of the scale's maximum, in angle and velocity alike
    int MaxPeriod = 4;       // the longest repetition looked for, in sections
    int MinPeriod = 1;       // and the shortest: a view that compares only with two sections before sets both 2
    int MinRecords = 0;      // sections recorded before the test may pass at all
    SteadyMeasure Measure = SteadyMeasure::OfScale;
    double ValueOffset = 0.1; // of SteadyMeasure::OfValue
    bool Magnitudes = false;  // compare |a| with |b|: a motion that repeats with the opposite sign counts too
    bool Velocity = true;     // the velocities must agree as well as the angles
    bool Latch = false;       // once settled, settled until Clear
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
    bool Agree(double a, double b, double size) const;

    PhasePlane& Plane;
    SteadyRules Rules;
    Core::SectionRing<Length> Ring;
    int Recorded = 0;
    double SizeA = 1, SizeV = 1;
    int Repeat = 0;
};

} // namespace Lab
