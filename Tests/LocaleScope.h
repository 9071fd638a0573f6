// The C library's locale of a desktop, for as long as the scope lasts, with the suite's decimal sign following it
// as the program's start sets it. `tools/install-packages.sh` generates the comma locales the tests use, so a machine
// without them fails here rather than passing a test that ran under the point.
#pragma once

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

class LocaleScope {
public:
    static constexpr const char* German = "de_DE.UTF-8";
    static constexpr const char* Russian = "ru_RU.UTF-8";

    explicit LocaleScope(const char* name)
        : previous_(std::setlocale(LC_ALL, nullptr))
        , previousSign_(Core::DecimalSign()) {
        const bool set = std::setlocale(LC_ALL, name) != nullptr;
        EXPECT_TRUE(set) << "the locale " << name << " is missing: tools/install-packages.sh generates it";
        Core::SetDecimalSign(*std::localeconv()->decimal_point);
    }
    ~LocaleScope() {
        std::setlocale(LC_ALL, previous_.c_str());
        Core::SetDecimalSign(previousSign_);
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    std::string previous_;
    char previousSign_;
};

// The numbers `compute` gives under the point locale "C" and under each comma locale: the same in all of them.
template <class Compute>
void ExpectSameInEveryLocale(Compute compute) {
    std::vector<double> point;
    {
        const LocaleScope c("C");
        point = compute();
    }
    for (const char* name : {LocaleScope::German, LocaleScope::Russian}) {
        const LocaleScope comma(name);
        EXPECT_EQ(compute(), point) << name;
    }
}

// A model set to its defaults under the locale in force.
template <class Model>
Model AtDefaults() {
    Model m;
    m.InitDefaults();
    return m;
}

// A model's defaults give the same numbers, those that `numbers` lists, under the point locale and each comma locale.
template <class Model, class Numbers>
void ExpectSameDefaultsInEveryLocale(Numbers numbers) {
    ExpectSameInEveryLocale([&] { return numbers(AtDefaults<Model>()); });
}

// The number at the start of a text the tests show with the point, read alike in every locale of the C library
// (which `std::stod` is not); not a number when the text starts with none.
inline double PointNumber(std::string_view text) {
    return Core::ReadLeadingNumber(text).value_or(std::nan(""));
}

// A parameter text with the point, written alike in every locale (which `std::to_string` is not): " 1.0".
inline std::string PointText(double value) {
    return Core::WithBlank(Core::Format(value, "0.0##############", '.'));
}
