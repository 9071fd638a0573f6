// The data file of each simulator's print window is the same in every locale but for its decimal sign.
#include "Dry/Program.h"
#include "Tests/Lab/PrintHarness.h"
#include "Torsion/Program.h"

namespace {

TEST(DataFileLocale, TorsionWritesTheSameRowsInEveryLocaleButForTheDecimalSign) {
    LabTest::ExpectTheSameDataFileInEveryLocale<Torsion::Program>();
}

TEST(DataFileLocale, DryWritesTheSameRowsInEveryLocaleButForTheDecimalSign) {
    LabTest::ExpectTheSameDataFileInEveryLocale<Dry::Program>();
}

} // namespace
