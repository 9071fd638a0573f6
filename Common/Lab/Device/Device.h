// The picture of the device: a dial of degree ticks around a rotor on a spiral spring, or around a rigid pendulum.
//
// Angles are in radians, 0 straight up and positive clockwise, so a point at radius r and angle a is
// (r sin a, r cos a) with y up; a pendulum's deflection is measured from straight down instead. All sizes follow from
// the picture's height through the proportions of a DeviceGeometry, which each window states as data.
//
// The static dial (ticks, hub, marks, dead zone) is drawn on the picture's image layer by DrawDial; the moving parts
// (rotor or pendulum, drive rod, spring, holder) on its overlay by DrawMoving, which replaces the previous frame.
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

// What turns about the pivot.
enum class RotorKind {
    Needle,   // the arrow or the two-sided bar with rings, as DisplayOptions::OneSidedNeedle chooses
    Weighted, // a bar with two weights that move along it (DeviceState::WeightsPos)
    Pendulum, // a rigid pendulum: rod, bob and short arm, no spring
};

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

    // The dial's own look.
    double ZeroMarkWidth = 3; // 0: the tick width
    int ZeroMarkExtra = 0;    // beyond the outer tick radius
    double AxleDivisor = 3;   // axle circle of HubRadius / AxleDivisor + AxleOffset
    int AxleOffset = 0;
    bool ThickAxleRing = true;                // thick lines add a second axle circle
    std::array<AxleCircle, 2> ThickCircles{}; // and these
    bool DeadZoneLinesOverTicks = false;      // the dead zone's radial lines are drawn again over the ticks

    // Pendulum pictures: the bob and the short arm as fractions of the rod, the bob's radius, and how far the axle
    // cross reaches out from the hub, as a fraction of the rod.
    double BobFraction = 0.75;
    double ArmFraction = 0.35;
    double BobDivisor = 8;
    double AxleCrossFraction = 0.25;
    double HighlightFraction = 0.7; // the radius of the bob's highlight arc, of the bob's radius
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
    void DrawPendulum(Toolkit::Canvas& canvas, double angle) const;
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
