// Reading items of text files written in lines of items: the example sets and the period tables.
//
// Items are separated by line ends or commas; blanks before an item are skipped. A quoted item runs to its closing
// quote, line ends included, and loses the quotes. An unquoted text runs to the next comma or line end and loses
// its surrounding blanks. A whole number ends at a blank, comma or line end. A line end is CR LF, LF or CR.
// Every read gives no value when the item is missing or malformed; the reader then stays where it failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Core {

class ListInput {
public:
    explicit ListInput(std::string_view text)
        : text_(text) {}

    std::optional<std::string> ReadText();
    // A whole number within [low, high]; "12x", "1.5" or a value outside the range give no value.
    std::optional<std::int64_t> ReadInteger(std::int64_t low, std::int64_t high);

    // Only blanks and line ends are left.
    bool AtEnd() const;
    // The 1-based line of the reading position, for messages.
    int Line() const;

private:
    void SkipBlanks();
    void SkipSeparator();

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace Core
