// The shipped example sets, run with the model: every example does what its comment tells the student to watch.
#include "Gorvel/ExampleSet.h"
#include "Gorvel/GORVEL1.h"
#include "Gorvel/Session.h"
#include "Tests/ExampleRuns.h"

namespace {

using ExampleRuns::Behaviour;
using ExampleRuns::Promise;

double EnergyAtPeriodStart(const Gorvel::Model& m) {
    return m.Energy(m.Motion().Angle, m.Motion().AngVelocity);
}

void Check(const char* file, const std::vector<Promise>& promises) {
    ExampleRuns::CheckShippedSet<Gorvel::Session, Gorvel::Model>(std::string(VIB_SOURCE_DIR "/Gorvel/") + file,
                                                                 Gorvel::ExampleFormat, Gorvel::ExampleLimits, promises,
                                                                 EnergyAtPeriodStart);
}

TEST(GorvelShippedExamples, BasicSetLeadsThroughTheIntervals) {
    Check(Gorvel::BasicSetFile, {{"Principal resonance without friction", Behaviour::Grows},
                                 {"Principal resonance with friction", Behaviour::Grows},
                                 {"Below the threshold", Behaviour::Decays},
                                 {"At the threshold: regeneration", Behaviour::Steady},
                                 {"Steady motion on the left boundary", Behaviour::Steady},
                                 {"Steady motion on the right boundary", Behaviour::Steady},
                                 {"Beats outside the interval", Behaviour::Steady},
                                 {"Decay outside the interval", Behaviour::Decays},
                                 {"Second interval without friction", Behaviour::Grows},
                                 {"Second interval with friction", Behaviour::Grows},
                                 {"Third interval without friction", Behaviour::Grows},
                                 {"Third interval with friction", Behaviour::Grows}});
}

TEST(GorvelShippedExamples, ExtendedSetShowsTheUnusualCases) {
    Check(Gorvel::ExtendedSetFile, {{"Deep modulation with strong friction", Behaviour::Grows},
                                    {"Deep modulation below the threshold", Behaviour::Decays},
                                    {"Left boundary of the second interval", Behaviour::Steady},
                                    {"Right boundary of the second interval", Behaviour::Steady},
                                    {"Threshold of the second interval", Behaviour::Steady},
                                    {"Fast modulation", Behaviour::Steady},
                                    {"The third interval vanishes", Behaviour::Steady},
                                    {"Poincare sections on the boundary", Behaviour::Steady},
                                    {"No modulation", Behaviour::Decays},
                                    {"Growth to the break limit", Behaviour::Grows}});
}

TEST(GorvelShippedExamples, CustomSetStartsWithAFew) {
    Check(
        Gorvel::CustomSetFile,
        {{"Principal resonance", Behaviour::Grows}, {"Beats", Behaviour::Steady}, {"Regeneration", Behaviour::Steady}});
}

TEST(GorvelShippedExamples, EverySetGivesTheSameExamplesInEveryLocale) {
    for (const char* file : {Gorvel::BasicSetFile, Gorvel::ExtendedSetFile, Gorvel::CustomSetFile})
        ExampleRuns::CheckSetInEveryLocale<Gorvel::Session, Gorvel::Model>(
            std::string(VIB_SOURCE_DIR "/Gorvel/") + file, Gorvel::ExampleFormat, Gorvel::ExampleLimits);
}

} // namespace
