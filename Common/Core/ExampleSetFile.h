// Example sets of the two parametric simulators: a title and a list of examples, each a complete set of model
// inputs with a name and a comment, stored as a text file of one item per line.
//
//   line 1            the marker of the simulator, in double quotes ("$p", "$s")
//   line 2            the title, in double quotes
//   line 3            the last index (count - 1), a whole number: " 2 "; -1 for an empty set
//   12 lines each     name and comment in double quotes; period, depth, quality, angle and velocity texts
//                     unquoted with a decimal point; friction, after-full mode, auto scale, Poincare sections and
//                     history as whole numbers (flags -1 / 0)
//
// In memory the five number texts carry the locale's decimal sign; in the file always the point. A double quote
// cannot stand inside a quoted item, so names, comments and the title are stored with apostrophes in its place.
#pragma once

#include "Common/Core/BoxText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

struct ExampleRecord {
    std::string Name;
    std::string Comment;
    std::string PeriodText;   // modulation period T in natural periods
    std::string DepthText;    // depth of modulation m in percent
    std::string QualityText;  // quality factor Q
    std::string AngleText;    // initial angle, degrees
    std::string VelocityText; // initial angular velocity, natural-frequency units
    bool FrictionOn = true;
    int AfterFullMode = 2; // 0 draw over, 1 erase and go on, 2 pause
    bool AutoScale = true;
    bool ShowPoincare = false;
    bool ShowHistory = false;

    bool operator==(const ExampleRecord&) const = default;
};

struct ExampleSet {
    std::string Title;
    std::vector<ExampleRecord> Records = {}; // in list order; empty for an empty set

    bool operator==(const ExampleSet&) const = default;
};

// The marker that tells one simulator's sets from the other's.
struct ExampleSetFormat {
    std::string_view Marker;
};

// A set read whole, or the box that tells why not. Nothing of a refused file is kept.
struct ExampleSetReading {
    std::optional<ExampleSet> Set = {};
    BoxText Error = {};
    bool WrongMarker = false; // the file belongs to something else: the window offers the Open dialog
};

ExampleSetReading ReadExampleSetFile(const std::string& path, ExampleSetFormat format, char decimalSign);
ExampleSetReading ParseExampleSet(std::string_view text, const std::string& path, ExampleSetFormat format,
                                  char decimalSign);

// Writes the set whole; the old file is replaced only on success. The error box names the system's error.
std::optional<BoxText> WriteExampleSetFile(const std::string& path, const ExampleSet& set, ExampleSetFormat format,
                                           char decimalSign);

// Every double quote becomes an apostrophe.
std::string ReplaceTitleQuotes(std::string_view text);

// The first point of a text becomes the decimal sign, or the decimal sign becomes a point.
std::string DotToSign(std::string_view text, char decimalSign);
std::string SignToDot(std::string_view text, char decimalSign);

// The model inputs of an example, checked and in the form the model holds them: each number text is the value
// formatted "##0.0#####" after one blank.
struct ExampleInputs {
    std::string PeriodText, DepthText, QualityText, InitAngleText, InitVelocityText;
    bool FrictionOn = true;
    int AfterFullMode = 2;
    bool AutoScale = true;
    bool ShowPoincare = false;
    bool ShowHistory = false;
};

// The ranges an example must keep, those of the simulator's Settings dialog.
struct ExampleLimits {
    double MinPeriod, MaxPeriod;
    double MaxDepth;
    double MinQuality;
    double MaxAngle;    // degrees, either sign
    double MaxVelocity; // natural-frequency units, either sign
};

// The inputs when every text is a number within the limits and the options are valid; otherwise no value, and the
// window shows `CorruptedExampleBox`.
std::optional<ExampleInputs> CheckExample(const ExampleRecord& record, const ExampleLimits& limits, char decimalSign);
BoxText CorruptedExampleBox();

} // namespace Core
