// Checks of the print window that hold alike for both simulators of the driven pair, each run from its own test
// with its model and its way of starting a print run.
#pragma once

#include "Tests/Lab/PrintHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace LabTest {

// The printed phase plot carries every section the views have stored, and those its own skip adds; the printed
// periods add none. `start(begin)` starts the phase plot over two periods from period `begin`, `pointsPerPeriod`
// points a period.
template <class Model, class Start>
void ExpectPrintedSections(Model& m, Start start, int pointsPerPeriod) {
    m.Options.ShowHistory = true;
    ASSERT_TRUE(m.SkipPeriods(4));
    m.Poincare.Put(0, 0.1); // the view's entry 4, unlike any the print run computes
    m.Poincare.Put(1, -0.05);
    auto history = [&](int begin) {
        auto run = start(begin);
        std::vector<Lab::CurvePoint> p(run->Curves().size());
        for (int i = 0; i < 3 * pointsPerPeriod; ++i) run->Sample(p), run->AdvancePoint();
        CircleCanvas canvas;
        run->DrawAfter(canvas, false);
        return canvas.Circles;
    };
    const auto fromStart = history(0), fromTwo = history(2), fromSix = history(6);
    ASSERT_EQ(fromStart.size(), 5U);
    ASSERT_EQ(fromTwo.size(), 5U);
    EXPECT_EQ(fromTwo[4].X, fromStart[4].X);
    EXPECT_EQ(fromTwo[4].Y, fromStart[4].Y);
    ASSERT_EQ(fromSix.size(), 7U);
    EXPECT_NE(fromSix[4].X, fromStart[4].X) << "the skip writes its own section over the stored one";

    m.Options.ShowHistory = false;
    EXPECT_TRUE(history(2).empty());
}

} // namespace LabTest
