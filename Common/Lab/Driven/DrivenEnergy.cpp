#include "Common/Lab/Driven/DrivenEnergy.h"

#include "Common/Lab/Energy/EnergyView.h"

namespace Lab {

void DrawRodLevel(EnergyView& view, Trace& rod, double rodAngle, double rodAmplitude, const QColor& color) {
    const double y = rodAngle * view.PxPerRad();
    if (rodAmplitude * view.PxPerRad() < view.TimePlot().HalfHeight())
        view.TimePlot().Segment(rod, y, color);
    else
        rod.Start(y);
}

} // namespace Lab
