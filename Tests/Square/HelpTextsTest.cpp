#include "Square/HLP.h"

#include <gtest/gtest.h>

namespace Square {
namespace {

using Lab::ViewKind;
using Maker = Core::BoxText (*)();

struct Case {
    HelpState State;
    Maker Expected; // nullptr: no box
};

TEST(SquareHelp, ExplanationFollowsViewStartModeDecompositionAndSections) {
    const Case cases[] = {
        {{.View = ViewKind::Syst, .StartSteady = true}, ExplainEquilibriumShift},
        {{.View = ViewKind::Syst}, ExplainSquareWaveTreatment},
        {{.View = ViewKind::Plots, .StartSteady = true, .Decompose = true}, ExplainNonSinusoidalResponse},
        {{.View = ViewKind::Plots, .Decompose = true}, ExplainTransientSuperposition},
        {{.View = ViewKind::Plots}, ExplainSquareWaveTreatment},
        {{.View = ViewKind::Phase, .StartSteady = true, .ShowPoincare = true}, ExplainSteadyPhaseTrajectory},
        {{.View = ViewKind::Phase, .Decompose = true, .ShowPoincare = true}, ExplainTransientSuperposition},
        {{.View = ViewKind::Phase, .ShowPoincare = true}, ExplainPoincareSections},
        {{.View = ViewKind::Phase}, ExplainAmplitudeGrowth},
        {{.View = ViewKind::Energy, .StartSteady = true}, ExplainSourceEnergyExchange},
        {{.View = ViewKind::Spectr}, ExplainSpectrum},
        {{.View = ViewKind::Tutor, .TutorSection = 0}, ExplainPhysicalSystem},
        {{.View = ViewKind::Tutor, .TutorSection = 1, .TutorSubPage = 1}, ExplainPhysicalSystem},
        {{.View = ViewKind::Tutor, .TutorSection = 1, .TutorSubPage = 2}, ExplainQualityFactor},
        {{.View = ViewKind::Tutor, .TutorSection = 1, .TutorSubPage = 3}, ExplainEquilibriumShift},
        {{.View = ViewKind::Tutor, .TutorSection = 1, .TutorSubPage = 4}, nullptr},
        {{.View = ViewKind::Tutor, .TutorSection = 2, .TutorSubPage = 1}, ExplainSquareWaveTorque},
        {{.View = ViewKind::Tutor, .TutorSection = 2, .TutorSubPage = 3}, ExplainNonSinusoidalResponse},
        {{.View = ViewKind::Tutor, .TutorSection = 2, .TutorSubPage = 5}, ExplainSquareWaveTorque},
        {{.View = ViewKind::Tutor, .TutorSection = 2, .TutorSubPage = 6}, nullptr},
        {{.View = ViewKind::Tutor, .TutorSection = 3}, ExplainResonanceCurves},
        {{.View = ViewKind::Tutor, .TutorSection = 4, .TutorSubPage = 2}, ExplainSquareWaveTreatment},
        {{.View = ViewKind::Tutor, .TutorSection = 5}, ExplainLcrAnalogy},
    };
    for (const Case& c : cases) {
        const Lab::Explanation boxes = Explanation(c.State);
        if (!c.Expected) {
            EXPECT_TRUE(boxes.empty()) << "section " << c.State.TutorSection << " page " << c.State.TutorSubPage;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << "view " << int(c.State.View);
        EXPECT_EQ(boxes[0].Text, c.Expected().Text)
            << "view " << int(c.State.View) << " section " << c.State.TutorSection << " page " << c.State.TutorSubPage;
    }
}

TEST(SquareHelp, OnlyTheFirstSpectrumWarningThatAppliesIsShown) {
    EXPECT_FALSE(SpectrumWarning({}).has_value());
    EXPECT_EQ(SpectrumWarning({true, true, true})->Text, WarnNoDrivingForce().Text);
    EXPECT_EQ(SpectrumWarning({false, true, true})->Text, WarnNoSteadyStateSpectrum().Text);
    const Core::BoxText tooLarge = *SpectrumWarning({false, false, true});
    EXPECT_EQ(tooLarge.Text, WarnSteadyAmplitudeTooLarge().Text);
    EXPECT_EQ(tooLarge.Title, "Instructions");
    EXPECT_EQ(tooLarge.Icon, Core::BoxIcon::Information);
    EXPECT_EQ(WarnNoDrivingForce().Title, "Context Explanation");
}

TEST(SquareHelp, OptionsSpellPoincareProperly) {
    EXPECT_NE(HelpTexts().ChoosingOptions.Text.find("Poincaré Sections"), std::string::npos);
    EXPECT_NE(ShowOptionsPanelHelp().Text.find("Poincaré sections"), std::string::npos);
    EXPECT_EQ(HelpTexts().Manual.File, "Square_Manual.pdf");
}

} // namespace
} // namespace Square
