// The Settings and Options dialogs as the windows of a program open them: from the start window and from the
// physical-system view, by every command that opens them, and what each window does when the dialog closes.
#include "Tests/Lab/DialogsFixture.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Core/ManualRun.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Dialogs/OptionsDialog.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

template <class Program>
struct WiringHarness : LabTest::ViewHarness<Program> {
    using Base = LabTest::ViewHarness<Program>;
    using Base::P;

    // Runs `open`, which is to show the dialog `name` modally, and `inside` once the dialog is in front; `inside` ends
    // by closing the dialog. Afterwards the window under the dialog has come back and its glide is let run.
    template <class Open, class Inside>
    void InDialog(Lab::WindowId name, Open open, Inside inside) {
        QWidget* dialog = P.Windows.Get(name);
        ASSERT_NE(dialog, nullptr);
        auto ran = std::make_shared<bool>(false);
        QTimer::singleShot(0, dialog, [dialog, ran, inside] {
            EXPECT_TRUE(TestWait::Until([dialog] { return QApplication::activeWindow() == dialog; })) << "in front";
            EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
            inside(*dialog);
            *ran = true;
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->hide();
            }
        });
        open();
        if (!*ran) {
            ADD_FAILURE() << name << " was not shown";
            QApplication::processEvents();
        }
        Base::Settle();
        if (this->Syst != nullptr && this->Syst->isVisible()) this->FinishGlide();
    }

    void SystMenu(const char* item) { DialogsTest::Menu(*this->Syst, item); }
};

// --- In depth, on the torsion pendulum ---

using TorsionWiring = WiringHarness<Torsion::Program>;

TEST_F(TorsionWiring, EveryCommandOfTheViewOpensItsDialogAgainAndAgain) {
    OpenSyst();
    struct Case {
        Lab::WindowId Dialog;
        std::function<void()> Open;
    };
    const Case cases[] = {
        {Lab::Win::Settings, [&] { Click("Command_Change"); }},
        {Lab::Win::Settings, [&] { SystMenu("Mnu_Settings"); }},
        {Lab::Win::Settings, [&] { QTest::mouseClick(Syst->Find("Label_Quality"), Qt::LeftButton); }},
        {Lab::Win::Settings, [&] { QTest::mouseClick(Syst->Find("Label_velocity"), Qt::LeftButton); }},
        {Lab::Win::Options, [&] { SystMenu("Mnu_Options"); }},
        {Lab::Win::Settings, [&] { Click("Command_Change"); }},
    };
    for (const Case& c : cases) {
        InDialog(c.Dialog, c.Open, [](QWidget& dialog) { DialogsTest::Click(dialog, "Command_Cancel"); });
        EXPECT_TRUE(Syst->isVisible()) << c.Dialog;
        EXPECT_EQ(QApplication::activeWindow(), Syst) << c.Dialog;
        EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Sy) << c.Dialog;
    }
}

TEST_F(TorsionWiring, SettingsOkRestartsTheViewAtTheNewAngleAndCancelGlidesBackToTheInitialOne) {
    OpenSyst();
    InDialog(
        Lab::Win::Settings, [&] { Click("Command_Change"); },
        [](QWidget& dialog) {
            DialogsTest::Type(dialog, "Init_Angle", "90");
            DialogsTest::Click(dialog, "Command_OK");
        });
    EXPECT_EQ(Caption("Command_Go"), "Start");
    EXPECT_EQ(Text("Label_angle"), P.S.InitAngleText.substr(0, 9));
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, 90 * Core::RadPerDeg);
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_EQ(Text("Label_Time"), "0");

    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().PeriodCount == 1 && P.M.Motion().FrameCount == 10; }));
    const double paused = P.M.Motion().Angle;
    InDialog(
        Lab::Win::Settings, [&] { SystMenu("Mnu_Settings"); },
        [](QWidget& dialog) {
            DialogsTest::Type(dialog, "Init_Angle", "45");
            DialogsTest::Click(dialog, "Command_Cancel");
        });
    // InDialog lets the glide end; it began at the paused angle.
    EXPECT_FLOAT_EQ(P.M.Motion().GlideStartAngle, float(paused));
    EXPECT_GT(std::fabs(paused - P.M.InitAngle()), 0.1);
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, 90 * Core::RadPerDeg);
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
    EXPECT_FALSE(Syst->AnimationTimer().Enabled());
}

TEST_F(TorsionWiring, OptionsActAtTheViewsActivation) {
    OpenSyst();
    const Core::Color before = P.S.Colors.DialBackColor;
    InDialog(
        Lab::Win::Options, [&] { SystMenu("Mnu_Options"); },
        [](QWidget& dialog) {
            DialogsTest::Find<QCheckBox>(dialog, "Check_Dark")->click();
            DialogsTest::Find<QRadioButton>(dialog, "Option_Two")->click();
            DialogsTest::Click(dialog, "Command_OK");
        });
    EXPECT_FALSE(P.S.Options.DarkBackground);
    EXPECT_FALSE(P.S.Options.OneSidedNeedle);
    EXPECT_NE(P.S.Colors.DialBackColor, before);
    EXPECT_EQ(Syst->Picture().Picture().PixelAt(2, 2), Toolkit::Bgr(P.S.Colors.DialBackColor));
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Sy);
}

TEST_F(TorsionWiring, TheStartWindowRestartsItsAnimationAfterEitherDialog) {
    ShowTitle();
    const float start = Title->Motion().State().Angle;
    for (const char* item : {"Mnu_Settings", "Menu_Options"}) {
        Clock.Advance(300);
        ASSERT_NE(Title->Motion().State().Angle, start);
        InDialog(
            item[1] == 'n' ? Lab::Win::Settings : Lab::Win::Options, [&] { DialogsTest::Menu(*Title, item); },
            [](QWidget& dialog) {
                if (dialog.objectName() == "Settings") DialogsTest::Type(dialog, "Init_Angle", "-30");
                DialogsTest::Click(dialog, "Command_OK");
            });
        EXPECT_EQ(QApplication::activeWindow(), Title) << item;
        EXPECT_TRUE(Title->Animating()) << item;
        EXPECT_FLOAT_EQ(Title->Motion().State().Angle, start) << item;
        EXPECT_EQ(P.Windows.LastFormCode(), Core::FormCode::Tl) << item;
    }
    OpenSyst();
    EXPECT_DOUBLE_EQ(P.M.Motion().Angle, -30 * Core::RadPerDeg);
    EXPECT_EQ(P.M.Motion().PeriodCount, 0);
}

// --- The driven oscillator: its own immediate choices ---

using ForceWiring = WiringHarness<Force::Program>;

TEST_F(ForceWiring, TheNeedleAndTheSteadyStartShowWhenTheViewComesBack) {
    OpenSyst();
    const bool oneSided = P.S.Options.OneSidedNeedle;
    InDialog(
        Lab::Win::Options, [&] { SystMenu("Mnu_Options"); },
        [](QWidget& dialog) {
            DialogsTest::Find<QCheckBox>(dialog, "Check_One")->click();
            DialogsTest::Click(dialog, "Command_Cancel"); // the needle stays as chosen
        });
    EXPECT_NE(P.S.Options.OneSidedNeedle, oneSided);

    Click("Command_Go");
    ASSERT_TRUE(RunUntil([&] { return P.M.Motion().PeriodCount == 1 && P.M.Motion().FrameCount > 3; }));
    InDialog(
        Lab::Win::Options, [&] { SystMenu("Mnu_Options"); },
        [](QWidget& dialog) {
            DialogsTest::Find<QRadioButton>(dialog, "Option_Steady")->click();
            DialogsTest::Click(dialog, "Command_OK");
        });
    ASSERT_TRUE(P.M.Values().StartSteady);
    EXPECT_EQ(Caption("Command_Go"), "Go");
    EXPECT_NEAR(P.M.Motion().Angle, P.M.SteadyAngleAt(0), 1e-12);
    EXPECT_NEAR(P.M.Motion().AngVelocity, P.M.SteadyVelocityAt(0), 1e-12);
    EXPECT_FALSE(Syst->Find("Label_Time")->isVisible());
}

// --- Each simulator: Settings OK, Options, Settings Cancel from its view ---

template <class Program>
struct Row;
template <>
struct Row<Torsion::Program> {
    static constexpr bool Resumes = false;
    static constexpr const char* OptionsCommand = "Mnu_Options";
};
template <>
struct Row<Dry::Program> {
    static constexpr bool Resumes = false;
    static constexpr const char* OptionsCommand = "Mnu_Options";
};
template <>
struct Row<Force::Program> {
    static constexpr bool Resumes = true;
    static constexpr const char* OptionsCommand = "Mnu_Options";
};
template <>
struct Row<Square::Program> {
    static constexpr bool Resumes = true;
    static constexpr const char* OptionsCommand = "Mnu_Options";
};
template <>
struct Row<Gorvel::Program> {
    static constexpr bool Resumes = true;
    static constexpr const char* OptionsCommand = "Mnu_Options";
};
template <>
struct Row<Lintum::Program> {
    static constexpr bool Resumes = true;
    static constexpr const char* OptionsCommand = "Command_Options";
};
template <>
struct Row<Pendulum::Program> {
    static constexpr bool Resumes = true;
    static constexpr const char* OptionsCommand = "Mnu_Options";
};

template <class Program>
using EachSimulator = WiringHarness<Program>;

template <class Model>
double InitAngleOf(const Model& m) {
    if constexpr (requires { m.InitAngle(); })
        return m.InitAngle();
    else if constexpr (requires { m.Values().InitAngle; })
        return m.Values().InitAngle;
    else
        return m.InitAngle;
}
using Programs = ::testing::Types<Torsion::Program, Dry::Program, Force::Program, Square::Program, Gorvel::Program,
                                  Lintum::Program, Pendulum::Program>;
TYPED_TEST_SUITE(EachSimulator, Programs);

TYPED_TEST(EachSimulator, SettingsRestartsOptionsAppliesCancelComesBack) {
    using R = Row<TypeParam>;
    auto& t = *this;
    const Core::MotionState& m = Core::MotionOf(t.P.M);
    const Lab::SharedState& shared = t.P.Windows.Shared();
    t.OpenSyst();
    t.InDialog(
        Lab::Win::Settings, [&] { t.Click("Command_Change"); },
        [](QWidget& dialog) {
            DialogsTest::Type(dialog, "Init_Angle", "25");
            DialogsTest::Click(dialog, "Command_OK");
        });
    EXPECT_EQ(t.Caption("Command_Go"), "Start");
    EXPECT_NEAR(m.Angle, 25 * Core::RadPerDeg, 1e-12);
    EXPECT_EQ(m.PeriodCount, 0);

    t.Click("Command_Go");
    ASSERT_TRUE(t.RunUntil([&] { return m.PeriodCount == 1 && m.FrameCount > 3; }));
    const Core::Color before = shared.Colors.DialBackColor;
    auto openOptions = [&] {
        if (R::OptionsCommand[0] == 'C')
            t.Click(R::OptionsCommand);
        else
            t.SystMenu(R::OptionsCommand);
    };
    t.InDialog(Lab::Win::Options, openOptions, [](QWidget& dialog) {
        dynamic_cast<Lab::OptionsDialog&>(dialog).DarkBox()->click();
        DialogsTest::Click(dialog, "Command_Cancel"); // the background stays chosen
    });
    EXPECT_NE(shared.Colors.DialBackColor, before);
    EXPECT_EQ(t.Syst->Picture().Picture().PixelAt(2, 2), Toolkit::Bgr(shared.Colors.DialBackColor));
    EXPECT_EQ(t.Caption("Command_Go"), "Go");
    EXPECT_EQ(m.PeriodCount, R::Resumes ? 1 : 0);

    t.Click("Command_Go");
    ASSERT_TRUE(t.RunUntil([&] { return m.PeriodCount == 2 && m.FrameCount > 3; }));
    t.InDialog(
        Lab::Win::Settings, [&] { t.SystMenu("Mnu_Settings"); },
        [](QWidget& dialog) {
            DialogsTest::Type(dialog, "Init_Angle", "50");
            DialogsTest::Click(dialog, "Command_Cancel");
        });
    EXPECT_EQ(t.Caption("Command_Go"), "Go");
    EXPECT_EQ(m.PeriodCount, R::Resumes ? 2 : 0);
    EXPECT_NEAR(m.Angle, R::Resumes ? m.SavedAngle : 25 * Core::RadPerDeg, 1e-12);
    EXPECT_NEAR(InitAngleOf(t.P.M), 25 * Core::RadPerDeg, 1e-12);
    EXPECT_EQ(t.P.Windows.LastFormCode(), Core::FormCode::Sy);
}

} // namespace
