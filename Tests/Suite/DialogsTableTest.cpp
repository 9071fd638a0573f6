// One table of typed texts over every number of every simulator's dialogs: each gives its message or its value.
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Tests/Lab/DialogsFixture.h"

#include "Common/Core/FreeRotorModel.h"
#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Dry/Options.h"
#include "Dry/Settings.h"
#include "Force/Options.h"
#include "Force/Settings.h"
#include "Gorvel/Options.h"
#include "Gorvel/Settings.h"
#include "Lintum/Options.h"
#include "Lintum/Settings.h"
#include "Pendulum/Options.h"
#include "Pendulum/Settings.h"
#include "Square/Options.h"
#include "Square/Settings.h"
#include "Tests/LocaleScope.h"
#include "Torsion/Options.h"
#include "Torsion/Settings.h"

#include <cmath>
#include <concepts>
#include <type_traits>
#include <vector>

namespace {

std::vector<const Lab::NumberField*> AllFields() {
    std::vector<const Lab::NumberField*> fields;
    for (const Lab::SettingsPage* page :
         {&Torsion::SettingsPage(), &Dry::SettingsPage(), &Force::SettingsPage(), &Square::SettingsPage(),
          &Gorvel::SettingsPage(), &Lintum::SettingsPage(), &Pendulum::SettingsPage()}) {
        for (const auto& row : page->Properties) fields.push_back(&row.Field);
        fields.push_back(&page->Quality.Field);
        for (const auto& row : page->Initial) fields.push_back(&row.Field);
    }
    for (const Lab::OptionsPage* page :
         {&Torsion::OptionsPage(), &Dry::OptionsPage(), &Force::OptionsPage(), &Square::OptionsPage(),
          &Gorvel::OptionsPage(), &Lintum::OptionsPage(), &Pendulum::OptionsPage()}) {
        fields.push_back(&page->MaxAngle.Field);
        fields.push_back(&page->MaxVelocity.Field);
    }
    return fields;
}

std::string Typed(double x) {
    return Core::Format(x, "0.0#####"); // in the locale's decimal sign
}

// The farthest a number may end beyond a limit: clamped, kept up to a bound, or the limit itself.
double Reach(const Lab::Limit& limit) {
    if (limit.KeepUpTo) return *limit.KeepUpTo;
    return limit.ClampTo.value_or(limit.Value);
}

// A line break in a box is a line feed: a backslash written out by mistake would show on the screen.
TEST(DialogsTable, NoBoxOfAFieldShowsABackslash) {
    for (const Lab::NumberField* field : AllFields()) {
        for (const Core::BoxText* box :
             {&field->Low.Warning, &field->High.Warning, &field->DecimalPresent, &field->ZeroWarning})
            EXPECT_EQ(box->Text.find('\\'), std::string::npos) << field->Box << ": " << box->Text;
    }
}

TEST(DialogsTable, EveryTypedTextGivesItsMessageOrItsValue) {
    for (const char* locale : {"C", LocaleScope::German}) {
        const LocaleScope desktop(locale);
        const char sign = Core::DecimalSign();
        const std::string previous = Core::WithBlank(Core::Format(1, "0.0"));
        const std::string other = sign == '.' ? "1,5" : "1.5";
        for (const Lab::NumberField* field : AllFields()) {
            SCOPED_TRACE(std::string(field->Box) + " with the decimal sign " + sign);
            // No number: the previous text returns, silently.
            for (const std::string& typed : {std::string(), std::string("-"), std::string(1, sign), other}) {
                const auto left = Lab::Leave(*field, typed, previous);
                EXPECT_EQ(left.Text, previous) << typed;
                EXPECT_FALSE(left.Warning) << typed;
            }
            std::vector<std::string> texts = {"0", "100000000000000000000"};
            if (field->Signed) texts.push_back("-100000000000000000000");
            for (const Lab::Limit* limit : {&field->Low, &field->High}) {
                if (!std::isfinite(limit->Value)) continue;
                texts.push_back(Typed(limit->Value));
                texts.push_back(Typed(limit->Value + (limit == &field->High ? 1 : -1) * (1 + std::fabs(limit->Value))));
            }
            for (const std::string& typed : texts) {
                if (typed.front() == '-' && !field->Signed) continue;
                const double x = *Core::ReadNumber(typed);
                const auto left = Lab::Leave(*field, typed, previous);
                const std::optional<double> shown = Core::ReadNumber(left.Text);
                ASSERT_TRUE(shown && std::isfinite(*shown)) << typed << " gave " << left.Text;
                EXPECT_EQ(left.Text.front(), ' ') << typed;
                if (left.BarValue) {
                    EXPECT_GE(*left.BarValue, field->BarMin) << typed;
                    EXPECT_LE(*left.BarValue, field->BarMax) << typed;
                }
                const bool aboveHigh = field->High.Open ? x >= field->High.Value : x > field->High.Value;
                const bool belowLow = field->Low.Open ? x <= field->Low.Value : x < field->Low.Value;
                if (field->WrapTurn) {
                    EXPECT_LE(std::fabs(*shown), 180) << typed;
                } else if (!aboveHigh && !belowLow) {
                    EXPECT_EQ(left.Text, Core::WithBlank(Core::Format(x, field->TypedPattern))) << typed;
                    EXPECT_FALSE(left.Warning) << typed;
                } else {
                    const Lab::Limit& passed = aboveHigh ? field->High : field->Low;
                    EXPECT_EQ(bool(left.Warning), !passed.Warning.Text.empty()) << typed;
                    if (left.Text != previous) {
                        EXPECT_LE(std::fabs(*shown), std::fabs(Reach(passed)) + 1e-9) << typed;
                    }
                }
            }
        }
    }
}

// Every box of a simulator's Settings dialog typed beyond its limits, then Cancel: the texts and the friction flag
// are as they were, and no change of the model is reported.
// `holder` is what holds the texts, the session; `args` are what the dialog takes before its parent.
template <class Dialog, class Holder, class... Args>
void CancelLeavesAsItWas(Holder& holder, const std::vector<std::string Holder::*>& texts, Args&... args) {
    const Holder before = holder;
    Toolkit::BoxSeam boxes;
    Dialog dialog(args..., nullptr);
    DialogsTest::Show(dialog);
    for (QLineEdit* box : dialog.template findChildren<QLineEdit*>()) {
        if (!box->isEnabled()) continue;
        DialogsTest::Type(dialog, box->objectName().toUtf8().constData(), "100000000000000000000");
    }
    DialogsTest::Leave(dialog);
    DialogsTest::Click(dialog, "Command_Cancel");
    for (auto text : texts) EXPECT_EQ(holder.*text, before.*text);
    EXPECT_EQ(holder.FrictionOn, before.FrictionOn);
    EXPECT_EQ(DialogsTest::Reported(dialog), std::nullopt);
    EXPECT_FALSE(boxes.Shown.empty());
}

template <class Session, class Model, class Dialog, class Control = void>
void CancelLeavesTheSession(std::vector<std::string Session::*> texts) {
    DialogsTest::SimulatorAtDefaults<Session, Model> at;
    if constexpr (std::derived_from<Model, Core::FreeRotorModel>) {
        Lab::FreeRotorControl<Model> control(at.S, at.M); // what a free rotor's dialog applies the settings through
        CancelLeavesAsItWas<Dialog>(at.S, texts, control);
    } else if constexpr (!std::is_void_v<Control>) {
        Control control(at.S, at.M); // what a driven dialog applies the settings through
        CancelLeavesAsItWas<Dialog>(at.S, texts, control);
    } else if constexpr (Lab::SwitchedWeights<Model> || std::same_as<Model, Lintum::Model>) {
        Lab::ParametricControl<Model> control(at.S, at.M); // what a parametric dialog applies the settings through
        CancelLeavesAsItWas<Dialog>(at.S, texts, control);
    } else {
        static_assert(sizeof(Model) == 0, "a simulator whose Settings this table does not know how to make");
    }
}

TEST(DialogsTable, CancelLeavesEveryModelAsItWas) {
    CancelLeavesTheSession<Torsion::Session, Torsion::Model, Torsion::Settings>(
        {&Torsion::Session::QualityText, &Torsion::Session::InitAngleText, &Torsion::Session::InitVelocityText});
    CancelLeavesTheSession<Dry::Session, Dry::Model, Dry::Settings>(
        {&Dry::Session::DeadZoneText, &Dry::Session::QualityText, &Dry::Session::InitAngleText,
         &Dry::Session::InitVelocityText});
    CancelLeavesTheSession<Force::Session, Force::Model, Force::Settings, Force::Control>(
        {&Force::Session::ExcitationFrequencyText, &Force::Session::RodAmplitudeText, &Force::Session::QualityText,
         &Force::Session::InitAngleText, &Force::Session::InitVelocityText});
    CancelLeavesTheSession<Square::Session, Square::Model, Square::Settings, Square::Control>(
        {&Square::Session::ExcitationPeriodText, &Square::Session::RodAmplitudeText, &Square::Session::QualityText,
         &Square::Session::InitAngleText, &Square::Session::InitVelocityText});
    CancelLeavesTheSession<Gorvel::Session, Gorvel::Model, Gorvel::Settings>(
        {&Gorvel::Session::ExcitationPeriodText, &Gorvel::Session::DepthText, &Gorvel::Session::QualityText,
         &Gorvel::Session::InitAngleText, &Gorvel::Session::InitVelocityText});
    CancelLeavesTheSession<Lintum::Session, Lintum::Model, Lintum::Settings>(
        {&Lintum::Session::ExcitationPeriodText, &Lintum::Session::DepthText, &Lintum::Session::QualityText,
         &Lintum::Session::InitAngleText, &Lintum::Session::InitVelocityText});
    {
        DialogsTest::SimulatorAtDefaults<Pendulum::Session, Pendulum::Model> at;
        Pendulum::Controller control(at.S, at.M);
        CancelLeavesAsItWas<Pendulum::Settings>(
            at.S,
            {&Pendulum::Session::QualityText, &Pendulum::Session::InitAngleText, &Pendulum::Session::InitVelocityText},
            control);
    }
}

} // namespace
