// The parts of a tutorial's page of curves: the resonance curves against their closed forms, the list of Q drawn,
// and the Q box, which lets no unusable text reach a curve.
#include "Common/Lab/Tutor/QualityDialog.h"
#include "Common/Lab/Tutor/ResonanceCurves.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Picture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ResonanceCurves, PeaksAndPhasesFollowTheSteadyStateOfTheDrivenOscillator) {
    const Lab::ResonancePeak sharp = Lab::PeakOf(4.5);
    EXPECT_NEAR(sharp.X, 0.988, 0.001);
    EXPECT_NEAR(sharp.Height, 4.53, 0.01);
    EXPECT_NEAR(Lab::AmplitudeRatio(sharp.X, 4.5), sharp.Height, 1e-12);
    const Lab::ResonancePeak flat = Lab::PeakOf(0.5); // gamma 2 > sqrt 2: no peak above x = 0
    EXPECT_EQ(flat.X, 0);
    EXPECT_EQ(flat.Height, 1);
    EXPECT_NEAR(Lab::AmplitudeRatio(1, 10), 10, 1e-12); // at resonance the ratio is Q
    EXPECT_DOUBLE_EQ(Lab::PhaseLag(1, 10), -M_PI / 2);
    EXPECT_NEAR(Lab::PhaseLag(0.01, 10), 0, 0.01);
    EXPECT_NEAR(Lab::PhaseLag(3, 10), -M_PI, 0.05);
    EXPECT_LT(Lab::PhaseLag(1.001, 10), -M_PI / 2); // no jump: the lag goes on falling past -pi/2
}

TEST(ResonanceCurves, DrawListsEveryQAndDrawsTheSameCurvesOnlyOnceOver) {
    Lab::ResonanceCurves curves;
    const Core::Palette colors{.PlotBackColor = Core::Rgb(0, 0, 64), .AngleColor = Core::Rgb(255, 255, 255)};
    const Core::DisplayOptions options;
    curves.DrawAxes(colors, options);
    auto* list = curves.Frame()->findChild<QLabel*>("Label_Q");
    curves.Draw(10, "10.0", false, colors, options);
    curves.Draw(4.5, "4.5", false, colors, options);
    EXPECT_EQ(list->text(), "Q = 10.0,  4.5");
    // The peak marker of Q 4.5 stands at x 0.988, up to its height of 4.53.
    const QColor marker = curves.Amplitude().PixelAt(int(std::lround(curves.Width() / 3 * 0.988)),
                                                     int(curves.AmplitudeHeight() - 2 * curves.PxPerAmplitude()));
    EXPECT_EQ(marker, QColor(0, 128, 128));
    curves.Draw(4.5, "4.5", false, colors, options);
    EXPECT_EQ(list->text(), "Q = 10.0,  4.5");
    curves.Draw(2, "2.0", true, colors, options);
    EXPECT_EQ(list->text(), "Q = 2.0");
    curves.Forget();
    curves.Draw(2, "2.0", false, colors, options);
    EXPECT_EQ(list->text(), "Q = 2.0,  2.0");
    // A text is listed as given, blanks and all.
    curves.Draw(3, " 3.0", false, colors, options);
    EXPECT_EQ(list->text(), "Q = 2.0,  2.0,   3.0");
}

const Lab::NumberField TestQuality{.Box = "Text_Q",
                                   .Bar = "Scroll_Q",
                                   .BarMin = 10,
                                   .BarMax = 10000,
                                   .BarFactor = 100,
                                   .BarPattern = "#0.0#",
                                   .TypedPattern = "##0.0###",
                                   .Low = {.Value = 0.1, .Warning = Lab::Warning("Zero value of Quality factor")}};

TEST(QualityDialog, CheckGivesOnlyUsableValuesAndSettlesWhatIsTyped) {
    Core::SetDecimalSign('.');
    Lab::QualityDialog q(TestQuality);
    q.SetText(" 4.5");
    EXPECT_EQ(q.Box().Bar()->value(), 450);
    for (const char* bad : {"0", ".", "", "0.0"}) {
        SCOPED_TRACE(bad);
        q.Box().Box()->setFocus();
        q.Box().Box()->setText(bad);
        EXPECT_FALSE(q.Check().has_value());
    }
    q.Box().Box()->setText("12.5");
    const auto typed = q.Check();
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(*typed, 12.5);
    EXPECT_FALSE(q.EraseOld());
}

} // namespace
