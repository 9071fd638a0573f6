// The decimal sign of the user's locale. The toolkit sets it from the system at start; tests set it directly.
#pragma once

#include <string_view>

namespace Core {

char DecimalSign();
void SetDecimalSign(char sign);

// True when the locale writes decimals with a comma.
inline bool DecimalComma() {
    return DecimalSign() == ',';
}

// Whether a typed key is a decimal sign: the locale's own, or the point, which a student types under any locale
// (from habit, or on a keypad that has no comma). A number box enters either as the locale's sign.
inline bool IsDecimalKey(char32_t key, char decimalSign) {
    return key == U'.' || key == char32_t(decimalSign);
}

// Whether a text holds a decimal sign already, of either kind that a key may give.
inline bool HoldsDecimalSign(std::u32string_view text, char decimalSign) {
    return text.find(U'.') != std::u32string_view::npos ||
           text.find(char32_t(decimalSign)) != std::u32string_view::npos;
}

} // namespace Core
