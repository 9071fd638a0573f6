#include "Dry/HLP_DRY.h"

#include <gtest/gtest.h>

#include <vector>

namespace Dry {
namespace {

using Lab::ViewKind;
using Maker = Core::BoxText (*)();

struct Case {
    HelpState State;
    std::vector<Maker> Expected;
};

TEST(DryHelp, ExplanationFollowsViewViscousSwitchAndTutorItem) {
    const std::vector<Case> cases = {
        {{ViewKind::Syst, false, 0}, {ExplainDryFrictionModel, ExplainDryDamping}},
        {{ViewKind::Syst, true, 0}, {ExplainDryFrictionModel, ExplainDryAndViscousDamping}},
        {{ViewKind::Plots, false, 0}, {ExplainDryDamping}},
        {{ViewKind::Plots, true, 0}, {ExplainDryAndViscousDamping}},
        {{ViewKind::Phase, false, 0}, {ExplainPhaseDryFriction}},
        {{ViewKind::Phase, true, 0}, {ExplainPhaseDryAndViscous}},
        {{ViewKind::Energy, false, 0}, {ExplainEnergyDryFriction}},
        {{ViewKind::Energy, true, 0}, {ExplainEnergyDryAndViscous}},
        {{ViewKind::Tutor, false, 0}, {ExplainDryFrictionModel}},
        {{ViewKind::Tutor, true, 1}, {ExplainDryFrictionModel}},
        {{ViewKind::Tutor, false, 2}, {ExplainDryFrictionModel}},
        {{ViewKind::Tutor, true, 3}, {ExplainDryDamping}},
        {{ViewKind::Tutor, false, 4}, {ExplainDryAndViscousDamping}},
        {{ViewKind::Tutor, false, 5}, {ExplainDryFrictionModel}},
    };
    for (const Case& c : cases) {
        const Lab::Explanation boxes = Explanation(c.State);
        ASSERT_EQ(boxes.size(), c.Expected.size()) << "view " << int(c.State.View);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i].Text, c.Expected[i]().Text)
                << "view " << int(c.State.View) << " viscous " << c.State.FrictionOn << " section "
                << c.State.TutorSection << " box " << i;
    }
}

TEST(DryHelp, OwnManualAndAbout) {
    const Lab::HelpTexts& help = HelpTexts();
    EXPECT_EQ(help.Manual.File, "Rir_Ovezid.pdf");
    EXPECT_NE(Lab::ManualOfferBox(help.Manual).Text.find("'Torsion Spring Oscillator with Dry Friction'"),
              std::string::npos);
    EXPECT_EQ(help.About.Title, "About the 'Zudi Zudizorazudi'");
    EXPECT_NE(help.About.Text.find("dry and viscous friction"), std::string::npos);
    EXPECT_NE(help.Print.Text.find("(e.g., ORIGIN, PSYPLOT, etc.)"), std::string::npos);
}

} // namespace
} // namespace Dry
