#include "Common/Core/TextFile.h"
#include "Common/Core/ListInput.h"
#include "Common/Core/NumberLocale.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // The longest plain number still leaves its blank within its zone, so the next column stays in place; a text
    // that overruns its zone pushes the next item on.
    file.Row({-1.23456789e-5, -98765.4321, 1.0f / 3});
    file.Text("a name of exactly").Text("x").EndLine();
    file.Line().Raw("Title").Raw(Core::TextFile::Cr).EndLine();
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Contents(path), "time          angle         vel.\r\n"
                              " 0            -.5            2.25 \r\n"
                              "-.00001234568 -98765.43      .3333333 \r\n"
                              "a name of exactly           x\r\n"
                              "\r\n"
                              "Title\r\r\n");
}

TEST(TextFile, NumbersFollowTheDecimalSignAndPrecision) {
    Core::SetDecimalSign(',');
    EXPECT_EQ(Core::TextFile::SingleText(2.5), " 2,5");
    EXPECT_EQ(Core::TextFile::SingleText(0.1), " ,1"); // the float nearest 0.1, not its binary tail
    EXPECT_EQ(Core::TextFile::DoubleText(1.0 / 3), " ,333333333333333");
    Core::SetDecimalSign('.');
    EXPECT_EQ(Core::TextFile::SingleText(1.0 / 3), " .3333333");
    EXPECT_EQ(Core::TextFile::SingleText(1.5e20), " 1.5E+20");
    EXPECT_EQ(Core::TextFile::SingleText(209), " 209");
    // Never more than 13 characters, so that the blank after a number stays within its zone.
    EXPECT_EQ(Core::TextFile::SingleText(8.6576632e-6), " 8.657663E-06");
    EXPECT_EQ(Core::TextFile::SingleText(-0.0001234567), "-.0001234567");
    EXPECT_EQ(Core::TextFile::SingleText(1e-5), " .00001");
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

// A limit on the size of the files the process writes binds every user, the superuser too: a write that the device
// refuses half-way keeps the old file.
struct FileSizeLimit {
    rlimit Previous{};
    void (*PreviousHandler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        const rlimit limit{bytes, Previous.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
};

TEST(TextFile, FailuresCarryTheSystemTextAndLeaveTheOldFile) {
    TempFolder folder;
    // The system's own text, in the desktop's language.
    const auto failure = [](int number) { return Core::FileStatus{std::strerror(number), number}; };
    const auto expectFailure = [](const Core::FileStatus& status, const Core::FileStatus& expected) {
        EXPECT_EQ(status.Error, expected.Error);
        EXPECT_EQ(status.ErrorNumber, expected.ErrorNumber);
    };
    expectFailure(Core::WriteWholeFile(folder.File("no/such/folder.dat"), "x"), failure(ENOENT));
    EXPECT_FALSE(Core::WriteWholeFile("", "x"));
    // A file in the place of the folder.
    ASSERT_TRUE(Core::WriteWholeFile(folder.File("plain"), "old"));
    expectFailure(Core::WriteWholeFile(folder.File("plain/daru.dat"), "x"), failure(ENOTDIR));
    // A folder in the way of the file: the rename fails and the folder stays.
    fs::create_directory(folder.Path / "taken.dat");
    EXPECT_FALSE(Core::WriteWholeFile(folder.File("taken.dat"), "x"));
    EXPECT_TRUE(fs::is_directory(folder.Path / "taken.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator()), 2);

    const std::string path = folder.File("force.dat");
    ASSERT_TRUE(Core::WriteWholeFile(path, "old"));
    {
        const FileSizeLimit limit(1000);
        Core::TextFile file(path);
        for (int row = 0; row < 1000; ++row) file.Row({0.5, -1.0 / 3, 1e-7});
        expectFailure(file.Commit(), failure(EFBIG));
    }
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator()), 3); // no temporary left
}

// A file the user may not write is reported rather than replaced, although its folder would let a new file take its
// place. The superuser may write any file, so the write runs as an ordinary user.
TEST(TextFile, AProtectedFileIsReportedAndKept) {
    TempFolder folder;
    fs::permissions(folder.Path, fs::perms::all);
    const std::string path = folder.File("protected.dat");
    ASSERT_TRUE(Core::WriteWholeFile(path, "old"));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(2);
        const Core::FileStatus status = Core::WriteWholeFile(path, "new");
        ::_exit(status.ErrorNumber == EACCES && status.Error == std::strerror(EACCES) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write as an ordinary user gave " << status;
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator()), 1);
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
