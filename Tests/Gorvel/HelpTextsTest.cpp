#include "Gorvel/HLP_GRV.h"

#include <gtest/gtest.h>

namespace Gorvel {
namespace {

using Lab::ViewKind;

TEST(GorvelHelp, ExplanationFollowsViewAndPoincareFlag) {
    const std::pair<HelpState, Core::BoxText (*)()> cases[] = {
        {{ViewKind::Syst, true}, ExplainMovableWeights},     {{ViewKind::Plots, false}, ExplainModulationInPlots},
        {{ViewKind::Phase, false}, ExplainModulationPhase},  {{ViewKind::Phase, true}, ExplainPoincareSections},
        {{ViewKind::Energy, true}, ExplainModulationEnergy}, {{ViewKind::Spectr, false}, ExplainSpectrum},
    };
    for (const auto& [state, expected] : cases) {
        const Lab::Explanation boxes = Explanation(state);
        ASSERT_EQ(boxes.size(), 1u) << "view " << int(state.View);
        EXPECT_EQ(boxes[0].Text, expected().Text) << "view " << int(state.View) << " sections " << state.ShowPoincare;
        EXPECT_EQ(boxes[0].Buttons, Core::BoxButtons::OkCancel);
    }
    EXPECT_TRUE(Explanation({ViewKind::Tutor, false}).empty());
}

TEST(GorvelHelp, OwnManualAboutAndBreakWarning) {
    const Lab::HelpTexts& help = HelpTexts();
    EXPECT_EQ(help.Manual.File, "Gorvel_Manual.pdf");
    EXPECT_NE(help.About.Text.find("square-wave"), std::string::npos);
    EXPECT_EQ(WarnBroken().Title, "WARNING !");
    EXPECT_NE(WarnBroken().Text.find("parametric swinging"), std::string::npos);
    EXPECT_EQ(ExplainPoincareSections().Text.find("Poincar\xD0\xB9"), std::string::npos);
}

} // namespace
} // namespace Gorvel
