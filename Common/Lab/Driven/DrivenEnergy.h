// The energy views of the driven pair as far as both simulators show them alike: the panel's labels, which carry the
// names of the energy window's own controls, and the rod's level in the time plot.
#pragma once

#include "Common/Lab/Driven/DrivenView.h"

#include <QColor>

namespace Lab {

class EnergyView;
struct Trace;

// The rod's level at `rodAngle` extends its trace in the time plot in `color` while the rod's extremes lie inside the
// angle scale; otherwise the trace only moves along.
void DrawRodLevel(EnergyView& view, Trace& rod, double rodAngle, double rodAmplitude, const QColor& color);

inline constexpr DrivenPanel EnergyPanel{.QualityName = "Label_Quality"};

} // namespace Lab
