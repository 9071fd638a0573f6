// Runs the shipped examples of a parametric simulator with its model and tells how the swings behave.
#pragma once

#include "Common/Core/ExampleSetFile.h"
#include "Common/Lab/Examples/ModelExamples.h"
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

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
    const int periods = std::max(10, int(std::ceil(40 / m.ExcitationPeriod())));
    double first = 0, second = 0;
    for (int p = 0; p < periods; ++p) {
        m.AdvanceOnePeriod();
        if (m.PastBreakOnFrame()) return Behaviour::Grows;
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
template <class Session, class Model, class EnergyOf>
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
        Session s;
        s.InitDefaults();
        Model m;
        m.InitDefaults(s);
        Lab::ParametricControl<Model> control(s, m);
        Lab::ModelExamples<Lab::ParametricControl<Model>>(control).Apply(*inputs);
        EXPECT_EQ(Classify(m, energy), promises[i].Is);
    }
}

// The numbers the model computes with after each example of the set is applied, read with the locale's sign; a
// refused example is not a number.
template <class Session, class Model>
std::vector<double> AppliedValues(const Core::ExampleSet& set, const Core::ExampleLimits& limits) {
    std::vector<double> values;
    for (const Core::ExampleRecord& record : set.Records) {
        const auto inputs = Core::CheckExample(record, limits, Core::DecimalSign());
        if (!inputs) {
            values.push_back(std::nan(""));
            continue;
        }
        Session s;
        s.InitDefaults();
        Model m;
        m.InitDefaults(s);
        Lab::ParametricControl<Model> control(s, m);
        Lab::ModelExamples<Lab::ParametricControl<Model>>(control).Apply(*inputs);
        values.insert(values.end(),
                      {m.ExcitationPeriod(), m.Depth(), m.DampingCoef(), m.InitAngle(), m.InitAngVelocity()});
    }
    return values;
}

// A shipped set gives the same examples on a desktop that writes decimals with a comma as under the point, with a
// comma in the texts it shows; and a set saved under either locale loads with the same values under the other.
template <class Session, class Model>
void CheckSetInEveryLocale(const std::string& path, Core::ExampleSetFormat format, const Core::ExampleLimits& limits) {
    SCOPED_TRACE(path);
    const std::string saved =
        (std::filesystem::temp_directory_path() / ("vib_examples_" + std::to_string(::getpid()) + ".dat")).string();
    const auto read = [format](const std::string& file) {
        return Core::ReadExampleSetFile(file, format, Core::DecimalSign()).Set;
    };
    const auto write = [format, &saved](const Core::ExampleSet& set) {
        EXPECT_FALSE(Core::WriteExampleSetFile(saved, set, format, Core::DecimalSign()));
    };
    std::optional<Core::ExampleSet> point;
    std::vector<double> values;
    {
        const LocaleScope c("C");
        point = read(path);
        ASSERT_TRUE(point);
        values = AppliedValues<Session, Model>(*point, limits);
    }
    for (const char* locale : {LocaleScope::German, LocaleScope::Russian}) {
        SCOPED_TRACE(locale);
        const LocaleScope comma(locale);
        const std::optional<Core::ExampleSet> shown = read(path);
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->Records.size(), point->Records.size());
        EXPECT_EQ(shown->Records[0].PeriodText, Core::DotToSign(point->Records[0].PeriodText, ','));
        EXPECT_EQ((AppliedValues<Session, Model>(*shown, limits)), values);
        write(*shown);
        {
            const LocaleScope c("C");
            EXPECT_EQ(read(saved), point) << "saved under the comma, loaded under the point";
            write(*point);
        }
        EXPECT_EQ(read(saved), shown) << "saved under the point, loaded under the comma";
    }
    std::filesystem::remove(saved);
}

} // namespace ExampleRuns
