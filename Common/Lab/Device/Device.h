// The picture of the device: a dial of degree ticks around a rotor on a spiral spring, or around a body that a
// simulator draws itself (a RotorShape: a device only that simulator has).
//
// Angles are in radians, 0 straight up and positive clockwise, so a point at radius r and angle a is
// (r sin a, r cos a) with y up; a shape may measure its angle from straight down instead (RotorShape::ZeroDown). All
// sizes follow from the picture's height through the proportions of a DeviceGeometry, which each window states as
// data.
//
// The static dial (ticks, hub, marks, dead zone) is drawn on the picture's image layer by DrawDial; the moving parts
// (rotor or shape, drive rod, spring, holder) on its overlay by DrawMoving, which replaces the previous frame.
//
//     Lab::Device device(*Pic_Osc1, TorsionSystGeometry);
//     device.DrawDial(colors, options, {.Marks = {{initAngle, colors.InitMarkColor}}}, state);
//     device.DrawMoving(state);   // after every sub-frame
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"

#include <array>
#include <optional>
#include <vector>

namespace Toolkit {
class Picture;
class Canvas;
} // namespace Toolkit

namespace Lab {

// What turns about the pivot on the spring, unless a shape of the simulator's own takes its place.
enum class RotorKind {
    Needle,   // the arrow or the two-sided bar with rings, as DisplayOptions::OneSidedNeedle chooses
    Weighted, // a bar with two weights that move along it (DeviceState::WeightsPos)
};

struct DeviceGeometry;
struct DeviceRadii;
struct DeviceState;
class RotorShape;

// What holds the outer end of the spring.
enum class HolderKind {
    Post, // a fixed vertical post at the top
    Rod,  // a drive rod at DeviceState::RodAngle, with a stub outside the dial like a second pointer
};

// A circle about the axle that thick lines add: of HubRadius / Divisor + Offset pixels, in the hub's colour or the
// rotor's. A divisor of 0 draws none.
struct AxleCircle {
    double Divisor = 0;
    double Offset = 0;
    bool HubColored = false;
};

// Proportions of one picture. Radii are R divided by the divisor (or times the factor), rounded half to even.
struct DeviceGeometry {
    double RotorDivisor = 2.8;        // R = round(picture height / RotorDivisor)
    double DialOuterFactor = 4.0 / 3; // long ticks and marks reach this times R
    double HubDivisor = 14;
    double NeedleTailDivisor = 3; // the arrow's base lies this far behind the pivot
    double ArrowHalfWidthDivisor = 6.5;
    double RingPosition = 0.75; // rings of the bar, as a fraction of R
    double RingDivisor = 8;
    bool DoubleRing = true;   // a second ring one pixel larger
    double ArcFraction = 0.7; // the highlight arc inside each ring, as a fraction of the ring's radius
    double SpringOuterDivisor = 3;
    double SpringInnerDivisor = 7;
    double BarStartExtra = 2; // the bar and the rod begin at HubRadius + this
    RotorKind Rotor = RotorKind::Needle;
    HolderKind Holder = HolderKind::Post;
    // A body of the simulator's own in place of the rotor, its spring and the spring's holder; it must outlive every
    // device drawn with this geometry.
    const RotorShape* Shape = nullptr;

    // The dial's own look.
    double ZeroMarkWidth = 3; // 0: the tick width
    int ZeroMarkExtra = 0;    // beyond the outer tick radius
    double AxleDivisor = 3;   // axle circle of HubRadius / AxleDivisor + AxleOffset
    int AxleOffset = 0;
    bool ThickAxleRing = true;                // thick lines add a second axle circle
    std::array<AxleCircle, 2> ThickCircles{}; // and these
    bool DeadZoneLinesOverTicks = false;      // the dead zone's radial lines are drawn again over the ticks
};

// A radial line from R to the outer tick radius.
struct DialMark {
    double Angle = 0;
    Core::Color Color = 0;
};

// The dial's marks: initial angle, largest deflection, the rod's extremes; and the dead zone of dry friction.
struct DialMarks {
    std::vector<DialMark> Marks{};
    double DeadZone = 0; // half-width in rad; a red band about the zero mark when positive
};

inline constexpr Core::Color MarkMagenta = Core::Rgb(255, 0, 255);

// Where the moving parts are.
struct DeviceState {
    double Angle = 0;
    double RodAngle = 0;
    double WeightsPos = 0.75; // weights' centres as a fraction of R
};

// The radii of one picture, in pixels.
struct DeviceRadii {
    int Rotor = 0, DialInner = 0, DialOuter = 0, Hub = 0;
    int NeedleTail = 0, ArrowHalfWidth = 0, Ring = 0, Arc = 0;
    int SpringOuter = 0, SpringInner = 0;

    static DeviceRadii For(const DeviceGeometry& geometry, int pictureHeight);
};

// What a shape draws with: the picture's proportions and radii, and the colours and options of the last DrawDial.
struct DeviceLook {
    const DeviceGeometry& Geometry;
    const DeviceRadii& Radii;
    const Core::Palette& Colors;
    const Core::DisplayOptions& Options;
};

// The moving body of a device that only one simulator has, drawn by that simulator: it replaces the rotor, the spring
// and the spring's holder. The dial, its marks and the hub stay the device's.
class RotorShape {
public:
    // True: the body hangs, and its angle is measured from straight down. The dial then has its zero mark at both
    // ends, its marks stand at their angle from the bottom, and the figures beside it read 180 at the top and 0 at the
    // bottom.
    virtual bool ZeroDown() const { return false; }
    // Draws the body at `state` on the overlay, whose origin is the pivot.
    virtual void Draw(Toolkit::Canvas& canvas, const DeviceLook& look, const DeviceState& state) const = 0;

protected:
    constexpr RotorShape() = default;
    constexpr ~RotorShape() = default;
};

// Whether the geometry's angle is measured from straight down.
inline bool MeasuredFromBottom(const DeviceGeometry& geometry) {
    return geometry.Shape != nullptr && geometry.Shape->ZeroDown();
}

class Device {
public:
    // Sets the picture's scale: origin at the centre, y up, pixels.
    Device(Toolkit::Picture& picture, const DeviceGeometry& geometry);

    // Clears the image layer to the dial's back colour, draws the dial with its marks, then the moving parts.
    void DrawDial(const Core::Palette& colors, const Core::DisplayOptions& options, const DialMarks& marks,
                  const DeviceState& state);
    // Replaces the moving parts with those at `state`, in the colours and options of the last DrawDial.
    void DrawMoving(const DeviceState& state);

    const DeviceRadii& Radii() const { return R; }
    const DeviceState& Shown() const { return Last; }
    Toolkit::Picture& Picture() { return Pic; }

private:
    void DrawNeedle(Toolkit::Canvas& canvas, double angle) const;
    void DrawBar(Toolkit::Canvas& canvas, double angle, double ringPosition) const;
    void DrawRod(Toolkit::Canvas& canvas, double rodAngle) const;
    void DrawSpring(Toolkit::Canvas& canvas, double angle, double rodAngle) const;

    Toolkit::Picture& Pic;
    DeviceGeometry Geometry;
    DeviceRadii R;
    Core::Palette Colors;
    Core::DisplayOptions Options;
    DeviceState Last;
};

} // namespace Lab
