// The shipped example sets, run with the model: every example does what its comment tells the student to watch.
#include "Lintum/ExampleSet.h"
#include "Lintum/LINTUMO1.h"
#include "Lintum/Session.h"
#include "Tests/ExampleRuns.h"

namespace {

using ExampleRuns::Behaviour;
using ExampleRuns::Promise;

double EnergyAtPeriodStart(const Lintum::Model& m) {
    return m.Energy();
}

void Check(const char* file, const std::vector<Promise>& promises) {
    ExampleRuns::CheckShippedSet<Lintum::Session, Lintum::Model>(std::string(VIB_SOURCE_DIR "/Lintum/") + file,
                                                                 Lintum::ExampleFormat, Lintum::ExampleLimits, promises,
                                                                 EnergyAtPeriodStart);
}

TEST(LintumShippedExamples, BasicSetLeadsThroughTheZones) {
    Check(Lintum::BasicSetFile, {{"Principal resonance without friction", Behaviour::Grows},
                                 {"Principal resonance with friction", Behaviour::Grows},
                                 {"Below the threshold", Behaviour::Decays},
                                 {"At the threshold: regeneration", Behaviour::Steady},
                                 {"Steady motion on the left boundary", Behaviour::Steady},
                                 {"Steady motion on the right boundary", Behaviour::Steady},
                                 {"Beats outside the zone", Behaviour::Steady},
                                 {"Decay outside the zone", Behaviour::Decays},
                                 {"Second zone without friction", Behaviour::Grows},
                                 {"Second zone with friction", Behaviour::Grows},
                                 {"Third zone without friction", Behaviour::Grows},
                                 {"Third zone with friction", Behaviour::Decays}});
}

TEST(LintumShippedExamples, ExtendedSetShowsTheUnusualCases) {
    Check(Lintum::ExtendedSetFile, {{"Deep modulation with strong friction", Behaviour::Grows},
                                    {"Left boundary of the second zone", Behaviour::Steady},
                                    {"Right boundary of the second zone", Behaviour::Steady},
                                    {"Threshold of the second zone", Behaviour::Steady},
                                    {"Fast modulation", Behaviour::Steady},
                                    {"Poincare sections on the boundary", Behaviour::Steady},
                                    {"No modulation", Behaviour::Decays},
                                    {"Growth to the break limit", Behaviour::Grows}});
}

TEST(LintumShippedExamples, CustomSetStartsWithAFew) {
    Check(
        Lintum::CustomSetFile,
        {{"Principal resonance", Behaviour::Grows}, {"Beats", Behaviour::Steady}, {"Regeneration", Behaviour::Steady}});
}

TEST(LintumShippedExamples, EverySetGivesTheSameExamplesInEveryLocale) {
    for (const char* file : {Lintum::BasicSetFile, Lintum::ExtendedSetFile, Lintum::CustomSetFile})
        ExampleRuns::CheckSetInEveryLocale<Lintum::Session, Lintum::Model>(
            std::string(VIB_SOURCE_DIR "/Lintum/") + file, Lintum::ExampleFormat, Lintum::ExampleLimits);
}

} // namespace
