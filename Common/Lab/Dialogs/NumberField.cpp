#include "Common/Lab/Dialogs/NumberField.h"

#include "Common/Core/NumberLocale.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Core/NumberReader.h"
#include "Common/Core/Rounding.h"

#include <cmath>

namespace Lab {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// An angle in degrees brought into [-180, 180] by whole turns; 180 and -180 stay as they are.
double WrapDegrees(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

// The number a typed x becomes beyond a limit; none when the previous text returns.
std::optional<double> Beyond(const Limit& limit, double x, bool high) {
    if (limit.KeepUpTo) {
        const bool within = high ? x <= *limit.KeepUpTo : x >= *limit.KeepUpTo;
        if (within) return x;
        if (limit.RestoreBeyond) return std::nullopt;
        return *limit.KeepUpTo;
    }
    return limit.ClampTo.value_or(limit.Value);
}

bool Passes(const Limit& limit, double x, bool high) {
    if (high) return limit.Open ? x >= limit.Value : x > limit.Value;
    return limit.Open ? x <= limit.Value : x < limit.Value;
}

} // namespace

Core::BoxText Warning(std::string_view text, std::string_view title, Core::BoxIcon icon) {
    return {std::string(title), std::string(text), icon, Core::BoxButtons::Ok};
}

int BarValueOf(const NumberField& field, double value) {
    const double scaled = Core::Clamp(field.BarFactor * value, field.BarMin, field.BarMax);
    return int(Core::RoundInt(scaled));
}

std::string BarText(const NumberField& field, int barValue) {
    return Core::WithBlank(Core::Format(barValue / field.BarFactor, field.BarPattern));
}

LeaveResult Leave(const NumberField& field, std::string_view typed, std::string_view previous) {
    const std::string restored = Core::WithBlank(Trimmed(previous));
    const std::optional<double> read = Core::ReadNumber(Trimmed(typed));
    if (!read || !std::isfinite(*read)) {
        if (field.NoNumberText) {
            const bool empty = Trimmed(typed).empty();
            return {.Text = empty && field.EmptyTakesBareText ? std::string(field.NoNumberText)
                                                              : Core::WithBlank(field.NoNumberText),
                    .Refocus = field.NoNumberRefocus,
                    .Beep = field.NoNumberBeeps && !empty};
        }
        return {.Text = restored};
    }

    double x = field.WrapTurn ? WrapDegrees(*read) : *read;
    LeaveResult result;
    bool barStays = false;
    for (const bool high : {true, false}) {
        const Limit& limit = high ? field.High : field.Low;
        if (!Passes(limit, x, high)) continue;
        if (!limit.Warning.Text.empty()) result.Warning = limit.Warning;
        result.Refocus = limit.Refocus;
        barStays = limit.BarStays;
        const std::optional<double> kept = Beyond(limit, x, high);
        if (!kept) {
            result.Text = restored;
            return result;
        }
        x = *kept;
        break;
    }
    if (*read == 0 && !field.ZeroWarning.Text.empty()) result.ZeroWarning = field.ZeroWarning;
    result.Text = Core::WithBlank(Core::Format(x, field.TypedPattern));
    if (!barStays) result.BarValue = BarValueOf(field, x);
    return result;
}

char32_t FilterKey(const NumberField& field, std::u32string_view text, int caret, bool selection, char32_t key,
                   char decimalSign) {
    const bool startsWithMinus = !text.empty() && text.front() == U'-';
    if (key == 8 || key == 9 || key == 13) return key; // Backspace, Tab (to the next control), Enter
    if (key >= U'0' && key <= U'9') {
        if (field.Signed && caret == 0 && !selection && startsWithMinus) return 0;
        return key;
    }
    if (Core::IsDecimalKey(key, decimalSign))
        return Core::HoldsDecimalSign(text, decimalSign) ? 0 : char32_t(decimalSign);
    if (key == U'-' && field.Signed) return caret == 0 && !startsWithMinus ? key : 0;
    return 0;
}

std::optional<Core::BoxText> KeyWarning(const NumberField& field, std::u32string_view text, char32_t key,
                                        char decimalSign) {
    const bool hasSign = Core::HoldsDecimalSign(text, decimalSign);
    if (Core::IsDecimalKey(key, decimalSign)) {
        if (!hasSign || field.DecimalPresent.Text.empty()) return std::nullopt;
        return field.DecimalPresent;
    }
    // A comma where the point is the decimal sign is dropped without a word.
    if (key == U',' || field.DigitExpectedTitle == nullptr) return std::nullopt;
    return Warning(hasSign ? "You ought to input a digit\n(or erase existing digits)"
                           : "You ought to input a digit\n(or the decimal sign, or erase)",
                   field.DigitExpectedTitle);
}

} // namespace Lab
