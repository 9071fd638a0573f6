// The format is shared with the other parametric simulator and tested there in depth; here what is lintumo's own.
#include "Lintum/ExampleSet.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* OneExample = "\"$s\"\r\n\"Basic\"\r\n 0 \r\n\"n\"\r\n\"c\"\r\n"
                                   " 0.5\r\n 25\r\n 15\r\n 20\r\n 0\r\n-1 \r\n 2 \r\n-1 \r\n 0 \r\n 0 \r\n";

TEST(LintumExampleSet, ReadsItsOwnMarkerOnlyAndChecksItsOwnLimits) {
    const auto read = Core::ParseExampleSet(OneExample, "lintum1.dat", Lintum::ExampleFormat, ',');
    ASSERT_TRUE(read.Set);
    EXPECT_EQ(read.Set->Records[0].PeriodText, "0,5");
    const auto inputs = Core::CheckExample(read.Set->Records[0], Lintum::ExampleLimits, ',');
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->PeriodText, " 0,5");
    EXPECT_EQ(inputs->QualityText, " 15,0");

    EXPECT_TRUE(
        Core::ParseExampleSet("\"$p\"\r\n\"Gorvel\"\r\n-1 \r\n", "g.dat", Lintum::ExampleFormat, '.').WrongMarker);
    Core::ExampleRecord record = read.Set->Records[0];
    for (const char* period : {"0.05", "10.5"}) {
        record.PeriodText = period;
        EXPECT_FALSE(Core::CheckExample(record, Lintum::ExampleLimits, '.')) << period;
    }
    record.PeriodText = "8";
    EXPECT_TRUE(Core::CheckExample(record, Lintum::ExampleLimits, '.'));
}

} // namespace
