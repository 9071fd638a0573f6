#include "Pendulum/HLP_PDL.h"

#include <gtest/gtest.h>

namespace Pendulum {
namespace {

using Lab::ViewKind;

TEST(PendulumHelp, ExplanationFollowsViewAndFriction) {
    const std::pair<HelpState, Core::BoxText (*)()> cases[] = {
        {{ViewKind::Syst, true}, ExplainPhysicalPendulum},
        {{ViewKind::Tutor, false}, ExplainPhysicalPendulum},
        {{ViewKind::Plots, true}, ExplainSmallDampedOscillations},
        {{ViewKind::Plots, false}, ExplainOscillationsAndRevolutions},
        {{ViewKind::Phase, true}, ExplainPhaseDiagram},
        {{ViewKind::Energy, true}, ExplainEnergyAtExtremes},
        {{ViewKind::Energy, false}, ExplainEnergyExchange},
        {{ViewKind::Spectr, false}, ExplainSpectrum},
    };
    for (const auto& [state, expected] : cases) {
        const Lab::Explanation boxes = Explanation(state);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, expected().Text) << "view " << int(state.View) << " friction " << state.FrictionOn;
    }
    const Lab::Explanation portrait = PortraitExplanation();
    ASSERT_EQ(portrait.size(), 1u);
    EXPECT_EQ(portrait[0].Text, ExplainPhasePortrait().Text);
}

TEST(PendulumHelp, ControlsHelpPerKindOfView) {
    const Lab::HelpTexts& help = HelpTexts();
    EXPECT_TRUE(PortraitControls().Text.ends_with("       -- click on an entry in the list. "));
    EXPECT_TRUE(help.ScreenConfig.Text.ends_with("5. Phase portrait and the plot T(E) (period vs energy).\n"));
    EXPECT_NE(help.SpectrControls.Text.find("Skip -- go to the next harmonic"), std::string::npos);
    EXPECT_NE(help.ViewControls.Text.find("Input -- call out"), std::string::npos);
    EXPECT_EQ(help.Manual.File, "Pend_Manual.pdf");
}

} // namespace
} // namespace Pendulum
