// What the Options dialog's steady start relies on in the model.
#include "Force/Session.h"
#include "Force/VIRAR1.h"

#include <gtest/gtest.h>

namespace {

TEST(ForceOptions, ASkipInSteadyModeCountsPeriodsButRecordsNoSections) {
    Force::Session session;
    session.InitDefaults();
    Force::Model model;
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
