#include "Common/Core/NumberPattern.h"

#include "Common/Core/NumberLocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace Core {

namespace {

// A non-negative decimal number as its digits and the count of digits before the point (which may be zero,
// negative or larger than the digit count).
struct Decimal {
    std::vector<int> Digits;
    int PointPosition = 0;
};

// Fifteen significant digits: every double that the suite shows or writes is meant at most this precisely, and
// they hide the binary noise of values such as 2.675.
Decimal ToDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    // The C++ conversion, unlike printf, writes the same digits in every locale of the C library.
    char buffer[40];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.Digits.push_back(*p - '0');
    int exponent = 0;
    if (p != end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    d.PointPosition = exponent + 1;
    return d;
}

// Rounds to `places` digits after the point, halves away from zero.
void RoundTo(Decimal& d, int places) {
    const int keep = d.PointPosition + places;
    if (keep < 0) {
        d.Digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.Digits.size())) return;
    const bool up = d.Digits[keep] >= 5;
    d.Digits.resize(keep);
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        if (++d.Digits[i] < 10) break;
        d.Digits[i] = 0;
    }
    if (i < 0) {
        d.Digits.insert(d.Digits.begin(), 1);
        ++d.PointPosition;
    }
}

bool IsZero(const Decimal& d) {
    for (int digit : d.Digits)
        if (digit != 0) return false;
    return true;
}

// Digit k of the number, k = 0 for the units, 1 for the tens, -1 for the tenths.
int DigitAt(const Decimal& d, int k) {
    const int index = d.PointPosition - 1 - k;
    return index >= 0 && index < static_cast<int>(d.Digits.size()) ? d.Digits[index] : 0;
}

struct Pattern {
    std::string Prefix, Suffix;
    int IntegerZeros = 0;   // `0` places before the point
    int FractionZeros = 0;  // places after the point that are always written
    int FractionPlaces = 0; // all places after the point
    bool HasPoint = false;
};

Pattern Parse(std::string_view text) {
    Pattern p;
    std::size_t i = 0;
    auto isPlace = [](char c) { return c == '0' || c == '#' || c == '.'; };
    for (; i < text.size() && !isPlace(text[i]); ++i) p.Prefix += text[i];
    for (; i < text.size() && (text[i] == '0' || text[i] == '#'); ++i)
        if (text[i] == '0') ++p.IntegerZeros;
    if (i < text.size() && text[i] == '.') {
        p.HasPoint = true;
        // Every place up to the last `0` after the point is always written, even behind a `#`.
        for (++i; i < text.size() && (text[i] == '0' || text[i] == '#'); ++i)
            if (text[i] == '0')
                p.FractionZeros = ++p.FractionPlaces;
            else
                ++p.FractionPlaces;
    }
    for (; i < text.size(); ++i) p.Suffix += text[i];
    return p;
}

} // namespace

std::string Format(double value, std::string_view pattern) {
    return Format(value, pattern, DecimalSign());
}

std::string Format(double value, std::string_view patternText, char decimalSign) {
    if (std::isnan(value)) return "";
    if (std::isinf(value)) return value < 0 ? "-\u221E" : "\u221E";
    const Pattern pattern = Parse(patternText);
    Decimal d = ToDecimal(std::fabs(value));
    RoundTo(d, pattern.FractionPlaces);
    const bool negative = value < 0 && !IsZero(d);

    std::string text;
    if (negative) text += '-';
    text += pattern.Prefix;
    int integerDigits = d.PointPosition;
    while (integerDigits > 0 && DigitAt(d, integerDigits - 1) == 0) --integerDigits;
    for (int k = std::max(integerDigits, pattern.IntegerZeros) - 1; k >= 0; --k)
        text += static_cast<char>('0' + DigitAt(d, k));
    if (pattern.HasPoint) {
        text += decimalSign;
        int shown = pattern.FractionPlaces;
        while (shown > pattern.FractionZeros && DigitAt(d, -shown) == 0) --shown;
        for (int k = 1; k <= shown; ++k) text += static_cast<char>('0' + DigitAt(d, -k));
    }
    text += pattern.Suffix;
    return text;
}

std::string Str(std::int64_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string Str(double value, int digits, int width) {
    if (!std::isfinite(value)) return std::isnan(value) ? " 0" : (value < 0 ? "-\u221E" : " \u221E");
    if (digits < 1) digits = 1;
    std::string text = value < 0 ? "-" : " ";
    const double magnitude = std::fabs(value);
    Decimal d = ToDecimal(magnitude);
    // Round to the significant digits first: that can carry into a new leading digit.
    RoundTo(d, digits - d.PointPosition);
    if (IsZero(d)) return " 0";
    const int exponent = d.PointPosition - 1;
    while (!d.Digits.empty() && d.Digits.back() == 0) d.Digits.pop_back();
    auto appendDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i) text += static_cast<char>('0' + d.Digits[i]);
    };
    const int count = static_cast<int>(d.Digits.size());
    // The plain form: the sign's place, the integer digits (none below 1), the decimal sign and the fraction.
    const int fraction = exponent >= 0 ? std::max(0, count - exponent - 1) : count - exponent - 1;
    const int plain = 1 + std::max(0, exponent + 1) + (fraction > 0 ? 1 + fraction : 0);
    if (exponent >= digits || exponent < -5 || (width > 0 && plain > width)) {
        appendDigits(0, 1);
        if (count > 1) {
            text += DecimalSign();
            appendDigits(1, count);
        }
        const int e = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (e < 10) text += '0';
        text += std::to_string(e);
    } else if (exponent >= 0) {
        for (int k = 0; k <= exponent; ++k) text += static_cast<char>('0' + (k < count ? d.Digits[k] : 0));
        if (count > exponent + 1) {
            text += DecimalSign();
            appendDigits(exponent + 1, count);
        }
    } else {
        text += DecimalSign();
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        appendDigits(0, count);
    }
    return text;
}

std::string CountText(double value) {
    std::string text = Str(value, 15);
    if (text.starts_with(' ')) text.erase(0, 1);
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    if (digits < text.size() && text[digits] == DecimalSign()) text.insert(digits, 1, '0');
    return text;
}

std::string WithBlank(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    return " " + std::string(text.substr(first));
}

} // namespace Core
