// The resonance curves of a driven linear oscillator, the frame `Frame_Curves` of a tutorial's page of curves: the
// amplitude-frequency characteristic (the steady amplitude over the drive's amplitude) above the phase-frequency
// characteristic (the lag behind the drive), both over x = omega / omega0 from 0 to 3, for a quality factor Q:
//
//     A(x) = 1 / sqrt((1 - x^2)^2 + x^2 / Q^2)
//     delta(x) = atan((x / Q) / (x^2 - 1)) below x = 1, -pi/2 at x = 1, and that minus pi above it.
//
// The amplitude plot ends at a ratio of 10; a higher peak runs off its top. For Q < 5 a line marks the peak, at
// x_m = sqrt(1 - 1/(2 Q^2)) with the height 1 / (gamma sqrt(1 - gamma^2/4)) (at x = 0 with height 1 when
// gamma >= sqrt(2)). `Label_Q` lists the Q of every pair of curves drawn since the last erase.
//
//     Lab::ResonanceCurves curves;
//     window.AddFrame(curves.Frame(), Place::Cover);
//     curves.DrawAxes(colors, options);                     // at activation: the curves are erased
//     curves.Draw(q, " 4.5", erase, colors, options);      // Draw on the page
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"

#include <string>

class QGroupBox;
class QLabel;

namespace Toolkit {
class Picture;
}

namespace Lab {

// The curves' own numbers, for the tests and the printed legend.
struct ResonancePeak {
    double X = 0;      // frequency ratio of the peak
    double Height = 1; // amplitude ratio there
};
ResonancePeak PeakOf(double quality);
double AmplitudeRatio(double x, double quality);
double PhaseLag(double x, double quality); // rad, 0 to -pi

class ResonanceCurves {
public:
    // `peak` is the colour of the line that marks the peak of a curve for Q < 5.
    explicit ResonanceCurves(Core::Color peak = Core::Rgb(0, 128, 128));

    QGroupBox* Frame() const { return Frame_Curves; }
    Toolkit::Picture& Amplitude() const { return *Pic_Ampl; }
    Toolkit::Picture& Phase() const { return *Pic_Phase; }
    int Width() const { return W; }
    int AmplitudeHeight() const { return H; }
    int PhaseHeight() const { return Hp; }
    double PxPerAmplitude() const;

    // The colour of the "frequency" caption from the next drawing of the grid on: the simulator's own, for the
    // background in force.
    void SetFrequencyColor(Core::Color color) { FrequencyColor = color; }
    // Clears both plots and draws their grid; the list of Q starts again.
    void DrawAxes(const Core::Palette& colors, const Core::DisplayOptions& options);
    // One pair of curves for `quality`, shown as `text` (blanks and all) in the list. With `erase` the plots are
    // cleared first; in draw-over mode the curves of the Q drawn last are not drawn twice.
    void Draw(double quality, const std::string& text, bool erase, const Core::Palette& colors,
              const Core::DisplayOptions& options);
    // Forgets the Q drawn last, so that the next Draw draws whatever the plots hold (a page opened anew).
    void Forget() { LastQ = 0; }

private:
    void DrawPair(double quality, const Core::Palette& colors, const Core::DisplayOptions& options);

    QGroupBox* Frame_Curves = nullptr;
    Toolkit::Picture* Pic_Ampl = nullptr;
    Toolkit::Picture* Pic_Phase = nullptr;
    QLabel* Label_Q = nullptr;
    QLabel* Label_Fr = nullptr;
    Core::Color FrequencyColor = 0;
    int W = 0, H = 0, Hp = 0;
    double LastQ = 0;
    Core::Color PeakColor;
};

} // namespace Lab
