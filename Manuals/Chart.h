// The figures of the manuals: a simulator's chart of curves and shaded regions over labelled axes, drawn with
// QPainter into an image that the typeset page scales to its width.
#pragma once

#include "Common/Core/ManualRecord.h"

#include <QImage>

namespace Manuals {

// Draws the chart into an image of the given size in pixels (at 300 dots per inch).
QImage DrawChart(const Core::ManualChart& chart, QSize size);

} // namespace Manuals
