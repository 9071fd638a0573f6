#include "Common/Core/NumberReader.h"

#include "Common/Core/NumberLocale.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Core {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Scans [sign] digits [sign digits] [E [sign] digits] from `i` with the given decimal sign, copying it with a point
// into `out`. Returns whether at least one mantissa digit was read; `i` is left after the last character used.
bool Scan(std::string_view text, std::size_t& i, char decimalSign, std::string& out) {
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) out += text[i++];
    bool digits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, digits = true) out += text[i];
    if (i < text.size() && text[i] == decimalSign) {
        out += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, digits = true) out += text[i];
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j) exponent += text[j];
            out += exponent;
            i = j;
        }
    }
    return true;
}

std::optional<double> Finite(const std::string& normalised) {
    const double value = std::strtod(normalised.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ReadNumber(std::string_view text) {
    return ReadNumber(text, DecimalSign());
}

std::optional<double> ReadNumber(std::string_view text, char decimalSign) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::string normalised;
    if (!Scan(text, i, decimalSign, normalised)) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;
    return Finite(normalised);
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::string normalised;
    if (!Scan(text, i, '.', normalised)) return std::nullopt;
    return Finite(normalised);
}

} // namespace Core
