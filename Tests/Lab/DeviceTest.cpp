// The device picture: angles turn clockwise from the top, the spring winds from its holder to the rotor, a body of a
// simulator's own takes the place of rotor and spring, and the dead zone is a band about the zero mark.
#include "Common/Lab/Device/Device.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Tests/Lab/DevicePixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

const Core::Palette Colors{.DialBackColor = Core::Rgb(0, 0, 0),
                           .RotorColor = Core::Rgb(255, 255, 255),
                           .SpringColor = Core::Rgb(0, 0, 255),
                           .RotorFillColor1 = Core::Rgb(255, 255, 0),
                           .RotorFillColor2 = Core::Rgb(0, 255, 255),
                           .HubColor = Core::Rgb(0, 255, 0),
                           .MajorTickColor = Core::Rgb(255, 128, 0),
                           .MinorTickColor = Core::Rgb(128, 128, 128),
                           .InitMarkColor = Core::Rgb(255, 0, 0)};

struct DeviceTest : ::testing::Test {
    Toolkit::Picture Pic{nullptr, "Pic_Osc1", {340, 325}};

    bool Near(double x, double y, Core::Color color) { return LabTest::NearColor(Pic, x, y, color); }
};

TEST_F(DeviceTest, TheArrowTurnsClockwiseAndTheSpringEndsAtTheRotor) {
    Lab::Device device(Pic, {});
    const Lab::DeviceRadii& r = device.Radii();
    EXPECT_EQ(r.Rotor, 116); // R = round(2 * 162 / 2.8) for a picture 325 pixels high
    Core::DisplayOptions options;
    device.DrawDial(Colors, options, {}, {.Angle = Pi / 2});
    EXPECT_TRUE(Near(r.Rotor - 2, 0, Colors.RotorColor));   // +90 degrees points right
    EXPECT_FALSE(Near(-r.Rotor + 2, 0, Colors.RotorColor)); // the tail is short
    // Two turns plus a quarter: the inner end of the spring lies to the right of the hub.
    EXPECT_TRUE(Near(r.SpringInner, 0, Colors.SpringColor));
    device.DrawMoving({.Angle = Pi});
    EXPECT_TRUE(Near(0, -r.Rotor + 2, Colors.RotorColor));
    EXPECT_TRUE(Near(0, -r.SpringInner, Colors.SpringColor));
    // The post holds the spring's outer end at the top.
    EXPECT_TRUE(Near(0, 1.5 * r.SpringOuter, Colors.HubColor));
}

TEST_F(DeviceTest, TheRodCarriesTheSpringsOuterEnd) {
    Lab::Device device(Pic, {.Holder = Lab::HolderKind::Rod});
    const Lab::DeviceRadii& r = device.Radii();
    device.DrawDial(Colors, {}, {}, {.Angle = 0, .RodAngle = -Pi / 2});
    // The rod's stub outside the dial, like a second pointer, and the spring leaving it at the outer radius.
    EXPECT_TRUE(Near(-(r.DialInner + r.DialOuter) / 2.0, 0, Colors.HubColor));
    EXPECT_TRUE(Near(-r.SpringOuter, 0, Colors.SpringColor));
    EXPECT_FALSE(Near(0, 1.5 * r.SpringOuter, Colors.HubColor)); // no post
}

// A hanging body of a simulator's own: a disc at the rod's end in a colour no shared slot holds, measured from the
// bottom.
class HangingDisc final : public Lab::RotorShape {
public:
    static constexpr Core::Color Paint = Core::Rgb(255, 0, 255);

    bool ZeroDown() const override { return true; }
    void Draw(Toolkit::Canvas& canvas, const Lab::DeviceLook& look, const Lab::DeviceState& state) const override {
        const double r = look.Radii.Rotor;
        canvas.Disc(r * std::sin(state.Angle), -r * std::cos(state.Angle), 6, Toolkit::Bgr(Paint));
    }
};

// A shape that draws nothing, so that the dial alone is on the picture.
class NoBody final : public Lab::RotorShape {
public:
    void Draw(Toolkit::Canvas&, const Lab::DeviceLook&, const Lab::DeviceState&) const override {}
};

TEST_F(DeviceTest, AShapeOfTheSimulatorsOwnReplacesRotorAndSpringAndMayHangFromThePivot) {
    const HangingDisc disc;
    Lab::Device device(Pic, {.Shape = &disc});
    const Lab::DeviceRadii& r = device.Radii();
    device.DrawDial(Colors, {}, {.Marks = {{Pi / 2, Colors.InitMarkColor}}}, {.Angle = 0});
    EXPECT_TRUE(Near(0, -r.Rotor, HangingDisc::Paint)); // straight down at angle 0
    EXPECT_FALSE(Near(0, r.Rotor, HangingDisc::Paint));
    EXPECT_FALSE(Near(0, 1.5 * r.SpringOuter, Colors.HubColor)); // no post
    EXPECT_FALSE(Near(r.SpringInner, 0, Colors.SpringColor));    // no spring
    const double mark = (r.Rotor + r.DialOuter) / 2.0;
    EXPECT_TRUE(Near(mark, 0, Colors.InitMarkColor)); // a deflection of +90 degrees is to the right
    EXPECT_FALSE(Near(0, mark, Colors.InitMarkColor));
    EXPECT_TRUE(Near(0, -mark, Colors.MajorTickColor)); // the zero mark at the bottom too
    device.DrawMoving({.Angle = Pi / 2});
    EXPECT_TRUE(Near(r.Rotor, 0, HangingDisc::Paint));
    EXPECT_FALSE(Near(0, -r.Rotor, HangingDisc::Paint));
}

TEST_F(DeviceTest, TheDeadZoneIsARedBandAboutTheZeroMark) {
    Lab::Device device(Pic, {});
    const Lab::DeviceRadii& r = device.Radii();
    const double band = (r.Rotor + r.DialInner) / 2.0;
    const double zone = 40 * Pi / 180;
    device.DrawDial(Colors, {}, {.DeadZone = zone}, {.Angle = Pi});
    const Core::Color red = Core::Rgb(255, 0, 0);
    EXPECT_TRUE(Near(band * std::sin(zone / 2), band * std::cos(zone / 2), red));
    EXPECT_TRUE(Near(band * std::sin(-zone / 2), band * std::cos(-zone / 2), red));
    EXPECT_FALSE(Near(band * std::sin(zone + 0.15), band * std::cos(zone + 0.15), red));
    device.DrawDial(Colors, {}, {}, {.Angle = Pi});
    EXPECT_FALSE(Near(band * std::sin(zone / 2), band * std::cos(zone / 2), red));
}

// Thick lines add the circles a picture names about the axle, and no others.
TEST_F(DeviceTest, ThickLinesAddTheAxleCirclesThePictureNames) {
    const NoBody none;
    const Lab::DeviceGeometry geometry{.RotorDivisor = 2.7,
                                       .HubDivisor = 4,
                                       .Shape = &none,
                                       .AxleDivisor = 2,
                                       .ThickAxleRing = false,
                                       .ThickCircles = {{{.Divisor = 3, .Offset = -1}}}};
    Lab::Device device(Pic, geometry);
    const int hub = device.Radii().Hub;
    ASSERT_EQ(hub, 30);
    // On the diagonal: a third of the hub less one lies well inside the axle circle.
    const double third = (hub / 3.0 - 1) / std::sqrt(2.0);
    for (bool thin : {true, false}) {
        SCOPED_TRACE(thin);
        Core::DisplayOptions options;
        options.ThinLines = thin;
        device.DrawDial(Colors, options, {}, {.Angle = 0});
        EXPECT_EQ(Near(third, third, Colors.RotorColor), !thin);
        EXPECT_TRUE(Near(hub / 2 / std::sqrt(2.0), hub / 2 / std::sqrt(2.0), Colors.RotorColor)); // the axle circle
        EXPECT_FALSE(Near(0.8 * hub / std::sqrt(2.0), 0.8 * hub / std::sqrt(2.0), Colors.RotorColor));
    }
}

} // namespace
