#include "Common/Core/ManualRecord.h"
#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct PatternCase {
    double Value;
    const char* Pattern;
    const char* WithPoint;
};

// Each case is written once with the point; the comma locale must give the same text with a comma.
constexpr PatternCase PatternCases[] = {
    {0, "###", ""},
    {1234.4, "###", "1234"},
    {155, "###", "155"},
    {-20, "###", "-20"},
    {25, "-###", "-25"},
    {0.4, "-###", "-"},
    {0.5, "#.0#", ".5"},
    {0.125, "#.0#", ".13"},
    {0.004, "#.0#", ".0"},
    {0.25, "-#.0#", "-.25"},
    {10, "#0.#", "10."},
    {10.25, "#0.#", "10.3"},
    {18.12, "00.00", "18.12"},
    {135, "000.0", "135.0"},
    {6, "0.0", "6.0"},
    {0.05, "0.0", "0.1"},
    {-0.04, "0.0", "0.0"},
    {-0.06, "0.0", "-0.1"},
    {2.675, "0.00", "2.68"},
    {9.999, "#0.0#", "10.0"},
    {99.96, "##0.0", "100.0"},
    {155, "#0.0#########", "155.0"},
    {1.0 / 3.0, "#0.0#########", "0.3333333333"},
    {-360, "#0.0#########", "-360.0"},
    {1e20, "###", "100000000000000000000"},
    {0.0001234, "0.0###", "0.0001"},
    {7, "000", "007"},
    {3.14159, "#.0", "3.1"},
};

TEST(NumberPattern, WritesEachPatternWithEitherDecimalSign) {
    for (const PatternCase& c : PatternCases) {
        EXPECT_EQ(Core::Format(c.Value, c.Pattern, '.'), c.WithPoint) << c.Value << " as " << c.Pattern;
        std::string withComma = c.WithPoint;
        for (char& ch : withComma)
            if (ch == '.') ch = ',';
        EXPECT_EQ(Core::Format(c.Value, c.Pattern, ','), withComma) << c.Value << " as " << c.Pattern;
    }
}

TEST(NumberPattern, FollowsTheLocaleAndNeverPrintsNotANumber) {
    Core::SetDecimalSign(',');
    EXPECT_EQ(Core::Format(2.5, "0.0"), "2,5");
    EXPECT_EQ(Core::Str(2.5, 7), " 2,5");
    EXPECT_EQ(Core::Str(-0.25, 7), "-,25");
    Core::SetDecimalSign('.');
    EXPECT_EQ(Core::Format(2.5, "0.0"), "2.5");
    EXPECT_EQ(Core::Format(std::nan(""), "0.0"), "");
    EXPECT_EQ(Core::Format(std::numeric_limits<double>::infinity(), "0.0"), "\u221E");
}

// The platform's default conversion: a blank for the plus sign, the shortest digits, no zero before the decimal sign.
TEST(NumberPattern, GeneralFormHasALeadingBlankNoLeadingZeroAndAnExponentAtTheExtremes) {
    struct {
        double Value;
        int Digits;
        const char* Text;
    } cases[] = {
        {10, 7, " 10"},
        {-2.5, 7, "-2.5"},
        {0, 7, " 0"},
        {0.5, 7, " .5"},
        {1.0 / 3, 7, " .3333333"},
        {-0.1420023, 7, "-.1420023"},
        {0.5235987755982988, 7, " .5235988"},
        {0.003521127, 7, " .003521127"},
        {12345678, 7, " 1.234568E+07"},
        {1e-5, 7, " .00001"},
        {1.5e-7, 7, " 1.5E-07"},
        {9999999.6, 7, " 1E+07"},
        {123.456, 15, " 123.456"},
        {0.99999999, 7, " 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::Str(c.Value, c.Digits), c.Text) << c.Value;
    EXPECT_EQ(Core::Str(std::int64_t{10}), " 10");
    EXPECT_EQ(Core::Str(std::int64_t{-3}), "-3");
    EXPECT_EQ(Core::WithBlank("   18.12"), " 18.12");
}

TEST(NumberReader, ReadsWholeTextsInTheLocale) {
    struct {
        const char* Text;
        char Sign;
        std::optional<double> Value;
    } cases[] = {
        {" 18.12", '.', 18.12},
        {"-12,5 ", ',', -12.5},
        {"12,5", '.', std::nullopt},
        {"12.5", ',', std::nullopt},
        {"", '.', std::nullopt},
        {"-", '.', std::nullopt},
        {".", '.', std::nullopt},
        {"-.", '.', std::nullopt},
        {".5", '.', 0.5},
        {"5.", '.', 5.0},
        {"1E3", '.', 1000.0},
        {"1e-2", '.', 0.01},
        {"1E", '.', std::nullopt},
        {"1e999", '.', std::nullopt},
        {"1e-999", '.', 0.0},
        {"-0.000001e-400", '.', -0.0},
        {"1000e-2", '.', 10.0},
        {"+2.5", '.', 2.5},
        {"12abc", '.', std::nullopt},
        {"100000000000000000000", '.', 1e20},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::ReadNumber(c.Text, c.Sign), c.Value) << '"' << c.Text << '"';
}

TEST(NumberReader, LeadingNumberUsesThePointAndStopsAtTheFirstStrangeCharacter) {
    EXPECT_EQ(Core::ReadLeadingNumber(" 10"), 10.0);
    EXPECT_EQ(Core::ReadLeadingNumber("12abc"), 12.0);
    EXPECT_EQ(Core::ReadLeadingNumber("2,5"), 2.0);
    EXPECT_EQ(Core::ReadLeadingNumber("0.25"), 0.25);
    EXPECT_EQ(Core::ReadLeadingNumber("abc"), std::nullopt);
    EXPECT_EQ(Core::ReadLeadingNumber(""), std::nullopt);
}

// A counter is a plain number for the student: its zero before the decimal sign, no blank, the locale's sign, while
// the data files keep the general form above.
TEST(NumberPattern, CountersAreWrittenAsPlainNumbersWithTheirZero) {
    for (const char sign : {'.', ','}) {
        Core::SetDecimalSign(sign);
        const std::string half = std::string("0") + sign + "5";
        const struct {
            double Value;
            std::string Text;
        } cases[] = {{0, "0"},          {0.5, half},
                     {1, "1"},          {1.5, std::string("1") + sign + "5"},
                     {3, "3"},          {250.5, std::string("250") + sign + "5"},
                     {-0.5, "-" + half}};
        for (const auto& c : cases) EXPECT_EQ(Core::CountText(c.Value), c.Text) << c.Value << sign;
        EXPECT_EQ(Core::Str(0.5, 7), std::string(" ") + sign + "5");
    }
    Core::SetDecimalSign('.');
}

// Qt sets the C library's locale from the desktop's when a program starts; under a comma locale the C library's own
// conversions stop at the point. Every text of the suite must read and write the same there, with the comma only
// where the user's decimal sign stands.
TEST(NumberText, UnderARealCommaLocaleEveryConversionGivesTheSameNumbers) {
    for (const char* name : {LocaleScope::German, LocaleScope::Russian}) {
        const LocaleScope locale(name);
        ASSERT_TRUE(Core::DecimalComma()) << name;
        EXPECT_EQ(Core::ReadNumber(" 18,12"), 18.12) << name;
        EXPECT_EQ(Core::ReadNumber(" 7,5"), 7.5) << name;
        EXPECT_EQ(Core::ReadNumber("0,8"), 0.8) << name;
        EXPECT_EQ(Core::ReadNumber("0.5", '.'), 0.5) << name;
        EXPECT_EQ(Core::ReadNumber("2.5E-3", '.'), 0.0025) << name;
        EXPECT_EQ(Core::ReadLeadingNumber("0.25"), 0.25) << name;
        EXPECT_EQ(Core::Format(18.12, "#0.00"), "18,12") << name;
        EXPECT_EQ(Core::Format(2.675, "0.00"), "2,68") << name;
        EXPECT_EQ(Core::Str(-0.1420023, 7), "-,1420023") << name;
        EXPECT_EQ(Core::Str(1.5e20, 7), " 1,5E+20") << name;
        EXPECT_EQ(Core::FixedText(0.125, 2), "0.13") << name;
        EXPECT_EQ(Core::FixedText(18.149, 1), "18.1") << name;
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndConversionsSaturate) {
    EXPECT_EQ(Core::RoundInt(2.5), 2);
    EXPECT_EQ(Core::RoundInt(3.5), 4);
    EXPECT_EQ(Core::RoundInt(-2.5), -2);
    EXPECT_EQ(Core::RoundInt(-2.6), -3);
    EXPECT_EQ(Core::RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(Core::RoundToInt(std::nan("")), 0);
    EXPECT_EQ(Core::FloorInt(-0.5), -1);
    EXPECT_EQ(Core::IntDiv(7.4, 2.6), 2);
    EXPECT_EQ(Core::IntDiv(-7, 2), -3);
    EXPECT_EQ(Core::IntDiv(5, 0.4), 0);
    EXPECT_EQ(Core::Sgn(-0.0), 0);
}

// The manuals print their numbers with fixed decimals and the point whatever the locale; printf alone would round an
// exact half to even.
TEST(FixedText, ExactHalvesGoAwayFromZeroAndOnlyAnExactZeroLosesItsSign) {
    const struct {
        double Value;
        int Decimals;
        const char* Text;
    } cases[] = {
        {0.125, 2, "0.13"},     {2.5, 0, "3"},
        {-2.5, 0, "-3"},        {0.375, 2, "0.38"},
        {3.5, 0, "4"},          {-0.0, 1, "0.0"},
        {-0.04, 1, "-0.0"},     {18.149, 1, "18.1"},
        {1.0 / 3, 4, "0.3333"}, {1e20, 0, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::FixedText(c.Value, c.Decimals), c.Text) << c.Value;
}

} // namespace
