#include "Torsion/HLP_TRS.h"

#include <gtest/gtest.h>

namespace Torsion {
namespace {

using Lab::ViewKind;

struct Case {
    HelpState State;
    Core::BoxText (*Expected)();
};

TEST(TorsionHelp, ExplanationFollowsViewFrictionAndTutorSection) {
    const Case cases[] = {
        {{ViewKind::Syst, false, 0}, ExplainPhysicalSystem},   {{ViewKind::Syst, true, 0}, ExplainPhysicalSystem},
        {{ViewKind::Plots, false, 0}, ExplainHarmonicMotion},  {{ViewKind::Plots, true, 0}, ExplainGeometricDecay},
        {{ViewKind::Phase, false, 0}, ExplainPhaseDiagram},    {{ViewKind::Phase, true, 0}, ExplainPhaseSpiral},
        {{ViewKind::Energy, false, 0}, ExplainEnergyExchange}, {{ViewKind::Energy, true, 0}, ExplainEnergyAtExtremes},
        {{ViewKind::Tutor, true, 0}, ExplainPhysicalSystem},   {{ViewKind::Tutor, false, 1}, ExplainPhysicalSystem},
        {{ViewKind::Tutor, true, 2}, ExplainHarmonicMotion},   {{ViewKind::Tutor, false, 3}, ExplainQualityFactor},
        {{ViewKind::Tutor, false, 4}, ExplainQualityFactor},   {{ViewKind::Tutor, false, 5}, ExplainLcrAnalogy},
    };
    for (const Case& c : cases) {
        const Lab::Explanation boxes = Explanation(c.State);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, c.Expected().Text) << "view " << int(c.State.View) << " friction "
                                                    << c.State.FrictionOn << " section " << c.State.TutorSection;
        EXPECT_EQ(boxes[0].Title, "Context Explanation");
    }
}

TEST(TorsionHelp, ControlListsEndAsShown) {
    const Lab::HelpTexts& help = HelpTexts();
    EXPECT_TRUE(help.ViewControls.Text.ends_with("Animation -- speed up or slow down the animation."));
    EXPECT_TRUE(help.TutorControls.Text.ends_with("Animation -- speed up or slow down the animation.\n"));
    EXPECT_NE(help.ScreenConfig.Text.find("the \n         deflection angle"), std::string::npos);
}

TEST(TorsionHelp, ManualOfferNamesTheFileAndAsks) {
    const Core::BoxText offer = Lab::ManualOfferBox(HelpTexts().Manual);
    EXPECT_EQ(offer.Title, "Theoretical background");
    EXPECT_EQ(offer.Buttons, Core::BoxButtons::YesNo);
    EXPECT_EQ(offer.Text, "A detailed description of the simulated physical system and summary of the theory "
                          "can be found in the Manual 'Zudi Zudizorazudi of a Linear Torsion Pendulum' "
                          "attached to this program as a PDF file 'Dizevid_Arorad.pdf' "
                          "(Chapter 1 of the textbook 'Tessaly').\n\nDo you want to open the Manual now?");
}

TEST(TorsionHelp, AboutNamesAuthorAndPackage) {
    const Core::BoxText& about = HelpTexts().About;
    EXPECT_EQ(about.Title, "About the program 'Zudi Zudizorazudi'");
    EXPECT_EQ(about.Icon, Core::BoxIcon::Information);
    EXPECT_NE(about.Text.find("Vibrarium (version 5.0, 2015)"), std::string::npos);
    EXPECT_NE(about.Text.find("Tavin Marlund, Professor of Korvath"), std::string::npos);
}

} // namespace
} // namespace Torsion
