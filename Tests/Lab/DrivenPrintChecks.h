// Checks of the print window that hold alike for both simulators of the driven pair, each run from its own test
// with its model and its way of starting a print run.
#pragma once

#include "Common/Lab/Print/AxisText.h"
#include "Common/Lab/Print/PrintGeometry.h"
#include "Tests/Lab/PrintHarness.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace LabTest {

// A run of plot `type` started from period `begin` on a 10 cm by 3.3 cm plot of an A4 sheet.
template <class Session, class Model, class Make>
std::unique_ptr<Lab::PrintRun> StartedDrivenRun(const Session& s, const Model& m, Make make, int type, int begin,
                                                int periods, Lab::PointsRule rule) {
    const Lab::PrintGeometry g = Lab::ComputeGeometry({.PageWidthTwips = 11906,
                                                       .PageHeightTwips = 16838,
                                                       .WidthTwips = 5680,
                                                       .HeightTwips = 1874,
                                                       .Periods = periods,
                                                       .Rule = rule});
    std::unique_ptr<Lab::PrintRun> run = make(s, m, Lab::PlotType<Lab::FrameAxis>{.Draws = Lab::FrameAxis(type)});
    run->Start({.BeginPeriod = begin, .Geometry = g}, [](int) {});
    return run;
}

// The caption box shows its own text (`atLoad`) after load, the figure caption of a type once one is chosen or the
// box is ticked.
template <class Harness>
void ExpectCaptionBoxKeepsItsText(Harness& h, const std::string& atLoad) {
    auto* caption = h.template Child<QPlainTextEdit>("Text_Caption");
    EXPECT_EQ(caption->toPlainText().toStdString(), atLoad);
    h.Check("Check_Caption", true);
    EXPECT_EQ(caption->toPlainText().toStdString().substr(0, 6), "Fig. 1");
    h.Check("Check_Caption", false);
    h.Choose("Option_Velocity");
    EXPECT_EQ(caption->toPlainText().toStdString().substr(0, 6), "Fig. 2");
}

// A file in a folder that does not exist is reported, creates nothing, and Cancel in the next name box ends Go.
template <class Harness>
void ExpectFailedWriteReported(Harness& h, const std::string& name) {
    h.Check("Check_Write", true);
    h.Boxes.AnswerInput((h.Folder / "no such folder" / name).string());
    h.Boxes.AnswerInput(std::nullopt);
    h.Print->Go();
    ASSERT_FALSE(h.Boxes.Shown.empty());
    EXPECT_EQ(h.Boxes.Shown.back().Title, "Print Job");
    EXPECT_EQ(h.Boxes.Inputs.size(), 2U);
    EXPECT_FALSE(std::filesystem::exists(h.Folder / "no such folder"));
    EXPECT_TRUE(DialogsTest::Find<QPushButton>(*h.Print, "Command_Print")->isEnabled());
}

// A plot without a steady state can be ejected, but More cannot go on past the interval that fixed its scales.
template <class Harness>
void ExpectMoreStaysOff(Harness& h) {
    DialogsTest::Click(*h.Print, "Command_Print");
    EXPECT_TRUE(DialogsTest::Find<QPushButton>(*h.Print, "Command_Eject")->isEnabled());
    EXPECT_FALSE(DialogsTest::Find<QPushButton>(*h.Print, "Command_More")->isEnabled());
}

// The last five lines of the data file written with the description block: two empty lines, then the block.
template <class Harness>
std::vector<std::string> DescriptionTail(Harness& h, const std::string& name) {
    h.Check("Check_Values", true);
    const Rows rows = h.WriteFile(name);
    if (rows.Lines.size() < 5) {
        ADD_FAILURE() << "only " << rows.Lines.size() << " lines";
        return {};
    }
    return {rows.Lines.end() - 5, rows.Lines.end()};
}

// The printed phase plot carries every section the views have stored, and those its own skip adds; the printed
// periods add none. `start(begin)` starts the phase plot over two periods from period `begin`, `pointsPerPeriod`
// points a period.
template <class Session, class Model, class Start>
void ExpectPrintedSections(Session& s, Model& m, Start start, int pointsPerPeriod) {
    s.Options.ShowHistory = true;
    ASSERT_TRUE(m.SkipPeriods(3));
    // The fourth period as a view animates it, in its finer steps: the view's entry 4, unlike any the print run
    // computes.
    if constexpr (requires { m.PrepareGo(); }) m.PrepareGo();
    for (int frame = 0; frame < m.Values().Timing.FramesPerPeriod; ++frame) {
        for (int sub = 0; sub < m.Values().Timing.SubframesPerFrame; ++sub) m.AdvanceSubframe();
        m.EndFrame();
    }
    ASSERT_EQ(m.Motion().PeriodCount, 4);
    auto history = [&](int begin) {
        auto run = start(begin);
        std::vector<Lab::CurvePoint> p(run->Curves().size());
        for (int i = 0; i < 3 * pointsPerPeriod; ++i) run->Sample(p), run->AdvancePoint();
        CircleCanvas canvas;
        run->DrawAfter(canvas, false);
        return canvas.Circles;
    };
    const auto fromStart = history(0), fromTwo = history(2), fromSix = history(6);
    ASSERT_EQ(fromStart.size(), 5U);
    ASSERT_EQ(fromTwo.size(), 5U);
    EXPECT_EQ(fromTwo[4].X, fromStart[4].X);
    EXPECT_EQ(fromTwo[4].Y, fromStart[4].Y);
    ASSERT_EQ(fromSix.size(), 7U);
    EXPECT_NE(fromSix[4].X, fromStart[4].X) << "the skip writes its own section over the stored one";

    s.Options.ShowHistory = false;
    EXPECT_TRUE(history(2).empty());
}

} // namespace LabTest
