#include "Common/Core/NumberLocale.h"
#include "Common/Lab/Dialogs/NumberField.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Lab::NumberField;

const NumberField Angle{.Box = "Init_Angle",
                        .Bar = "Angle_Scroll",
                        .BarMin = -18000,
                        .BarMax = 18000,
                        .BarFactor = 50,
                        .BarPattern = "##0.0###",
                        .TypedPattern = "#0.0#########",
                        .Signed = true,
                        .Low = {.Value = -360, .Warning = Lab::Warning("range")},
                        .High = {.Value = 360, .Warning = Lab::Warning("range")}};

TEST(DialogsNumberField, TypedNumbersKeepTheirDigitsWhileTheBarFollows) {
    const auto left = Lab::Leave(Angle, "12.345", " 20.0");
    EXPECT_EQ(left.Text, " 12.345");
    EXPECT_EQ(left.BarValue, 617);
    EXPECT_FALSE(left.Warning);
}

TEST(DialogsNumberField, TextsThatAreNoNumberBringThePreviousTextBack) {
    for (const char* typed : {"", "-", ".", "-.", "1.2.3", "12abc", "inf", "nan"}) {
        const auto left = Lab::Leave(Angle, typed, " 20.0");
        EXPECT_EQ(left.Text, " 20.0") << typed;
        EXPECT_FALSE(left.BarValue) << typed;
        EXPECT_FALSE(left.Warning) << typed;
    }
}

// A box with a text of its own for no number: an empty box takes it quietly, and bare where the box says so; a typed
// text that is no number takes it with its blank, and beeps where the box says so.
TEST(DialogsNumberField, ANoNumberTextReplacesTheTypingAndBeepsOnlyForTypedText) {
    NumberField q{.TypedPattern = "##0.0###",
                  .NoNumberText = "0.1",
                  .NoNumberRefocus = false,
                  .NoNumberBeeps = true,
                  .EmptyTakesBareText = true};
    struct Case {
        const char* Typed;
        const char* Text;
        bool Beeps;
    };
    for (const Case& c : {Case{"", "0.1", false},
                          {"  ", "0.1", false},
                          {".", " 0.1", true},
                          {" .", " 0.1", true},
                          {"2.5", " 2.5", false}}) {
        SCOPED_TRACE(c.Typed);
        const auto left = Lab::Leave(q, c.Typed, " 4.5");
        EXPECT_EQ(left.Beep, c.Beeps);
        EXPECT_EQ(left.Text, c.Text);
        EXPECT_FALSE(left.Refocus);
    }
    q.NoNumberBeeps = false;
    q.EmptyTakesBareText = false;
    EXPECT_FALSE(Lab::Leave(q, ".", " 4.5").Beep);
    EXPECT_EQ(Lab::Leave(q, "", " 4.5").Text, " 0.1");
}

TEST(DialogsNumberField, BeyondALimitTheNumberIsClampedKeptOrRestored) {
    NumberField velocity{.BarMin = -10000,
                         .BarMax = 10000,
                         .BarFactor = 1000,
                         .TypedPattern = "0.0#######",
                         .Signed = true,
                         .High = {.Value = 6, .Warning = Lab::Warning("range"), .KeepUpTo = 10}};
    EXPECT_EQ(Lab::Leave(velocity, "7", " 0.0").Text, " 7.0");
    EXPECT_EQ(Lab::Leave(velocity, "7", " 0.0").BarValue, 7000);
    EXPECT_TRUE(Lab::Leave(velocity, "7", " 0.0").Warning);
    EXPECT_EQ(Lab::Leave(velocity, "12", " 0.0").Text, " 10.0");
    velocity.High.RestoreBeyond = true;
    EXPECT_EQ(Lab::Leave(velocity, "12", " 0.5").Text, " 0.5");
    EXPECT_FALSE(Lab::Leave(velocity, "12", " 0.5").BarValue);

    EXPECT_EQ(Lab::Leave(Angle, "400", " 0.0").Text, " 360.0");
    EXPECT_EQ(Lab::Leave(Angle, "400", " 0.0").BarValue, 18000);
    EXPECT_EQ(Lab::Leave(Angle, "-100000000000000000000", " 0.0").Text, " -360.0");
}

TEST(DialogsNumberField, AnOpenLimitRefusesItsOwnValue) {
    const NumberField maximum{.BarMin = 5,
                              .BarMax = 3600,
                              .BarFactor = 10,
                              .TypedPattern = "##0.0#######",
                              .Low = {.Value = 0.5, .Open = true, .Warning = Lab::Warning("range")}};
    const auto left = Lab::Leave(maximum, "0.5", " 155.0");
    EXPECT_EQ(left.Text, " 0.5");
    EXPECT_TRUE(left.Warning);
    EXPECT_EQ(Lab::Leave(maximum, "0", " 155.0").BarValue, 5);
}

TEST(DialogsNumberField, AnglesWrapIntoAHalfTurnByRemainder) {
    NumberField wrapped = Angle;
    wrapped.WrapTurn = true;
    for (auto [typed, shown] : {std::pair{"190", " -170.0"},
                                {"540", " 180.0"},
                                {"-180", " -180.0"},
                                {"-540", " -180.0"},
                                {"720.5", " 0.5"}}) {
        const auto left = Lab::Leave(wrapped, typed, " 0.0");
        EXPECT_EQ(left.Text, shown) << typed;
        EXPECT_FALSE(left.Warning) << typed;
    }
    // Twenty digits end at once, somewhere within the half turn.
    const auto huge = Lab::Leave(wrapped, "100000000000000000000", " 0.0");
    ASSERT_TRUE(huge.BarValue);
    EXPECT_LE(std::abs(*huge.BarValue), 18000);
}

// A point is a decimal sign under every locale and enters the locale's sign; a comma is one only where the locale
// writes it; a second sign of either kind is refused.
TEST(DialogsNumberField, KeysFollowTheLocaleAndTheSign) {
    const NumberField unsignedField{};
    struct Case {
        const NumberField* Field;
        std::u32string Text;
        int Caret;
        char32_t Key;
        char Sign;
        char32_t Enters; // 0: refused
    };
    const Case cases[] = {
        {&Angle, U"12", 2, U'.', '.', U'.'},     {&Angle, U"1.2", 3, U'.', '.', 0},
        {&Angle, U"12", 2, U',', '.', 0},        {&Angle, U"1.2", 3, U',', '.', 0},
        {&Angle, U"12", 2, U',', ',', U','},     {&Angle, U"12", 2, U'.', ',', U','},
        {&Angle, U"1,2", 3, U'.', ',', 0},       {&Angle, U"1,2", 3, U',', ',', 0},
        {&Angle, U"12", 0, U'-', '.', U'-'},     {&Angle, U"12", 1, U'-', '.', 0},
        {&Angle, U"-12", 0, U'-', '.', 0},       {&Angle, U"-12", 0, U'5', '.', 0},
        {&Angle, U"-12", 1, U'5', '.', U'5'},    {&unsignedField, U"", 0, U'-', '.', 0},
        {&unsignedField, U"1", 1, U'e', '.', 0}, {&unsignedField, U"1", 1, 8, '.', 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lab::FilterKey(*c.Field, c.Text, c.Caret, false, c.Key, c.Sign), c.Enters)
            << std::string(c.Text.begin(), c.Text.end()) << " key " << char(c.Key) << " under " << c.Sign;
}

// The Q box of a tutorial's curves: a second decimal sign of either kind and any other refused key are told; a
// comma under the point is refused silently; a typed zero gets its own box after the low limit's.
TEST(DialogsNumberField, RefusedKeysAndATypedZeroAreToldWhereTheFieldSaysSo) {
    const NumberField q{.Low = {.Value = 5, .Warning = Lab::Warning("low")},
                        .DecimalPresent = Lab::Warning("present", "P"),
                        .DigitExpectedTitle = "D",
                        .ZeroWarning = Lab::Warning("zero")};
    struct Case {
        std::u32string Text;
        char32_t Key;
        char Sign;
        const char* Box; // nullptr: refused silently
    };
    const Case cases[] = {
        {U"1.5", U'.', '.', "present"},
        {U"1,5", U',', ',', "present"},
        {U"15", U',', '.', nullptr},
        {U"1,5", U'.', ',', "present"},
        {U"1.5", U',', '.', nullptr},
        {U"1.5", U'x', '.', "You ought to input a digit\n(or erase existing digits)"},
        {U"15", U'-', '.', "You ought to input a digit\n(or the decimal sign, or erase)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text.begin(), c.Text.end()) + " key " + char(c.Key));
        ASSERT_EQ(Lab::FilterKey(q, c.Text, int(c.Text.size()), false, c.Key, c.Sign), 0u);
        const auto box = Lab::KeyWarning(q, c.Text, c.Key, c.Sign);
        ASSERT_EQ(box.has_value(), c.Box != nullptr);
        if (box) {
            EXPECT_EQ(box->Text, c.Box);
        }
    }
    EXPECT_FALSE(Lab::KeyWarning(NumberField{}, U"1.5", U'.', '.')) << "a field without boxes refuses silently";

    const Lab::LeaveResult zero = Lab::Leave(q, " 0", " 10.0");
    ASSERT_TRUE(zero.Warning && zero.ZeroWarning);
    EXPECT_EQ(zero.Warning->Text, "low");
    EXPECT_EQ(zero.ZeroWarning->Text, "zero");
    EXPECT_FALSE(Lab::Leave(q, " 3", " 10.0").ZeroWarning);
}

} // namespace
