// Text files written whole: the data files of computed values and the example sets.
//
// A file is written to a temporary file in the folder of its target and replaces the target only when everything
// was written (`Commit`). A failure leaves the old file whole and reports the system's error text. Lines end with
// carriage return and line feed.
//
// Items are placed in print zones of 14 columns: the first item of a line starts in column 1, every further item at
// the start of the next zone after the text before it, and never touching it: an item that fills or overruns its
// zone pushes the next one to the zone after, so at least one blank always stands between two items.
//
// Numbers take the general form of `Str` with the locale's decimal sign: a blank in place of the sign of a
// non-negative value, no zero before the decimal sign of a value below 1 (" .5235988"), and one blank after the
// number. `Number` writes the single-precision form (the value rounded to a float, at most 7 significant digits, in
// the exponent form where the plain one would not leave a blank in its zone), `Double` the double-precision form (15
// digits).
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Core {

// Outcome of a file operation: empty when it worked, else the system's text of the failure.
struct FileStatus {
    std::string Error;
    int ErrorNumber = 0;

    bool Ok() const { return Error.empty(); }
    explicit operator bool() const { return Ok(); }
};

// Creates an empty file beside `path`, in its folder, under a hidden name of its own, with the mode the file at `path`
// has or a new one would get, and returns its open descriptor (and its name in `tempPath`); -1 with errno on failure.
// What is written there takes the name `path` by a rename once it is whole.
int CreateFileBeside(const std::string& path, std::string& tempPath);

class TextFile {
public:
    static constexpr int ZoneWidth = 14;

    // Prepares the temporary file beside `path`. A target that exists but may not be written fails here, so that a
    // protected file is reported rather than replaced.
    explicit TextFile(std::string path);
    ~TextFile(); // an uncommitted file is discarded and the target stays as it was
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // The first failure so far, if any; writing after a failure does nothing.
    const FileStatus& Status() const { return status_; }
    const std::string& Path() const { return path_; }

    // One item in the next print zone.
    TextFile& Text(std::string_view text);
    TextFile& Number(double value); // single precision
    TextFile& Double(double value); // double precision
    TextFile& Integer(std::int64_t value);

    // A whole line of items: the numbers or texts in their zones, then the line end.
    TextFile& Row(std::initializer_list<double> singles);
    TextFile& Texts(std::initializer_list<std::string_view> texts);

    // Text written as it stands at the current column, outside the zones, such as the bare carriage return that
    // some description lines carry before their line end.
    TextFile& Raw(std::string_view text);
    static constexpr std::string_view Cr = "\r";

    // The text as it stands, then the line end; without text an empty line.
    TextFile& Line(std::string_view text = {});
    TextFile& EndLine();

    // Closes the file and puts it in place of the target. After a failure the target is untouched.
    FileStatus Commit();

    // The item texts, for callers that show the same numbers elsewhere.
    static std::string SingleText(double value);
    static std::string DoubleText(double value);

private:
    void Put(std::string_view text);
    void Fail(int errorNumber);

    std::string path_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
    FileStatus status_;
    std::size_t column_ = 0;  // characters written on the current line
    std::size_t itemEnd_ = 0; // column after the last visible character of the last item
    bool lineHasItem_ = false;
    bool committed_ = false;
};

// A whole text written at once, through a `TextFile`.
FileStatus WriteWholeFile(const std::string& path, std::string_view content);

// A whole file read at once. A file larger than `limit` bytes is refused rather than loaded: none of the files
// the suite reads comes near it.
struct FileContent {
    std::string Text;
    FileStatus Status;
};
FileContent ReadWholeFile(const std::string& path, std::size_t limit = std::size_t{1} << 24);

} // namespace Core
