#include "Common/Lab/Phase/SectionMarks.h"

namespace Lab {

namespace {

void Ring(PhasePlane& plane, QPointF p, double radius, const SectionLook& look) {
    Toolkit::Canvas& c = plane.Picture().Image();
    if (look.Fill) c.Disc(p.x(), p.y(), radius, *look.Fill);
    c.Circle(p.x(), p.y(), radius, look.Mark, look.Width);
}

} // namespace

void DrawSectionHistory(PhasePlane& plane, const Core::SectionRing<1024>& ring, const SectionLook& look) {
    for (int i = 0; i <= ring.Top; ++i) Ring(plane, plane.PixelOf(ring.At(0, i), ring.At(1, i)), 2, look);
}

void MarkSection(PhasePlane& plane, const Core::SectionRing<1024>& ring, bool previousToo, const SectionLook& look) {
    constexpr int n = Core::SectionRing<1024>::Length;
    if (previousToo) {
        const int previous = (ring.Index + n - 1) % n;
        Ring(plane, plane.PixelOf(ring.At(0, previous), ring.At(1, previous)), 3, look);
    }
    const QPointF now = plane.Last();
    plane.Picture().Image().Point(now.x(), now.y(), look.Mark);
    Ring(plane, now, 3, look);
}

} // namespace Lab
