// Runs the shipped examples of a parametric simulator with its model and tells how the swings behave.
#pragma once

#include "Common/Core/ExampleSetFile.h"
#include "Common/Lab/Examples/ModelExamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ExampleRuns {

enum class Behaviour { Steady, Grows, Decays };

inline std::ostream& operator<<(std::ostream& out, Behaviour b) {
    return out << (b == Behaviour::Steady ? "steady" : b == Behaviour::Grows ? "grows" : "decays");
}

// What an example's comment promises.
struct Promise {
    const char* Name;
    Behaviour Is;
};

// The largest energy at the period starts of the second half of a run of about 40 natural periods against that of
// the first half: a steady motion (periodic, or bounded in beats) keeps it within a factor of two, a growing one
// passes the break limit or triples it, a decaying one loses two thirds of it.
template <class Model, class EnergyOf>
Behaviour Classify(Model& m, EnergyOf energy) {
    const int periods = std::max(10, int(std::ceil(40 / m.ExcitationPeriod)));
    double first = 0, second = 0;
    for (int p = 0; p < periods; ++p) {
        m.AdvanceOnePeriod();
        if (m.PastBreak()) return Behaviour::Grows;
        double& half = p < periods / 2 ? first : second;
        half = std::max(half, energy(m));
    }
    const double ratio = second / first;
    if (ratio > 3) return Behaviour::Grows;
    if (ratio < 1.0 / 3) return Behaviour::Decays;
    EXPECT_TRUE(ratio > 0.5 && ratio < 2) << "neither steady nor clearly growing or decaying: " << ratio;
    return Behaviour::Steady;
}

// Every example of the set is one the window accepts, the set holds the promised examples in order, and each
// behaves as promised.
template <class Model, class EnergyOf>
void CheckShippedSet(const std::string& path, Core::ExampleSetFormat format, const Core::ExampleLimits& limits,
                     const std::vector<Promise>& promises, EnergyOf energy) {
    SCOPED_TRACE(path);
    const Core::ExampleSetReading reading = Core::ReadExampleSetFile(path, format, '.');
    ASSERT_TRUE(reading.Set) << reading.Error.Text;
    const auto& records = reading.Set->Records;
    ASSERT_EQ(records.size(), promises.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].Name);
        EXPECT_EQ(records[i].Name, std::string(" ") + promises[i].Name);
        EXPECT_FALSE(records[i].Comment.empty());
        const auto inputs = Core::CheckExample(records[i], limits, '.');
        ASSERT_TRUE(inputs);
        Model m;
        m.InitDefaults();
        Lab::ModelExamples<Model>(m).Apply(*inputs);
        EXPECT_EQ(Classify(m, energy), promises[i].Is);
    }
}

} // namespace ExampleRuns
