#include "Common/Core/ManualRecord.h"

#include <gtest/gtest.h>

namespace {

void RecordOwn(Core::ManualRecord& record) {
    record.Set("own", 1.25, 1);
}

void RecordBorrowed(Core::ManualRecord& record) {
    record.Numbers["borrowed"] = "0.46..0.55";
}

[[maybe_unused]] const bool AddedOwn = Core::AddManualRecorder("Test_Manual", RecordOwn);
[[maybe_unused]] const bool AddedBorrowed = Core::AddManualRecorder("Test_Manual", RecordBorrowed);

} // namespace

TEST(ManualRecord, AManualTakesTheRecordsOfEveryRecorderAddedForItAndNoOthers) {
    const Core::ManualRecord record = Core::RecordOfManual("Test_Manual");
    ASSERT_EQ(record.Numbers.size(), 2U);
    EXPECT_EQ(record.Numbers.at("own"), "1.3");
    EXPECT_EQ(record.Numbers.at("borrowed"), "0.46..0.55");
    EXPECT_TRUE(Core::RecordOfManual("Test_Manual_2").Numbers.empty());
    EXPECT_TRUE(Core::RecordOfManual("Introduction_Manual").Numbers.empty());
}
