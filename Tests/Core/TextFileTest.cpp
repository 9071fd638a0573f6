#include "Common/Core/TextFile.h"
#include "Common/Core/ListInput.h"
#include "Common/Core/NumberLocale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path Path = fs::temp_directory_path() / ("vib_textfile_" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(Path); }
    ~TempFolder() {
        fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(Path);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }
};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TextFile, ItemsStandInPrintZonesAndNumbersNeverTouch) {
    TempFolder folder;
    const std::string path = folder.File("daru.dat");
    Core::TextFile file(path);
    file.Texts({"time", "angle", "vel."});
    file.Row({0, -0.5, 2.25});
    // A number whose plain form would fill its zone takes the exponent form, so the next column stays in place; a
    // text that overruns its zone pushes the next item on.
    file.Row({-1.23456789e-5, -98765.4321, 1.0f / 3});
    file.Text("a name of exactly").Text("x").EndLine();
    file.Line().Raw("Title").Raw(Core::TextFile::Cr).EndLine();
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Contents(path), "time          angle         vel.\r\n"
                              " 0            -0.5           2.25 \r\n"
                              "-1.234568E-05 -98765.43      0.3333333 \r\n"
                              "a name of exactly           x\r\n"
                              "\r\n"
                              "Title\r\r\n");
}

TEST(TextFile, NumbersFollowTheDecimalSignAndPrecision) {
    Core::SetDecimalSign(',');
    EXPECT_EQ(Core::TextFile::SingleText(2.5), " 2,5");
    EXPECT_EQ(Core::TextFile::SingleText(0.1), " 0,1"); // the float nearest 0.1, not its binary tail
    EXPECT_EQ(Core::TextFile::DoubleText(1.0 / 3), " 0,333333333333333");
    Core::SetDecimalSign('.');
    EXPECT_EQ(Core::TextFile::SingleText(1.0 / 3), " 0.3333333");
    EXPECT_EQ(Core::TextFile::SingleText(1.5e20), " 1.5E+20");
    EXPECT_EQ(Core::TextFile::SingleText(209), " 209");
    // Never more than 13 characters, so that the blank after a number stays within its zone.
    EXPECT_EQ(Core::TextFile::SingleText(8.657663e-5), " 8.657663E-05");
    EXPECT_EQ(Core::TextFile::SingleText(-0.0001234567), "-0.0001234567");
    EXPECT_EQ(Core::TextFile::SingleText(1e-5), " 0.00001");
}

TEST(TextFile, OldFileStaysWholeUntilTheNewOneIsComplete) {
    TempFolder folder;
    const std::string path = folder.File("parres.dat");
    ASSERT_TRUE(Core::WriteWholeFile(path, "old"));
    {
        Core::TextFile unfinished(path);
        unfinished.Line("new");
        EXPECT_EQ(Contents(path), "old"); // nothing replaced while writing
    }                                     // dropped without Commit
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator()), 1); // no temporary left

    Core::TextFile file(path);
    file.Line("new");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Contents(path), "new\r\n");
}

TEST(TextFile, FailuresCarryTheSystemTextAndLeaveTheOldFile) {
    TempFolder folder;
    EXPECT_EQ(Core::WriteWholeFile(folder.File("no/such/folder.dat"), "x").Error, "No such file or directory");
    EXPECT_FALSE(Core::WriteWholeFile("", "x"));
    // A folder in the way of the file: the rename fails and the folder stays.
    fs::create_directory(folder.Path / "taken.dat");
    EXPECT_FALSE(Core::WriteWholeFile(folder.File("taken.dat"), "x"));
    EXPECT_TRUE(fs::is_directory(folder.Path / "taken.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator()), 1);
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string path = folder.File("protected.dat");
    ASSERT_TRUE(Core::WriteWholeFile(path, "old"));
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_EQ(Core::WriteWholeFile(path, "new").Error, "Permission denied");
    EXPECT_EQ(Contents(path), "old");
}

TEST(ListInput, ReadsQuotedUnquotedAndWholeItems) {
    Core::ListInput input("\"$p\"\r\n\"two\r\nlines, quoted\"\r\n 0.5 \r\n-1 \r\n 12 , 7\n\"x\"");
    EXPECT_EQ(input.ReadText(), "$p");
    EXPECT_EQ(input.ReadText(), "two\r\nlines, quoted");
    EXPECT_EQ(input.ReadText(), "0.5");
    EXPECT_EQ(input.ReadInteger(-1, 1), -1);
    EXPECT_EQ(input.ReadInteger(0, 100), 12);
    EXPECT_EQ(input.ReadInteger(0, 5), std::nullopt); // out of range
    EXPECT_EQ(input.ReadInteger(0, 100), 7);
    EXPECT_EQ(input.ReadInteger(0, 100), std::nullopt); // a text where a number is expected
    EXPECT_EQ(input.ReadText(), "x");
    EXPECT_TRUE(input.AtEnd());
    EXPECT_EQ(input.ReadText(), std::nullopt);
    for (const char* bad : {"1.5", "12x", "-", "", "99999999999999999999999"})
        EXPECT_EQ(Core::ListInput(bad).ReadInteger(-32768, 32767), std::nullopt) << bad;
    EXPECT_EQ(Core::ListInput("\"unclosed").ReadText(), std::nullopt);
}

} // namespace
