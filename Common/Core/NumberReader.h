// Reading numbers typed by the user or stored in files. Reading never throws: a text that is no finite number gives
// no value.
#pragma once

#include <optional>
#include <string_view>

namespace Core {

// The whole text as a number with the locale's decimal sign, blanks around it allowed: " -12,5" in a comma locale.
// An exponent ("1E3") is accepted. Empty texts, a lone sign or decimal sign, and anything left over give no value.
std::optional<double> ReadNumber(std::string_view text);
std::optional<double> ReadNumber(std::string_view text, char decimalSign);

// The number at the start of the text, with the point as decimal sign whatever the locale; reading stops at the first
// character that cannot continue it ("12abc" is 12, "2,5" is 2). No value when the text starts with no digit.
std::optional<double> ReadLeadingNumber(std::string_view text);

} // namespace Core
