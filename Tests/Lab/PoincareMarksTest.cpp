// Section marks: the ring keeps the newest sections, and the settling test finds a motion that repeats after one or
// more sections while one that drifts or has not yet settled stays unsettled.
#include "Common/Lab/Phase/PoincareMarks.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>

namespace {

struct PoincareMarksTest : ::testing::Test {
    QWidget Parent;
    Lab::PhasePlane Plane{&Parent, "P_Phase", QSize(41, 41)};
    Lab::PoincareMarks Marks{Plane};
    void SetUp() override {
        Plane.Layout(20, 20);
        Plane.SetScales(10, 10);
        Marks.SetSize(2, 2);
    }
};

TEST_F(PoincareMarksTest, FindsTheRepetitionOfSteadyMotion) {
    struct Case {
        const char* Name;
        std::function<Lab::Section(int)> At;
        int Repeat;
    };
    const Case cases[] = {
        {"in step",
         [](int k) {
             return Lab::Section{0.5 + std::exp(-k), -0.3};
         },
         1},
        {"every second",
         [](int k) {
             return Lab::Section{k % 2 ? 0.5 : -0.5, 0.1};
         },
         2},
        {"drifting",
         [](int k) {
             return Lab::Section{0.01 * k, 0};
         },
         0},
        {"quasi-periodic",
         [](int k) {
             return Lab::Section{std::cos(2.1 * k), std::sin(2.1 * k)};
         },
         0},
    };
    for (const Case& c : cases) {
        Marks.Clear();
        for (int k = 0; k < 30; ++k) Marks.Record(c.At(k).Angle, c.At(k).Velocity);
        EXPECT_EQ(Marks.Settled(), c.Repeat) << c.Name;
        EXPECT_FLOAT_EQ(Marks.Last().Angle, float(c.At(29).Angle)) << c.Name;
        EXPECT_FLOAT_EQ(Marks.Back(3).Angle, float(c.At(26).Angle)) << c.Name;
    }
    // Too few sections to tell.
    Marks.Clear();
    Marks.Record(1, 1);
    Marks.Record(1, 1);
    EXPECT_EQ(Marks.Settled(), 0);
}

TEST_F(PoincareMarksTest, RulesAgainstTheValuesThemselvesLatchOnceSettled) {
    // The angle alone, with the section two before, from the sixth record on.
    Lab::PoincareMarks twoBack{Plane,
                               {.Confirm = 1,
                                .Tolerance = 0.003,
                                .MaxPeriod = 2,
                                .MinPeriod = 2,
                                .MinRecords = 6,
                                .Measure = Lab::SteadyMeasure::OfValue,
                                .Velocity = false,
                                .Latch = true}};
    for (int k = 0; k < 5; ++k) twoBack.Record(k % 2 ? 0.5 : -0.5, 0.1 * k);
    EXPECT_EQ(twoBack.Settled(), 0); // five records only
    twoBack.Record(0.5, 7);          // the velocity does not count
    EXPECT_EQ(twoBack.Settled(), 2);
    twoBack.Record(3, 0); // settled for good
    EXPECT_EQ(twoBack.Settled(), 2);
    twoBack.Clear();
    // |a - b| / |a + 0.1|: near a = -0.099 a drift of 1e-5 a section is already two hundredths in two.
    for (int k = 0; k < 8; ++k) twoBack.Record(-0.099 + 1e-5 * k, 0);
    EXPECT_EQ(twoBack.Settled(), 0);

    // Magnitudes of both, with the section before: a motion repeating with the opposite sign, and one dying away.
    const Lab::SteadyRules magnitudes{.Confirm = 1,
                                      .Tolerance = 0.005,
                                      .MaxPeriod = 1,
                                      .Measure = Lab::SteadyMeasure::OfValue,
                                      .Magnitudes = true,
                                      .Latch = true};
    struct Case {
        const char* Name;
        std::function<Lab::Section(int)> At;
        int Records;
        int Repeat;
    };
    const Case cases[] = {
        {"opposite sign",
         [](int k) {
             return Lab::Section{k % 2 ? 0.8 : -0.8, k % 2 ? -1.2 : 1.2};
         },
         2, 1},
        {"dying away",
         [](int k) {
             return Lab::Section{std::exp(-k), -std::exp(-k)};
         },
         20, 1},
        {"not yet",
         [](int k) {
             return Lab::Section{std::exp(-k), -std::exp(-k)};
         },
         4, 0},
        {"growing",
         [](int k) {
             return Lab::Section{0.1 * k, 0.2};
         },
         30, 0},
    };
    for (const Case& c : cases) {
        Lab::PoincareMarks marks{Plane, magnitudes};
        for (int k = 0; k < c.Records; ++k) marks.Record(c.At(k).Angle, c.At(k).Velocity);
        EXPECT_EQ(marks.Settled(), c.Repeat) << c.Name;
    }
}

TEST_F(PoincareMarksTest, TheRingKeepsTheNewestSectionsAndDrawsThem) {
    for (int k = 0; k < Lab::PoincareMarks::Length + 5; ++k) Marks.Record(k * 1e-3, 0);
    EXPECT_FLOAT_EQ(Marks.Last().Angle, float((Lab::PoincareMarks::Length + 4) * 1e-3));
    EXPECT_FLOAT_EQ(Marks.Back(Lab::PoincareMarks::Length - 1).Angle, float(5e-3));
    Plane.Clear(Qt::black);
    Marks.Clear();
    Marks.Record(1, -1);
    Marks.Record(-1, 0.5);
    Marks.DrawHistory(Qt::gray, 1);
    Marks.DrawLast(Qt::white, 1);
    EXPECT_EQ(Plane.ColorAt(10, -10), QColor(Qt::gray));
    EXPECT_EQ(Plane.ColorAt(-10, 5), QColor(Qt::white));
    EXPECT_EQ(Plane.ColorAt(0, 0), QColor(Qt::black));
}

} // namespace
