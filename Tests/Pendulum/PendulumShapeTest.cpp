// The pendulum on its dial: it hangs from the pivot, the rod runs on through the bob, and its marks are measured
// from the bottom.
#include "Pendulum/PendulumShape.h"

#include "Common/Toolkit/Picture.h"
#include "Tests/Lab/DevicePixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

const Core::Palette Colors{.DialBackColor = Core::Rgb(0, 0, 0),
                           .RotorColor = Core::Rgb(255, 255, 255),
                           .RotorFillColor1 = Core::Rgb(255, 255, 0),
                           .HubColor = Core::Rgb(0, 255, 0),
                           .MajorTickColor = Core::Rgb(255, 128, 0),
                           .MinorTickColor = Core::Rgb(128, 128, 128),
                           .InitMarkColor = Core::Rgb(255, 0, 0)};

TEST(PendulumShape, HangsFromThePivotAndItsMarksAreMeasuredFromTheBottom) {
    Toolkit::Picture pic{nullptr, "Pic_Osc1", {340, 325}};
    auto near = [&pic](double x, double y, Core::Color color) { return LabTest::NearColor(pic, x, y, color); };
    const Pendulum::PendulumShape shape({.BobDivisor = 8});
    Lab::Device device(pic, {.RotorDivisor = 2.7, .Shape = &shape});
    const Lab::DeviceRadii& r = device.Radii();
    device.DrawDial(Colors, {}, {.Marks = {{Pi / 2, Colors.InitMarkColor}}}, {.Angle = 0});
    const int bob = int(std::lround(r.Rotor / 8.0));
    EXPECT_TRUE(near(0, -0.75 * r.Rotor - bob, Colors.RotorFillColor1)); // the bob below the pivot
    EXPECT_TRUE(near(0, -0.75 * r.Rotor, Colors.RotorColor));            // the rod runs on through it
    const double mark = (r.Rotor + r.DialOuter) / 2.0;
    EXPECT_TRUE(near(mark, 0, Colors.InitMarkColor)); // a deflection of +90 degrees is to the right
    EXPECT_FALSE(near(0, mark, Colors.InitMarkColor));
}

} // namespace
