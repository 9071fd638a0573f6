// The Poincaré sections of a driven model on its phase plane, drawn from the model's own record (a SectionRing of
// angle and velocity indexed by the period count): the history as small circles, and at a period's end the previous
// section circled again with the new one marked and circled.
#pragma once

#include "Common/Core/SectionRing.h"
#include "Common/Lab/Phase/PhasePlane.h"

#include <optional>

namespace Lab {

struct SectionLook {
    QColor Mark;
    std::optional<QColor> Fill{}; // the inside of the circles, or none
    double Width = 1;
};

// Every recorded section, entries 0 .. Top, in circles of radius 2.
void DrawSectionHistory(PhasePlane& plane, const Core::SectionRing<1024>& ring, const SectionLook& look);
// At a period's end: unless `previousToo` is false, the section recorded before the newest entry circled again; the
// trajectory's last point marked and circled (radius 3).
void MarkSection(PhasePlane& plane, const Core::SectionRing<1024>& ring, bool previousToo, const SectionLook& look);

} // namespace Lab
