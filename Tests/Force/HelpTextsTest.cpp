#include "Force/HLP_FRC.h"

#include <gtest/gtest.h>

namespace Force {
namespace {

using Lab::ViewKind;

struct Case {
    HelpState State;
    Core::BoxText Expected;
};

HelpState Transient(ViewKind view, double r, double initAngle = 0) {
    return {.View = view, .ExcitationFrequency = r, .InitAngle = initAngle};
}

TEST(ForceHelp, FrequencyBandsLeaveNoGap) {
    const std::pair<double, Core::BoxText (*)()> cases[] = {
        {0.1, ExplainLowDriveFrequency},
        {0.25, ExplainLowDriveFrequency},
        {0.2505, ExplainTransitionCharacter},
        {0.7, ExplainTransitionCharacter},
        {0.7005, ExplainBeats},
        {1.3, ExplainBeats},
        {1.3005, ExplainTransitionCharacter},
        {2.995, ExplainTransitionCharacter},
        {3, ExplainHighDriveFrequency},
        {5, ExplainHighDriveFrequency},
    };
    for (const auto& [r, expected] : cases) {
        const Lab::Explanation boxes = Explanation(Transient(ViewKind::Syst, r));
        ASSERT_EQ(boxes.size(), 1u) << "r " << r;
        EXPECT_EQ(boxes[0].Text, expected().Text) << "r " << r;
    }
}

TEST(ForceHelp, ExplanationFollowsStartModeDecompositionSectionsAndResonance) {
    HelpState steady{.StartSteady = true, .Decompose = true, .ShowPoincare = true, .ExcitationFrequency = 2};
    auto with = [](HelpState s, ViewKind view) {
        s.View = view;
        return s;
    };
    HelpState decomposed = Transient(ViewKind::Plots, 1, 0.5);
    decomposed.Decompose = true;
    HelpState sections = Transient(ViewKind::Phase, 1, 0.5);
    sections.ShowPoincare = true;
    const Case cases[] = {
        {with(steady, ViewKind::Syst), ExplainSteadyStatePhase()},
        {with(steady, ViewKind::Plots), ExplainSteadyStatePhase()},
        {with(steady, ViewKind::Phase), ExplainTransientForgetting()},
        {with(steady, ViewKind::Energy), ExplainSteadyStateEnergy(2)},
        {decomposed, ExplainTransientSuperposition()},
        {with(decomposed, ViewKind::Phase), ExplainTransientSuperposition()},
        {sections, ExplainPoincareSections()},
        {Transient(ViewKind::Plots, 1, 0.5), ExplainResonanceEnergyFlow()},
        {Transient(ViewKind::Plots, 1, -0.5), ExplainResonanceEnergyFlow()},
        {Transient(ViewKind::Plots, 1, 0), ExplainExactResonance()},
        {Transient(ViewKind::Plots, 0.5), ExplainTransitionCharacter()},
        {Transient(ViewKind::Phase, 0.5), ExplainSteadyPhaseTrajectory()},
        {Transient(ViewKind::Phase, 1, 0), ExplainExactResonance()},
        {Transient(ViewKind::Phase, 1, -0.5), ExplainResonanceEnergyFlow()},
        {Transient(ViewKind::Energy, 1, 0.5), ExplainResonanceEnergyFlow()},
        {Transient(ViewKind::Energy, 1, -0.5), ExplainExactResonance()},
        {Transient(ViewKind::Energy, 1.2, 0.5), ExplainTransientEnergy()},
    };
    for (const Case& c : cases) {
        const Lab::Explanation boxes = Explanation(c.State);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, c.Expected.Text)
            << "view " << int(c.State.View) << " r " << c.State.ExcitationFrequency << " angle " << c.State.InitAngle;
    }
}

TEST(ForceHelp, TutorPagesChooseTheirExplanation) {
    const std::tuple<int, int, Core::BoxText (*)()> cases[] = {
        {0, 1, ExplainPhysicalSystem},
        {1, 1, ExplainPhysicalSystem},
        {1, 2, ExplainQualityFactor},
        {1, 3, ExplainSinusoidalForcing},
        {2, 1, ExplainSinusoidalForcing},
        {2, 2, ExplainSteadyStatePhase},
        {2, 4, ExplainSteadyStatePhase},
        {2, 5, ExplainSinusoidalForcing},
        {3, 1, ExplainResonanceCurves},
        {4, 1, ExplainExactResonance},
        {4, 2, ExplainBeats},
        {4, 3, ExplainLowDriveFrequency},
        {4, 4, ExplainHighDriveFrequency},
        {5, 1, ExplainLcrAnalogy},
    };
    for (const auto& [section, page, expected] : cases) {
        const HelpState s{.View = ViewKind::Tutor, .TutorSection = section, .TutorSubPage = page};
        EXPECT_EQ(Explanation(s).at(0).Text, expected().Text) << "section " << section << " page " << page;
    }
}

TEST(ForceHelp, SteadyEnergyEndingDependsOnExactResonance) {
    const std::string atResonance = ExplainSteadyStateEnergy(1).Text;
    EXPECT_NE(atResonance, ExplainSteadyStateEnergy(0.999).Text);
    EXPECT_NE(atResonance, ExplainSteadyStateEnergy(1.001).Text);
    EXPECT_NE(ExplainSteadyStateEnergy(0.999).Text, ExplainSteadyStateEnergy(1.001).Text);
}

TEST(ForceHelp, InstructionsCarryTheInformationIcon) {
    const Lab::HelpTexts& help = HelpTexts();
    for (const Core::BoxText* box : {&help.GeneralInstructions, &help.ScreenConfig, &help.ViewControls,
                                     &help.TutorControls, &help.ChangingProperties, &help.ChoosingOptions, &help.Print})
        EXPECT_EQ(box->Icon, Core::BoxIcon::Information) << box->Text.substr(0, 40);
    EXPECT_NE(help.ViewControls.Text.find("Change -- call out"), std::string::npos);
    EXPECT_TRUE(help.TutorControls.Text.ends_with("\nQ--value for the next curve -- type a value into the box."));
    EXPECT_EQ(help.GeneralInstructions.Text.find("Manual"), std::string::npos);
}

} // namespace
} // namespace Force
