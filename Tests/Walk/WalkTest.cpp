// A seeded random walk over every window of each simulator: no crash, no hang, no "nan" or "inf" on the screen.
// VIB_WALK_SEED, VIB_WALK_ACTIONS and VIB_WALK_BOUND (seconds) set the walk; a failure prints how to replay it.
#include "Tests/Walk/Walker.h"

#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

void ExpectCleanWalk(const std::string& name, const Walk::ProgramMaker& make) {
    const Walk::WalkSettings settings =
        Walk::FromEnvironment({.Seed = 1, .Actions = 1500, .BoundSeconds = 30, .ProgramFolder = VIB_PROGRAM_FOLDER});
    const Walk::WalkResult result = Walk::RunWalk(name, make, settings);
    std::cout << name << ": seed " << settings.Seed << ", " << result.Actions << " actions in " << result.Visited
              << "\n";
    EXPECT_FALSE(result.Fault) << *result.Fault;
}

TEST(Walk, Torsion) {
    ExpectCleanWalk("torsion", Walk::MakerOf<Torsion::Program>());
}
TEST(Walk, Dry) {
    ExpectCleanWalk("dry", Walk::MakerOf<Dry::Program>());
}
TEST(Walk, Force) {
    ExpectCleanWalk("force", Walk::MakerOf<Force::Program>());
}
TEST(Walk, Square) {
    ExpectCleanWalk("square", Walk::MakerOf<Square::Program>());
}
TEST(Walk, Gorvel) {
    ExpectCleanWalk("gorvel", Walk::MakerOf<Gorvel::Program>());
}
TEST(Walk, Lintum) {
    ExpectCleanWalk("lintumo", Walk::MakerOf<Lintum::Program>());
}
TEST(Walk, Pendulum) {
    ExpectCleanWalk("pendulum", Walk::MakerOf<Pendulum::Program>());
}

} // namespace
