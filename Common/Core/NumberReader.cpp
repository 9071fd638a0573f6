#include "Common/Core/NumberReader.h"

#include "Common/Core/NumberLocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Core {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as the scan leaves it: the sign, the digits with a point and the exponent, which the C++ conversion
// reads the same in every locale of the C library.
struct Scanned {
    bool Negative = false;
    std::string Plain; // digits, a point and "e" with the exponent's sign and digits; no sign of its own
    // The place of the first significant digit before the exponent: 0 for the units, -1 for the tenths.
    int Lead = 0;
    long Exponent = 0;
};

// Scans [sign] digits [sign digits] [E [sign] digits] from `i` with the given decimal sign. Returns whether at
// least one mantissa digit was read; `i` is left after the last character used.
bool Scan(std::string_view text, std::size_t& i, char decimalSign, Scanned& out) {
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) out.Negative = text[i++] == '-';
    bool digits = false, significant = false;
    int integerDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, digits = true) {
        out.Plain += text[i];
        if (significant || text[i] != '0') ++integerDigits, significant = true;
    }
    out.Lead = integerDigits - 1;
    if (i < text.size() && text[i] == decimalSign) {
        out.Plain += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, digits = true) {
            out.Plain += text[i];
            if (significant) continue;
            if (text[i] == '0')
                --out.Lead;
            else
                significant = true;
        }
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        const bool negative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            out.Plain += negative ? "e-" : "e";
            constexpr long Far = 100000; // beyond every double, and far from overflowing the count
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                out.Plain += text[j];
                out.Exponent = std::min(Far, out.Exponent * 10 + (text[j] - '0'));
            }
            if (negative) out.Exponent = -out.Exponent;
            i = j;
        }
    }
    return true;
}

// The value of a scanned number. One too large for a double gives none; one below 1 that is still out of range is
// too small to be told from zero, and is zero.
std::optional<double> Finite(const Scanned& number) {
    double value = 0;
    const char* end = number.Plain.data() + number.Plain.size();
    const auto [used, error] = std::from_chars(number.Plain.data(), end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range && number.Lead + number.Exponent < 0)
        value = 0;
    else if (error != std::errc() || used != end || !std::isfinite(value))
        return std::nullopt;
    return number.Negative ? -value : value;
}

} // namespace

std::optional<double> ReadNumber(std::string_view text) {
    return ReadNumber(text, DecimalSign());
}

std::optional<double> ReadNumber(std::string_view text, char decimalSign) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    Scanned number;
    if (!Scan(text, i, decimalSign, number)) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;
    return Finite(number);
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    Scanned number;
    if (!Scan(text, i, '.', number)) return std::nullopt;
    return Finite(number);
}

} // namespace Core
