#include "Common/Core/ListInput.h"

#include <algorithm>

namespace Core {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void ListInput::SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
}

// After an item: blanks, then one comma or one line end.
void ListInput::SkipSeparator() {
    SkipBlanks();
    if (at_ >= text_.size()) return;
    if (text_[at_] == ',') {
        ++at_;
    } else if (text_[at_] == '\r') {
        ++at_;
        if (at_ < text_.size() && text_[at_] == '\n') ++at_;
    } else if (text_[at_] == '\n') {
        ++at_;
    }
}

std::optional<std::string> ListInput::ReadText() {
    SkipBlanks();
    if (at_ >= text_.size()) return std::nullopt;
    if (text_[at_] == '"') {
        const std::size_t close = text_.find('"', at_ + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string item(text_.substr(at_ + 1, close - at_ - 1));
        at_ = close + 1;
        SkipSeparator();
        return item;
    }
    std::size_t end = at_;
    while (end < text_.size() && text_[end] != ',' && !IsLineEnd(text_[end])) ++end;
    std::string_view item = text_.substr(at_, end - at_);
    while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
    at_ = end;
    SkipSeparator();
    return std::string(item);
}

std::optional<std::int64_t> ListInput::ReadInteger(std::int64_t low, std::int64_t high) {
    SkipBlanks();
    std::size_t i = at_;
    const bool negative = i < text_.size() && text_[i] == '-';
    if (i < text_.size() && (text_[i] == '-' || text_[i] == '+')) ++i;
    const std::size_t digitsStart = i;
    std::int64_t magnitude = 0;
    constexpr std::int64_t Cap = std::int64_t{1} << 53;
    for (; i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; ++i)
        magnitude = std::min(Cap, magnitude * 10 + (text_[i] - '0'));
    if (i == digitsStart) return std::nullopt;
    if (i < text_.size() && !IsBlank(text_[i]) && text_[i] != ',' && !IsLineEnd(text_[i])) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < low || value > high) return std::nullopt;
    at_ = i;
    SkipSeparator();
    return value;
}

bool ListInput::AtEnd() const {
    return std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(at_), text_.end(),
                       [](char c) { return IsBlank(c) || IsLineEnd(c); });
}

int ListInput::Line() const {
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at_), '\n'));
}

} // namespace Core
