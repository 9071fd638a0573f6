// What the Options dialog's steady start relies on in the model.
#include "Square/SQUARE1.h"
#include "Square/Session.h"

#include <gtest/gtest.h>

namespace {

TEST(SquareOptions, ASkipInSteadyModeCountsPeriodsButRecordsNoSections) {
    Square::Session session;
    session.InitDefaults();
    Square::Model model;
    model.InitDefaults(session);
    model.Apply(session);
    model.SetStartSteady(true);
    ASSERT_TRUE(model.Values().StartSteady);
    model.Resume();
    const int top = model.Sections().Top;
    ASSERT_TRUE(model.SkipPeriods(5));
    EXPECT_EQ(model.Motion().PeriodCount, 5);
    EXPECT_EQ(model.Sections().Top, top);

    model.SetStartSteady(false);
    ASSERT_TRUE(model.SkipPeriods(5));
    EXPECT_EQ(model.Motion().PeriodCount, 10);
    EXPECT_GT(model.Sections().Top, top);
}

} // namespace
