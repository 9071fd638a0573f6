#include "Common/Lab/Parametric/ParametricRows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::map<std::string, std::string> AsMap(const Lab::LabelTexts& texts) {
    std::map<std::string, std::string> m;
    for (const auto& [label, text] : texts) m[label] = text;
    return m;
}

// What a view's panel shows: the quality row's name and each row's value.
std::map<std::string, std::string> PanelTexts(const Lab::ParametricRowSet& rows, const Lab::ParametricReadout& values) {
    std::map<std::string, std::string> m{{rows.QualityName, Lab::ParametricQualityCaption(rows, values.FrictionOn)}};
    for (const Lab::ParametricRule* rule : {rows.Period, rows.Depth, rows.Quality, rows.Angle, rows.Velocity})
        m[rule->Label] = rule->Text(values);
    return m;
}

// Without friction the quality's own text is never shown: the name reads "No friction" and the value the view's
// empty mark, whatever the quality text holds. The spectrum's rows show the values as the view writes them.
TEST(ParametricPanel, FrictionDecidesTheQualityLabels) {
    Lab::ParametricRowSet rows = Lab::ParametricRows::Spectr;
    rows.QualityName = "Label1";
    rows.QualityCaption = " Quality Factor Q:";
    const Lab::ParametricReadout values{
        .Quality = " 25.0", .Period = " 0.5", .Depth = " 20.0", .Angle = " 60.0", .Velocity = " 0.0"};

    auto on = values;
    on.FrictionOn = true;
    const auto withFriction = PanelTexts(rows, on);
    EXPECT_EQ(withFriction.at("Label1"), " Quality Factor Q:");
    EXPECT_EQ(withFriction.at(rows.Quality->Label), " 25.0");

    const auto without = PanelTexts(rows, values);
    EXPECT_EQ(without.at("Label1"), " No friction");
    EXPECT_EQ(without.at(rows.Quality->Label), "    -  ");
    for (const auto* m : {&withFriction, &without}) {
        EXPECT_EQ(m->at("Label_Frequency"), " 0.5");
        EXPECT_EQ(m->at("Label_Amplitude"), " 20.0");
        EXPECT_EQ(m->at("Label_Angle"), " 60.0");
        EXPECT_EQ(m->at("Label_Velocity"), " 0.0");
        EXPECT_EQ(m->size(), 6u);
    }
}

TEST(ParametricPanel, TurningAnglesKeepFewerDecimalsAsTheyGrow) {
    const struct {
        double Degrees;
        const char* Text;
    } cases[] = {{0.4567, "0.457"}, {-3.456, "-3.46"}, {45.67, "45.7"}, {123.4, "123"}};
    for (const auto& c : cases) EXPECT_EQ(Lab::ParametricTurningText(c.Degrees), c.Text) << c.Degrees;
}

// Gorvel writes the oscillations to a tenth, lintumo as a plain number.
TEST(ParametricPanel, CountersShowWholePeriodsAndTheOscillationsInTheSimulatorsForm) {
    const struct {
        double Oscillations;
        const char* Pattern;
        const char* Text;
    } cases[] = {{7.5, "##0.0", "7.5"}, {3, "##0.0", "3.0"}, {0, "##0.0", "0.0"}, {0.5, "##0.0", "0.5"},
                 {7.5, nullptr, "7.5"}, {3, nullptr, "3"},   {0, nullptr, "0"},   {0.5, nullptr, "0.5"}};
    for (const auto& c : cases) {
        const auto m = AsMap(Lab::ParametricCounterTexts(12, c.Oscillations, c.Pattern));
        EXPECT_EQ(m.at("Label_Time"), "12");
        EXPECT_EQ(m.at("Label_Osc"), c.Text) << c.Oscillations;
    }
}

} // namespace
