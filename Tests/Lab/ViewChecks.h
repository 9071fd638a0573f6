// Checks that several simulators' views pass alike, each program giving its own figures: run from a test of a
// `ViewHarness` (or of anything that opens views the same way).
#pragma once

#include "Common/Core/Rounding.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Lab/Windows/WindowSet.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace LabTest {

// The skip box of the plot, phase and energy views takes three digits, a digit at the start replacing the count;
// the plots word their refusal of a letter without the blank the other views put before "!".
template <class Harness>
void ExpectPlotViewsSkipBoxesTakeThreeDigits(Harness& h) {
    struct Case {
        const char* Button;
        Lab::WindowId View;
        const char* Warning;
    };
    for (const Case& c : {Case{"Command_Plots", Lab::Win::Plots, "You ought to input a digit!"},
                          Case{"Command_Phase", Lab::Win::Phase, "You ought to input a digit !"},
                          Case{"Command_Energy", Lab::Win::Energy, "You ought to input a digit !"}}) {
        h.OpenView(c.Button, c.View);
        EXPECT_EQ(h.TypeSkipAtStart("5123"), "512") << c.View;
        h.TypeSkipAtStart("x");
        ASSERT_FALSE(h.Boxes.Shown.empty()) << c.View;
        EXPECT_EQ(h.Boxes.Shown.back().Text, c.Warning) << c.View;
        h.Click(c.View == Lab::Win::Energy ? "Command_Exit" : "Command_Exit_Ph");
        h.Settle();
    }
}

// The highlight arc on each weight of the named views, as a share of the weight's radius.
inline void ExpectWeightsArcShares(Lab::WindowSet& windows,
                                   std::initializer_list<std::pair<Lab::WindowId, double>> shares) {
    for (const auto& [name, share] : shares) {
        auto* view = dynamic_cast<Lab::SystView*>(windows.Get(name));
        ASSERT_NE(view, nullptr) << name;
        const Lab::DeviceRadii& r = view->Picture().Radii();
        EXPECT_EQ(r.Arc, Core::RoundToInt(share * r.Ring)) << name << ", weight radius " << r.Ring;
    }
}

// Which of the figures 0, -90, 90 and 180 around the dial each named view shows: "1001" shows 0 and 180.
struct DialFigures {
    Lab::WindowId View;
    const char* Shown;
};
inline void ExpectDialFigures(Lab::WindowSet& windows, std::initializer_list<DialFigures> cases) {
    const char* names[] = {"Label_0", "Label_270", "Label_90", "Label_180"};
    for (const DialFigures& c : cases) {
        auto* view = dynamic_cast<Lab::SystView*>(windows.Get(c.View));
        ASSERT_NE(view, nullptr) << c.View;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!view->Find(names[i])->isHidden(), c.Shown[i] == '1') << c.View << " " << names[i];
    }
}

} // namespace LabTest
