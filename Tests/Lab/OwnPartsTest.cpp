// A program with a window, a device and colours of its own, built from the shared parts alone: the fake's meter draws
// its own hanging bob in the fake's own colour for the background in force, on the shared dial.
#include "Tests/Lab/DevicePixels.h"
#include "Tests/Lab/FakeProgram.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(OwnParts, AProgramsOwnWindowDrawsItsOwnDeviceInItsOwnColours) {
    LabTest::FakeProgram program;
    ASSERT_TRUE(program.Windows.Offers(LabTest::Win::Meter));
    program.S.InitAngleText = PointText(60);
    program.M.Apply();
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "white");
        program.S.Options.DarkBackground = dark;
        program.S.SetColorScheme();
        program.Windows.Show(LabTest::Win::Meter);
        auto* meter = dynamic_cast<LabTest::FakeMeter*>(program.Windows.Get(LabTest::Win::Meter));
        ASSERT_NE(meter, nullptr);
        const double r = meter->Dial().Radii().Rotor, angle = program.M.Motion().Angle;
        ASSERT_NEAR(angle, std::numbers::pi / 3, 1e-9);
        const Core::Color own = LabTest::FakeSession::Own.Pick(dark).BobColor;
        Toolkit::Picture& picture = meter->Picture();
        // The bob hangs from the pivot: its angle is measured from straight down, not from the top.
        EXPECT_TRUE(LabTest::NearColor(picture, r * std::sin(angle), -r * std::cos(angle), own));
        EXPECT_FALSE(LabTest::NearColor(picture, r * std::sin(angle), r * std::cos(angle), own));
        // The dial is the shared one, with its zero mark at the bottom too.
        EXPECT_TRUE(
            LabTest::NearColor(picture, 0, -meter->Dial().Radii().DialOuter + 2, program.S.Colors.MajorTickColor));
        meter->hide();
    }
}

} // namespace
