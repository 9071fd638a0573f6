// The potential well of the rigid pendulum as the tutorial shows it under the pendulum: the energy
// U(phi) = 2 (1 - cos phi) in units of a quarter of the inverted pendulum's energy, over phi from -180 to 180 degrees,
// with a marker above it that follows the angle. Pages on small swings add the parabola phi^2 of the linear
// oscillator with the same curvature at the bottom; the two agree near phi = 0 and part as |phi| grows.
//
//     PotentialWell well;                           // the frame "Frame_Well" with Pic_Marker and Pic_Well
//     window.AddFrame(well.Frame(), Place::Below);
//     well.Draw(colors, options, parabola);         // when the frame comes in, and at every activation
//     well.MoveMarker(angle);                       // after every redraw of the pendulum
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"

class QWidget;

namespace Toolkit {
class Picture;
}

namespace Pendulum {

class PotentialWell {
public:
    // Half the width of the well in pixels (one column is pi/HalfWidth rad) and its height (the energy 4, the
    // inverted pendulum, is the top line).
    static constexpr int HalfWidth = 127;
    static constexpr int Height = 72;

    PotentialWell();

    QWidget* Frame() const { return Frame_Well; }
    Toolkit::Picture& Well() const { return *Pic_Well; }
    Toolkit::Picture& Marker() const { return *Pic_Marker; }

    // Clears both pictures and draws the axes and the well, with the linear oscillator's parabola when asked.
    void Draw(const Core::Palette& colors, const Core::DisplayOptions& options, bool parabola);
    // The marker at `angle` (rad) in place of the previous one.
    void MoveMarker(double angle);
    // The marker's column for an angle.
    static int MarkerColumn(double angle);

private:
    void DrawAxes();

    QWidget* Frame_Well = nullptr;
    Toolkit::Picture* Pic_Marker = nullptr;
    Toolkit::Picture* Pic_Well = nullptr;
    Core::Palette Colors;
    Core::DisplayOptions Options;
    bool WithParabola = false;
    double Shown = 0;
};

} // namespace Pendulum
