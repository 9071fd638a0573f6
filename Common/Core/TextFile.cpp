#include "Common/Core/TextFile.h"

#include "Common/Core/NumberPattern.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Core {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The mode a new file gets from the user's file-creation mask, or the mode of the file it replaces.
mode_t ModeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

int CreateFileBeside(const std::string& path, std::string& tempPath) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) return -1;
    ::fchmod(descriptor, ModeFor(path));
    tempPath = name;
    return descriptor;
}

TextFile::TextFile(std::string path)
    : path_(std::move(path)) {
    if (path_.empty()) {
        Fail(ENOENT);
        return;
    }
    if (::access(path_.c_str(), F_OK) == 0 && ::access(path_.c_str(), W_OK) != 0) {
        Fail(errno);
        return;
    }
    const int descriptor = CreateFileBeside(path_, tempPath_);
    if (descriptor < 0) {
        Fail(errno);
        return;
    }
    file_ = ::fdopen(descriptor, "wb");
    if (!file_) {
        Fail(errno);
        ::close(descriptor);
    }
}

TextFile::~TextFile() {
    if (file_) std::fclose(file_);
    if (!committed_ && !tempPath_.empty()) std::remove(tempPath_.c_str());
}

void TextFile::Fail(int errorNumber) {
    if (!status_.Ok()) return;
    status_.ErrorNumber = errorNumber;
    status_.Error = std::strerror(errorNumber);
}

void TextFile::Put(std::string_view text) {
    if (!status_.Ok() || !file_ || text.empty()) return; // an empty view may hold no buffer at all
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(errno ? errno : EIO);
    column_ += text.size();
}

std::string TextFile::SingleText(double value) {
    // Within its zone with the blank after it, so that every column of a row starts where it should.
    return Str(static_cast<double>(static_cast<float>(value)), 7, ZoneWidth - 1);
}

std::string TextFile::DoubleText(double value) {
    return Str(value, 15);
}

TextFile& TextFile::Text(std::string_view text) {
    if (lineHasItem_) {
        std::size_t next = (itemEnd_ / ZoneWidth + 1) * ZoneWidth;
        while (next < column_) next += ZoneWidth;
        Put(std::string(next - column_, ' '));
    }
    const std::size_t trailing = text.size() - std::min(text.size(), text.find_last_not_of(' ') + 1);
    Put(text);
    itemEnd_ = column_ - trailing;
    lineHasItem_ = true;
    return *this;
}

TextFile& TextFile::Number(double value) {
    return Text(SingleText(value) + ' ');
}

TextFile& TextFile::Double(double value) {
    return Text(DoubleText(value) + ' ');
}

TextFile& TextFile::Integer(std::int64_t value) {
    return Text(Str(value) + ' ');
}

TextFile& TextFile::Row(std::initializer_list<double> singles) {
    for (double value : singles) Number(value);
    return EndLine();
}

TextFile& TextFile::Texts(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) Text(text);
    return EndLine();
}

TextFile& TextFile::Raw(std::string_view text) {
    Put(text);
    itemEnd_ = column_;
    lineHasItem_ = lineHasItem_ || !text.empty();
    return *this;
}

TextFile& TextFile::Line(std::string_view text) {
    Put(text);
    return EndLine();
}

TextFile& TextFile::EndLine() {
    Put(LineEnd);
    column_ = 0;
    itemEnd_ = 0;
    lineHasItem_ = false;
    return *this;
}

FileStatus TextFile::Commit() {
    if (committed_) return status_;
    if (file_) {
        if (status_.Ok() && std::fflush(file_) != 0) Fail(errno);
        if (status_.Ok() && ::fsync(::fileno(file_)) != 0) Fail(errno);
        if (std::fclose(file_) != 0) Fail(errno);
        file_ = nullptr;
    }
    if (status_.Ok() && std::rename(tempPath_.c_str(), path_.c_str()) != 0) Fail(errno);
    if (status_.Ok())
        committed_ = true;
    else if (!tempPath_.empty())
        std::remove(tempPath_.c_str());
    tempPath_.clear();
    return status_;
}

FileStatus WriteWholeFile(const std::string& path, std::string_view content) {
    TextFile file(path);
    file.Raw(content);
    return file.Commit();
}

FileContent ReadWholeFile(const std::string& path, std::size_t limit) {
    FileContent content;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        content.Status = {std::strerror(errno), errno};
        return content;
    }
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (content.Text.size() + got > limit) {
            content.Status = {std::strerror(EFBIG), EFBIG};
            break;
        }
        content.Text.append(buffer, got);
    }
    if (content.Status.Ok() && std::ferror(file)) content.Status = {std::strerror(EIO), EIO};
    std::fclose(file);
    if (!content.Status.Ok()) content.Text.clear();
    return content;
}

} // namespace Core
