// The series LCR circuit that the tutorials show as the electromagnetic analogue of the torsion pendulum: a coil,
// a resistor and a capacitor in one loop, the output taken across the capacitor. The driven pair feeds it from input
// terminals; the parametric pair draws an iron core that moves into and out of the coil with the modulation.
//
//     Lab::CircuitFrame circuit(TorsionCircuit);        // the frame "Frame_Analog" with its picture Pic_A
//     window.AddFrame(circuit.Frame(), Place::Below);
//     circuit.Draw(colors, options);                    // at every activation
//     circuit.MoveCore(phase, colors);                  // after every sub-frame of a modulated page
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"

#include <vector>

class QGroupBox;
class QLabel;

namespace Toolkit {
class Picture;
}

namespace Lab {

// Where a label of the circuit stands.
enum class CircuitSpot { Coil, Capacitor, Resistor, LeftWire, Input, Output };

struct CircuitLabel {
    const char* Name = nullptr;
    const char* Text = nullptr;
    CircuitSpot Spot = CircuitSpot::Coil;
};

struct CircuitStyle {
    const char* Caption = "Oscillatory Circuit";
    // Driven: the two wires begin at input terminals on the left and there is no left wire; the capacitor's leads
    // reach the outer faces of its plates.
    bool InputTerminals = false;
    std::vector<CircuitLabel> Labels{};
};

class CircuitFrame {
public:
    explicit CircuitFrame(const CircuitStyle& style);

    QGroupBox* Frame() const { return Frame_Analog; }
    Toolkit::Picture& Picture() const { return *Pic_A; }

    // The circuit on the picture's image, in the colours of the scheme; the labels in VelocityColor.
    void Draw(const Core::Palette& colors, const Core::DisplayOptions& options);
    // The iron core at the modulation phase (rad): two pieces that slide into the coil and out of it.
    void MoveCore(double phase, const Core::Palette& colors);

private:
    void PlaceLabels();

    CircuitStyle Style;
    QGroupBox* Frame_Analog = nullptr;
    Toolkit::Picture* Pic_A = nullptr;
    std::vector<QLabel*> Labels;
    double B = 0, C = 0, G = 0, M = 0, L = 0; // half width, half height, unit, wire span, terminal radius
};

} // namespace Lab
