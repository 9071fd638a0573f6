// The pendulum's spectrum: the period and the harmonics of its frictionless oscillation against the elliptic
// series, the sum of the harmonics giving back the motion also after a new amplitude, and the window driven as a
// user would: "Draw all" up to and including the labelled harmonic, then the motion; an amplitude that is not yet
// confirmed by OK changes nothing; the limits of the amplitude box.
#include "Pendulum/Spectr.h"
#include "Pendulum/Program.h"
#include "Tests/Lab/ViewHarness.h"
#include "Tests/Pendulum/Elliptic.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "Common/Core/Rounding.h"
#include "Common/Toolkit/Look.h"

#include <cmath>

namespace {

// Angle harmonic n = 2m + 1 of an oscillation of amplitude a, timed from the turning point:
// 8 q^(m + 1/2) / ((2m + 1)(1 + q^(2m + 1))) in size, q the nome of k = sin(a/2).
double EllipticHarmonic(double a, int m) {
    const double k = std::sin(a / 2);
    const double q =
        std::exp(-std::numbers::pi * PendulumTest::EllipticK(std::sqrt(1 - k * k)) / PendulumTest::EllipticK(k));
    return 8 * std::pow(q, m + 0.5) / ((2 * m + 1) * (1 + std::pow(q, 2 * m + 1)));
}

TEST(PendulumSpectrum, ThePeriodAndTheHarmonicsAreThoseOfTheEllipticSeries) {
    for (double deg : {10.0, 90.0, 170.0, 179.9}) {
        const double a = deg * Core::RadPerDeg;
        const Pendulum::OscillationCycle c = Pendulum::AnalyseOscillation(a, 2000);
        const double period = 4 * PendulumTest::EllipticK(std::sin(a / 2)) / Core::TwoPi;
        EXPECT_NEAR(c.Period, period, 1e-6 * period) << deg;
        EXPECT_NEAR(c.MaxVelocity, 2 * std::sin(a / 2), 1e-12);
        for (int m = 0; m < 11; ++m) {
            // Timed from the turning point the harmonics alternate in sign.
            const double angle = (m % 2 ? -1 : 1) * EllipticHarmonic(a, m);
            // The angle is even in time (cosines), the velocity odd (sines), and b_n = -n a_n / T.
            EXPECT_NEAR(c.Angle.Terms[m].Cos, angle, 2e-6) << deg << " n=" << 2 * m + 1;
            EXPECT_NEAR(c.Angle.Terms[m].Sin, 0, 2e-6);
            EXPECT_NEAR(c.Velocity.Terms[m].Sin, -(2 * m + 1) * angle / c.Period, 1e-5) << deg << " n=" << 2 * m + 1;
        }
    }
    // 170 degrees: T about 2.44 T0 and a first harmonic of about 188.6 degrees, above the amplitude itself.
    const auto c = Pendulum::AnalyseOscillation(170 * Core::RadPerDeg, 2000);
    EXPECT_NEAR(c.Period, 2.44, 0.01);
    EXPECT_NEAR(c.Angle.Terms[0].Cos * Core::DegPerRad, 188.6, 0.05);
}

// A point is a decimal sign under every locale and is entered as the locale's; a comma only where it is the locale's.
TEST(PendulumSpectrum, TheAmplitudeBoxTakesDigitsAndOneDecimalSign) {
    struct Case {
        std::u32string_view Text;
        char32_t Key;
        char Sign;
        char32_t Enters;     // 0: refused
        const char* Warning; // title of the box, nullptr for none
    };
    for (const Case c : {Case{U" 17", U'5', '.', U'5', nullptr}, Case{U" 17", 8, '.', 8, nullptr},
                         Case{U" 17", U'.', '.', U'.', nullptr}, Case{U" 17.5", U'.', '.', 0, "WARNING!"},
                         Case{U" 17", U',', '.', 0, nullptr}, Case{U" 17", U',', ',', U',', nullptr},
                         Case{U" 17", U'.', ',', U',', nullptr}, Case{U" 17,5", U'.', ',', 0, "WARNING!"},
                         Case{U" 17,5", U',', ',', 0, "WARNING!"}, Case{U" 17", U'x', '.', 0, "WARNING !"},
                         Case{U" 17.5", U'x', '.', 0, "Warning!"}, Case{U" 17", U'-', '.', 0, "WARNING !"}}) {
        const Pendulum::AmplitudeKey k = Pendulum::FilterAmplitudeKey(c.Text, c.Key, c.Sign);
        EXPECT_EQ(k.Key, c.Enters) << int(c.Key) << " under " << c.Sign;
        EXPECT_EQ(k.Warning.has_value(), c.Warning != nullptr) << int(c.Key) << " under " << c.Sign;
        if (k.Warning && c.Warning) {
            EXPECT_EQ(k.Warning->Title, c.Warning);
        }
    }
    EXPECT_EQ(Pendulum::FilterAmplitudeKey(U" 17", U'x', '.').Warning->Text,
              "You ought to input a digit or the decimal\ndelimiter, or to erase existing digits.");
}

TEST(PendulumSpectrum, DrawCaptionsEndInThOnlyPastTheThird) {
    for (const auto& [number, caption] :
         {std::pair{1, "&Draw 1-st"}, std::pair{2, "&Draw 2-nd"}, std::pair{3, "&Draw 3-rd"},
          std::pair{11, "&Draw 11-th"}, std::pair{21, "&Draw 21-th"}, std::pair{23, "&Draw 23-th"}})
        EXPECT_EQ(Lab::DrawCaption(number), caption);
}

struct PendulumSpectr : LabTest::ViewHarness<Pendulum::Program> {
    Pendulum::Spectr* View() { return dynamic_cast<Pendulum::Spectr*>(Syst); }
    void Open() {
        if (Title == nullptr) ShowTitle();
        Title->findChild<QAction*>("Menu_Spectrum")->trigger(); // the start window's only way in
        Settle();
        Syst = dynamic_cast<Lab::SystView*>(P.Windows.Get(Lab::Win::Spectr));
        ASSERT_NE(Syst, nullptr);
        FinishGlide();
    }
    // The live angle against the sum of all harmonics over the first period.
    void ExpectLiveMotionIsTheSum() {
        Pendulum::Spectr& v = *View();
        const Core::Spectrum& s = v.Series().Upper;
        const int columns = v.ColumnsPerCycle();
        Click("Command_Go");
        for (int k = 1; k < columns; k += 7) {
            ASSERT_TRUE(RunUntil([&] { return v.UpperChart().At() >= k; }, 20000));
            EXPECT_NEAR(LiveAngle(), s.PartialSum(20, Core::TwoPi * k / columns), 2e-3) << k;
        }
        Click("Command_Go");
    }
    double LiveAngle() { return View()->Picture().Shown().Angle; }
};

TEST_F(PendulumSpectr, TheSumOfTheHarmonicsIsTheLiveMotionAlsoAfterANewAmplitude) {
    Open();
    EXPECT_EQ(Text("Label_Info1").substr(0, 11), "1--- 188.56");
    ExpectLiveMotionIsTheSum();
    View()->AmplitudeBox()->setText(" 60");
    Click("Command_OK");
    FinishGlide();
    EXPECT_DOUBLE_EQ(View()->ComputedAmplitudeDeg(), 60);
    EXPECT_EQ(View()->Series().Cycles, 4);
    ExpectLiveMotionIsTheSum();
}

// The amplitude's frame stands right under the dial and Exit beside the dial, at its lower right, so that the two keep
// the window low.
TEST_F(PendulumSpectr, ExitStandsBesideTheDialAndTheAmplitudesFrameUnderIt) {
    Open();
    auto place = [&](const QWidget& w) { return QRect(w.mapTo(Syst, QPoint(0, 0)), w.size()); };
    const QRect dial = place(*Syst->findChild<QWidget*>("Pic_Osc1"));
    const QRect exit = place(*Syst->Button("Command_Exit"));
    const QRect frame = place(*Syst->findChild<QWidget*>("Frame3D2"));
    EXPECT_GT(exit.left(), dial.right());
    EXPECT_LE(exit.bottom(), dial.bottom());
    EXPECT_GT(exit.top(), dial.center().y());
    EXPECT_GT(frame.top(), dial.bottom());
    EXPECT_LT(frame.top() - dial.bottom(), exit.height());
}

// The speed bar stands upright in its "Animation" frame: 0 at the top by "Speed Up", 50 at the bottom by "Slow Down".
TEST_F(PendulumSpectr, TheSpeedBarStandsUprightFromFastAtTheTopToSlowAtTheBottom) {
    Open();
    QScrollBar* bar = Syst->SpeedScroll();
    ASSERT_EQ(bar->orientation(), Qt::Vertical);
    const QWidget* frame = Syst->findChild<QWidget*>("Frame3D6");
    EXPECT_EQ(bar->parentWidget(), frame);
    auto place = [&](const char* name) {
        const QWidget* w = Syst->findChild<QWidget*>(name);
        EXPECT_EQ(w->parentWidget(), frame) << name;
        return QRect(w->mapTo(Syst, QPoint(0, 0)), w->size());
    };
    EXPECT_LT(place("Label8").bottom(), place("Speed_Scroll1").top());
    EXPECT_LT(place("Speed_Scroll1").bottom(), place("Label9").top());
    EXPECT_EQ(Syst->findChild<QLabel*>("Label8")->text(), "Speed Up");
    EXPECT_EQ(Syst->findChild<QLabel*>("Label9")->text(), "Slow Down");
    for (const auto& [move, speed] : {std::pair{QAbstractSlider::SliderToMinimum, 0}, // the thumb at the top
                                      std::pair{QAbstractSlider::SliderToMaximum, 50},
                                      std::pair{QAbstractSlider::SliderSingleStepSub, 49}, // the upper arrow
                                      std::pair{QAbstractSlider::SliderPageStepAdd, 50}}) {
        bar->triggerAction(move);
        EXPECT_EQ(P.S.Options.SpeedValue, speed) << int(move);
        EXPECT_EQ(Syst->AnimationTimer().Interval(), 2 * speed + 1) << int(move);
    }
}

// The speed bar paces the spectrum's own motion as it paces every view: 2 ms a step of the bar, also when the bar was
// elsewhere as the view was first made.
TEST_F(PendulumSpectr, TheSpeedBarSetsTheTimerOfItsOwnMotion) {
    P.S.Options.SpeedValue = 30;
    Open();
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 61);
    Syst->SpeedScroll()->SetSpeed(4);
    EXPECT_EQ(P.S.Options.SpeedValue, 4);
    EXPECT_EQ(Syst->AnimationTimer().Interval(), 9);
}

TEST_F(PendulumSpectr, AnAmplitudeNotYetConfirmedChangesNeitherTheMotionNorTheSpectrum) {
    Open();
    Pendulum::Spectr& v = *View();
    v.findChild<QScrollBar*>("Scroll_Amplitude")->setValue(3000);
    EXPECT_EQ(v.AmplitudeBox()->text().toStdString(), " 30.0");
    Click("Command_Erase");
    Click("Command_Go");
    Clock.Advance(200);
    EXPECT_DOUBLE_EQ(v.ComputedAmplitudeDeg(), 170);
    EXPECT_NEAR(v.Cycle().Period, 2.44, 0.01);
    Click("Command_Exit");
    Open();
    EXPECT_DOUBLE_EQ(v.ComputedAmplitudeDeg(), 170);
    EXPECT_NEAR(LiveAngle(), 170 * Core::RadPerDeg, 1e-9);
    EXPECT_EQ(v.AmplitudeBox()->text().toStdString(), " 170.0");
    // The limits of OK and Enter.
    for (const char* text : {" 180.5", " 0.0005"}) {
        v.AmplitudeBox()->setText(text);
        EXPECT_FALSE(v.Compute());
        EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values of the amplitude are from 0.001 to 180");
    }
    v.AmplitudeBox()->setText("179.995");
    v.AmplitudeBox()->setFocus();
    QTest::keyClick(v.AmplitudeBox(), Qt::Key_Return);
    EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values of the amplitude are from 0.001 to 179.99");
}

TEST_F(PendulumSpectr, DrawAllDrawsUpToTheLabelledHarmonicWithItsSumsThenStartsTheMotion) {
    Open();
    Lab::SpectrView& v = *View();
    v.SetUpTo(3);
    EXPECT_EQ(Text("Label_UpTo"), "up to 7");
    Click("Command_All");
    EXPECT_TRUE(RunUntil([&] { return !v.DrawingAll(); }, 5000));
    EXPECT_EQ(v.DrawnHarmonics(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(v.DrawnSums(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Syst->SystRunning());
    Click("Command_AddAll");
    EXPECT_EQ(v.DrawnSums().back(), 3);
    // Skip stops a running "Draw all" and passes over a harmonic.
    Click("Command_Erase");
    Click("Command_All");
    Click("Command_Skip_H");
    Clock.Advance(2000);
    EXPECT_EQ(v.DrawnHarmonics().size(), 1u);
    EXPECT_EQ(Caption("Command_Draw"), "&Draw 5-th");
}

TEST_F(PendulumSpectr, GoReadsGoAfterOpeningEraseAndComingBackAndTheCaptionsKeepTheirAccessKeys) {
    Open();
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    Click("Command_Go");
    EXPECT_EQ(Caption("Command_Go"), "&Pause");
    Click("Command_Erase");
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    Click("Command_Exit");
    Open();
    EXPECT_EQ(Caption("Command_Go"), "&Go");
    // Alt+X leaves by the Exit button; the Explanation menu has Alt+N.
    EXPECT_EQ(Caption("Command_Exit"), "E&xit");
    EXPECT_EQ(Syst->Action("Mnu_Explanation")->text().toStdString(), "Explanatio&n");
    EXPECT_EQ(Caption("Command_All"), "Dra&w all");
}

TEST_F(PendulumSpectr, LeavingTheAmplitudeBoxChecksItAndOKShowsTheSampledCycleAsDots) {
    Open();
    Pendulum::Spectr& v = *View();
    QLineEdit* box = v.AmplitudeBox();
    const auto leave = [&](const char* text) {
        box->setFocus();
        box->setText(text);
        Syst->Button("Command_OK")->setFocus(Qt::TabFocusReason);
        Settle();
    };
    const auto boxes = Boxes.Shown.size();
    leave(" 179.995"); // within the limit of leaving the box
    EXPECT_EQ(Boxes.Shown.size(), boxes);
    EXPECT_EQ(box->text().toStdString(), " 179.995");
    EXPECT_FALSE(v.EditingAmplitude());
    leave("179.9995");
    ASSERT_EQ(Boxes.Shown.size(), boxes + 1);
    EXPECT_EQ(Boxes.Shown.back().Text, "Admissible values of the amplitude are from 0.001 to 179.999");
    EXPECT_TRUE(box->hasFocus());
    leave(" ."); // no number: the text from before the edit comes back
    EXPECT_EQ(box->text().toStdString(), " 179.995");
    EXPECT_FALSE(v.EditingAmplitude());
    // OK: every tenth sample of the cycle stands as a dot in its column, in the angle's colour.
    box->setText(" 90");
    ASSERT_TRUE(v.Compute());
    FinishGlide();
    const QColor dot = Toolkit::Bgr(P.S.Colors.AngleColor);
    const auto& cycle = v.Cycle();
    const int columns = v.ColumnsPerCycle();
    ASSERT_EQ(int(cycle.Angles.size()), 10 * columns + 1);
    for (int x : {1, columns / 3, columns / 2 + 1, columns - 1}) {
        EXPECT_EQ(v.UpperChart().ColorAt(x, Core::RoundToInt(cycle.Angles[10 * x] * v.Series().UpperScale)), dot);
        EXPECT_EQ(v.LowerChart().ColorAt(x, Core::RoundToInt(cycle.Velocities[10 * x] * v.Series().LowerScale)), dot);
    }
}

} // namespace
