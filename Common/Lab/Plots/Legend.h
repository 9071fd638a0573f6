// The legend of a plot view: a small picture with one short line for each curve, in the curve's colour, and the
// curves' names beside it, inside a frame "Legend".
//
// The names stand in one label (lines of one text), or, when LegendSpec::Labels names them, in one label each, top to
// bottom; either way they are the view's own labels and open the context menu like the frame.
//
//     Lab::PlotLegend legend(window, spec);
//     layout->addWidget(legend.Frame());
//     legend.Draw(palette, 2);   // on activation: the scheme's colours and the curves' width
#pragma once

#include "Common/Core/ColorScheme.h"

#include <QSize>

#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace Toolkit {
class Picture;
}

namespace Lab {

// A line of the legend: its colour slot and its height as a fraction of the legend picture, from the top.
struct LegendLine {
    Core::Color Core::Palette::*Slot = nullptr;
    double Height = 0.5;
};

// A name beside the lines in a label of its own.
struct LegendLabel {
    const char* Name = nullptr;
    const char* Text = nullptr;
};

struct LegendSpec {
    std::vector<LegendLine> Lines{};
    // Label18 beside the lines; groups parted by a blank line (Label18, Label19) stand each beside its own lines.
    const char* Text = nullptr;
    // With a text here the names break into lines no wider than it, each line beside a line of the legend.
    const char* WrapAt = nullptr;
    bool Thick = true;                 // the lines as wide as the curves, else one pixel
    QSize Pixels{60, 34};              // the legend picture
    std::vector<LegendLabel> Labels{}; // in place of Text
    const char* FrameName = "Frame_Legend";
    const char* PictureName = "Pic_Legend";
    double LineFrom = 1.0 / 6, LineTo = 5.0 / 6; // the lines' ends, as fractions of the picture's width
};

class PlotLegend {
public:
    PlotLegend(QWidget* parent, const LegendSpec& spec);

    QGroupBox* Frame() const { return Box; }
    Toolkit::Picture& Picture() const { return *Pic; }
    std::vector<QWidget*> Owners() const; // the frame, the picture and the labels: where the context menu opens

    // The lines in the scheme's colours, as wide as the curves unless the legend's lines are thin.
    void Draw(const Core::Palette& colors, double curveWidth);

private:
    const LegendSpec& Spec;
    QGroupBox* Box;
    Toolkit::Picture* Pic;
    std::vector<QLabel*> Names;
};

} // namespace Lab
