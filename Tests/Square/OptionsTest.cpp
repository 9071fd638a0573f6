// What the Options dialog's steady start relies on in the model.
#include "Square/SQUARE1.h"

#include <gtest/gtest.h>

namespace {

TEST(SquareOptions, ASkipInSteadyModeCountsPeriodsButRecordsNoSections) {
    Square::Model model;
    model.InitDefaults();
    model.RecomputeModel();
    model.SetStartSteady(true);
    ASSERT_TRUE(model.StartSteady);
    model.Resume();
    const int top = model.Poincare.Top;
    ASSERT_TRUE(model.SkipPeriods(5));
    EXPECT_EQ(model.PeriodCount, 5);
    EXPECT_EQ(model.Poincare.Top, top);

    model.SetStartSteady(false);
    ASSERT_TRUE(model.SkipPeriods(5));
    EXPECT_EQ(model.PeriodCount, 10);
    EXPECT_GT(model.Poincare.Top, top);
}

} // namespace
