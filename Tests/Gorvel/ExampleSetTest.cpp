#include "Gorvel/ExampleSet.h"

#include "Common/Core/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path Path = fs::temp_directory_path() / ("vib_gorvel_examples_" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(Path); }
    ~TempFolder() { fs::remove_all(Path); }
    std::string File(const std::string& name) const { return (Path / name).string(); }
};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Core::ExampleSet SmallSet(char sign) {
    const std::string half = std::string(" 0") + sign + "5";
    return {.Title = "Parametric swings",
            .Records = {{.Name = " Resonance n = 1",
                         .Comment = "Weights jump twice\r\na period.",
                         .PeriodText = half,
                         .DepthText = " 25",
                         .QualityText = std::string(" 15") + sign + "0",
                         .AngleText = "-20",
                         .VelocityText = " 0",
                         .FrictionOn = true,
                         .AfterFullMode = 1},
                        {.Name = " Free",
                         .Comment = "",
                         .PeriodText = " 1",
                         .DepthText = " 0",
                         .QualityText = " 100",
                         .AngleText = " 0",
                         .VelocityText = std::string(" 1") + sign + "25",
                         .FrictionOn = false,
                         .AfterFullMode = 0,
                         .AutoScale = false,
                         .ShowPoincare = true,
                         .ShowHistory = true}}};
}

constexpr const char* SmallFile =
    "\"$p\"\r\n\"Parametric swings\"\r\n 1 \r\n"
    "\" Resonance n = 1\"\r\n\"Weights jump twice\r\na period.\"\r\n"
    " 0.5\r\n 25\r\n 15.0\r\n-20\r\n 0\r\n-1 \r\n 1 \r\n-1 \r\n 0 \r\n 0 \r\n"
    "\" Free\"\r\n\"\"\r\n 1\r\n 0\r\n 100\r\n 0\r\n 1.25\r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n-1 \r\n";

TEST(ExampleSet, WritesTheFileLineByLineAndReadsItBackWithEitherDecimalSign) {
    TempFolder folder;
    for (char sign : {'.', ','}) {
        const std::string path = folder.File("gorvel3.dat");
        ASSERT_FALSE(Core::WriteExampleSetFile(path, SmallSet(sign), Gorvel::ExampleFormat, sign));
        EXPECT_EQ(Contents(path), SmallFile) << sign; // the file always holds points
        const auto read = Core::ReadExampleSetFile(path, Gorvel::ExampleFormat, sign);
        ASSERT_TRUE(read.Set) << read.Error.Text;
        // Unquoted number texts lose their leading blank on reading; everything else comes back as it was.
        Core::ExampleSet expected = SmallSet(sign);
        for (auto& r : expected.Records)
            for (std::string* t : {&r.PeriodText, &r.DepthText, &r.QualityText, &r.AngleText, &r.VelocityText})
                if (t->starts_with(' ')) t->erase(0, 1);
        EXPECT_EQ(*read.Set, expected) << sign;
    }
}

TEST(ExampleSet, QuotesBecomeApostrophesSoThatTheFileReadsBack) {
    TempFolder folder;
    const std::string path = folder.File("quotes.dat");
    Core::ExampleSet set = SmallSet('.');
    set.Title = "The \"best\" set";
    set.Records[0].Name = " A \"name\"";
    set.Records[0].Comment = "say \"hi\"";
    ASSERT_FALSE(Core::WriteExampleSetFile(path, set, Gorvel::ExampleFormat, '.'));
    const auto read = Core::ReadExampleSetFile(path, Gorvel::ExampleFormat, '.');
    ASSERT_TRUE(read.Set);
    EXPECT_EQ(read.Set->Title, "The 'best' set");
    EXPECT_EQ(read.Set->Records[0].Name, " A 'name'");
    EXPECT_EQ(read.Set->Records[0].Comment, "say 'hi'");
    EXPECT_EQ(read.Set->Records.size(), 2u);
}

TEST(ExampleSet, AnEmptySetIsAnEmptyList) {
    TempFolder folder;
    const std::string path = folder.File("empty.dat");
    ASSERT_FALSE(Core::WriteExampleSetFile(path, {.Title = "Nothing yet"}, Gorvel::ExampleFormat, '.'));
    EXPECT_EQ(Contents(path), "\"$p\"\r\n\"Nothing yet\"\r\n-1 \r\n");
    const auto read = Core::ReadExampleSetFile(path, Gorvel::ExampleFormat, '.');
    ASSERT_TRUE(read.Set);
    EXPECT_TRUE(read.Set->Records.empty());
}

TEST(ExampleSet, EveryTruncationIsRefusedOrReadWhole) {
    const std::string text = SmallFile;
    for (std::size_t length = 0; length < text.size(); ++length) {
        const auto read = Core::ParseExampleSet(text.substr(0, length), "cut.dat", Gorvel::ExampleFormat, '.');
        if (!read.Set) {
            EXPECT_FALSE(read.Error.Text.empty()) << length;
            continue;
        }
        // Only a cut inside the last line ending may still read, and then it reads everything.
        EXPECT_GE(length, text.size() - 5) << length;
        EXPECT_EQ(read.Set->Records.size(), 2u) << length;
        EXPECT_EQ(read.Set->Records[1].ShowHistory, true) << length;
    }
}

TEST(ExampleSet, ForeignAndDamagedFilesAreRefusedWithTheirMessages) {
    struct Case {
        const char* Text;
        const char* Title;
        bool WrongMarker;
    };
    const Case cases[] = {
        {"\"$s\"\r\n\"Lintum set\"\r\n-1 \r\n", "Open Examples", true}, // the other simulator's set
        {"", "Open Examples", true},
        {"\x7f"
         "ELF\x02\x01\x01",
         "Open Examples", true},
        {"\"$p\"\r\n\"Huge\"\r\n 2000000000 \r\n", "Examples", false}, // a count beyond any set: no allocation
        {"\"$p\"\r\n\"Huge\"\r\n 30000 \r\n", "Examples", false},      // a count the file does not hold
        {"\"$p\"\r\n\"Negative\"\r\n-5 \r\n", "Examples", false},
        {"\"$p\"\r\n\"Flag\"\r\n 0 \r\n\"n\"\r\n\"c\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\nyes\r\n0\r\n0\r\n0\r\n0\r\n",
         "Examples", false},
    };
    for (const Case& c : cases) {
        const auto read = Core::ParseExampleSet(c.Text, "x.dat", Gorvel::ExampleFormat, '.');
        EXPECT_FALSE(read.Set) << c.Text;
        EXPECT_EQ(read.Error.Title, c.Title) << c.Text;
        EXPECT_EQ(read.WrongMarker, c.WrongMarker) << c.Text;
    }
    EXPECT_EQ(Core::ParseExampleSet("\"$s\"", "lintum1.dat", Gorvel::ExampleFormat, '.').Error.Text,
              "The file <lintum1.dat> is either corrupted or irrelevant.  Choose another file.");
    TempFolder folder;
    EXPECT_EQ(Core::ReadExampleSetFile(folder.File("gorvel1.dat"), Gorvel::ExampleFormat, '.').Error.Text,
              "File " + folder.File("gorvel1.dat") + " (with examples data) not found.");
}

TEST(ExampleSet, FailedSaveKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.File("gorvel3.dat");
    ASSERT_TRUE(Core::WriteWholeFile(path, SmallFile));
    const auto error =
        Core::WriteExampleSetFile(folder.File("missing/gorvel3.dat"), SmallSet('.'), Gorvel::ExampleFormat, '.');
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Title, "Examples");
    EXPECT_EQ(error->Text, std::string(std::strerror(ENOENT)) + " (Error 2)"); // the system's text, in its language
    EXPECT_EQ(Contents(path), SmallFile);
}

TEST(ExampleSet, ExamplesAreCheckedAgainstTheSettingsLimits) {
    const Core::ExampleRecord good = SmallSet('.').Records[0];
    const auto inputs = Core::CheckExample(good, Gorvel::ExampleLimits, '.');
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->PeriodText, " 0.5");
    EXPECT_EQ(inputs->DepthText, " 25.0");
    EXPECT_EQ(inputs->InitAngleText, " -20.0");
    EXPECT_EQ(inputs->AfterFullMode, 1);
    EXPECT_TRUE(Core::CheckExample(SmallSet(',').Records[1], Gorvel::ExampleLimits, ','));

    using Field = std::string Core::ExampleRecord::*;
    const struct {
        Field Member;
        const char* Text;
        bool Valid;
    } cases[] = {
        {&Core::ExampleRecord::PeriodText, "0", false},     {&Core::ExampleRecord::PeriodText, "0.01", true},
        {&Core::ExampleRecord::PeriodText, "3.5", false},   {&Core::ExampleRecord::DepthText, "100", false},
        {&Core::ExampleRecord::DepthText, "0", true},       {&Core::ExampleRecord::QualityText, "0", false},
        {&Core::ExampleRecord::QualityText, "0.2", true},   {&Core::ExampleRecord::AngleText, "400", false},
        {&Core::ExampleRecord::AngleText, "0", true},       {&Core::ExampleRecord::VelocityText, "-11", false},
        {&Core::ExampleRecord::VelocityText, "abc", false}, {&Core::ExampleRecord::PeriodText, "0,5", false},
    };
    for (const auto& c : cases) {
        Core::ExampleRecord record = good;
        record.*c.Member = c.Text;
        EXPECT_EQ(Core::CheckExample(record, Gorvel::ExampleLimits, '.').has_value(), c.Valid) << c.Text;
    }
    Core::ExampleRecord badMode = good;
    badMode.AfterFullMode = 3;
    EXPECT_FALSE(Core::CheckExample(badMode, Gorvel::ExampleLimits, '.'));
    EXPECT_EQ(Core::CorruptedExampleBox().Text, "This example data is corrupted!");
}

} // namespace
