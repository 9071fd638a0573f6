#include "Common/Core/ExampleSetFile.h"

#include "Common/Core/ListInput.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Core/TextFile.h"

#include <cmath>

namespace Core {

namespace {

// An example set is edited by hand at most; a 16-bit index is more than any set holds.
constexpr std::int64_t MaxLastIndex = 32767;
constexpr std::int64_t FlagLow = -32768, FlagHigh = 32767;

BoxText ExamplesBox(std::string text) {
    return {.Title = "Examples", .Text = std::move(text), .Icon = BoxIcon::Exclamation};
}

ExampleSetReading Damaged(const std::string& path, const ListInput& input) {
    return {.Error = ExamplesBox("The file <" + path + "> is damaged: line" + Str(std::int64_t{input.Line()}) +
                                 " cannot be read.")};
}

std::string Quoted(std::string_view text) {
    return '"' + ReplaceTitleQuotes(text) + '"';
}

} // namespace

std::string ReplaceTitleQuotes(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c == '"') c = '\'';
    return result;
}

std::string DotToSign(std::string_view text, char decimalSign) {
    std::string result(text);
    if (const auto at = result.find('.'); at != std::string::npos) result[at] = decimalSign;
    return result;
}

std::string SignToDot(std::string_view text, char decimalSign) {
    std::string result(text);
    if (const auto at = result.find(decimalSign); at != std::string::npos) result[at] = '.';
    return result;
}

ExampleSetReading ParseExampleSet(std::string_view text, const std::string& path, ExampleSetFormat format,
                                  char decimalSign) {
    ListInput input(text);
    const auto marker = input.ReadText();
    if (!marker || *marker != format.Marker)
        return {.Error = {.Title = "Open Examples",
                          .Text = "The file <" + path + "> is either corrupted or irrelevant.  Choose another file.",
                          .Icon = BoxIcon::Critical},
                .WrongMarker = true};

    ExampleSet set;
    const auto title = input.ReadText();
    if (!title) return Damaged(path, input);
    set.Title = *title;
    const auto lastIndex = input.ReadInteger(-1, MaxLastIndex);
    if (!lastIndex) return Damaged(path, input);

    // Records are added as they prove whole, so a count that the file does not hold costs nothing.
    for (std::int64_t k = 0; k <= *lastIndex; ++k) {
        ExampleRecord record;
        for (std::string* item : {&record.Name, &record.Comment, &record.PeriodText, &record.DepthText,
                                  &record.QualityText, &record.AngleText, &record.VelocityText}) {
            auto value = input.ReadText();
            if (!value) return Damaged(path, input);
            *item = std::move(*value);
        }
        std::int64_t options[5];
        for (auto& option : options) {
            const auto value = input.ReadInteger(FlagLow, FlagHigh);
            if (!value) return Damaged(path, input);
            option = *value;
        }
        record.FrictionOn = options[0] != 0;
        record.AfterFullMode = static_cast<int>(options[1]);
        record.AutoScale = options[2] != 0;
        record.ShowPoincare = options[3] != 0;
        record.ShowHistory = options[4] != 0;
        for (std::string* number :
             {&record.PeriodText, &record.DepthText, &record.QualityText, &record.AngleText, &record.VelocityText})
            *number = DotToSign(*number, decimalSign);
        set.Records.push_back(std::move(record));
    }
    return {.Set = std::move(set)};
}

ExampleSetReading ReadExampleSetFile(const std::string& path, ExampleSetFormat format, char decimalSign) {
    FileContent content = ReadWholeFile(path);
    if (!content.Status) {
        if (content.Status.ErrorNumber == ENOENT)
            return {.Error = ExamplesBox("File " + path + " (with examples data) not found.")};
        return {.Error = ExamplesBox(Str(std::int64_t{content.Status.ErrorNumber}) + " " + content.Status.Error)};
    }
    return ParseExampleSet(content.Text, path, format, decimalSign);
}

std::optional<BoxText> WriteExampleSetFile(const std::string& path, const ExampleSet& set, ExampleSetFormat format,
                                           char decimalSign) {
    TextFile file(path);
    file.Line(Quoted(format.Marker));
    file.Line(Quoted(set.Title));
    file.Integer(static_cast<std::int64_t>(set.Records.size()) - 1).EndLine();
    for (const ExampleRecord& record : set.Records) {
        file.Line(Quoted(record.Name));
        file.Line(Quoted(record.Comment));
        for (const std::string* number :
             {&record.PeriodText, &record.DepthText, &record.QualityText, &record.AngleText, &record.VelocityText})
            file.Line(SignToDot(*number, decimalSign));
        for (int option : {record.FrictionOn ? -1 : 0, record.AfterFullMode, record.AutoScale ? -1 : 0,
                           record.ShowPoincare ? -1 : 0, record.ShowHistory ? -1 : 0})
            file.Integer(option).EndLine();
    }
    const FileStatus status = file.Commit();
    if (status) return std::nullopt;
    return ExamplesBox(status.Error + " (Error" + Str(std::int64_t{status.ErrorNumber}) + ")");
}

std::optional<ExampleInputs> CheckExample(const ExampleRecord& record, const ExampleLimits& limits, char decimalSign) {
    const auto period = ReadNumber(record.PeriodText, decimalSign);
    const auto depth = ReadNumber(record.DepthText, decimalSign);
    const auto quality = ReadNumber(record.QualityText, decimalSign);
    const auto angle = ReadNumber(record.AngleText, decimalSign);
    const auto velocity = ReadNumber(record.VelocityText, decimalSign);
    if (!period || !depth || !quality || !angle || !velocity) return std::nullopt;
    if (*period < limits.MinPeriod || *period > limits.MaxPeriod) return std::nullopt;
    if (*depth < 0 || *depth > limits.MaxDepth) return std::nullopt;
    if (*quality < limits.MinQuality) return std::nullopt;
    if (std::abs(*angle) > limits.MaxAngle || std::abs(*velocity) > limits.MaxVelocity) return std::nullopt;
    if (record.AfterFullMode < 0 || record.AfterFullMode > 2) return std::nullopt;
    const auto text = [decimalSign](double value) { return " " + Format(value, "##0.0#####", decimalSign); };
    return ExampleInputs{.PeriodText = text(*period),
                         .DepthText = text(*depth),
                         .QualityText = text(*quality),
                         .InitAngleText = text(*angle),
                         .InitVelocityText = text(*velocity),
                         .FrictionOn = record.FrictionOn,
                         .AfterFullMode = record.AfterFullMode,
                         .AutoScale = record.AutoScale,
                         .ShowPoincare = record.ShowPoincare,
                         .ShowHistory = record.ShowHistory};
}

BoxText CorruptedExampleBox() {
    return {.Title = "Example", .Text = "This example data is corrupted!", .Icon = BoxIcon::Exclamation};
}

} // namespace Core
