// A number of a dialog: a text box and a horizontal scroll bar under it that stay in step.
//
// The description says everything that differs between the numbers of the suite's dialogs: the bar's range and
// factor (bar value = factor x number), the patterns of the text the bar writes and of the text a typed number is
// rewritten in, whether a minus may be typed, and what happens to a typed number beyond each of its two limits.
// The rules are the same for every number:
// - keys: digits, Backspace, one decimal sign (typed as the locale's sign or as a point, and entered as the locale's),
//   a minus at the start where the number is signed; anything else is dropped silently, and Enter moves on to OK;
// - leaving the box: an empty box, a lone sign, or any text that is no finite number (pasted, or a lone decimal sign)
//   brings the previous text back (or, where the field says so, a text of its own, the focus staying in the box or
//   moving on);
//   a number is rewritten in the typed pattern and the bar follows it, while the box
//   keeps the typed digits; past a limit the box warns and the number is clamped, kept or replaced as described.
#pragma once

#include "Common/Core/BoxText.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Lab {

inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

// What happens to a typed number beyond a limit.
struct Limit {
    double Value = Unbounded; // the admitted limit on its side
    bool Open = false;        // the limit itself counts as beyond it
    Core::BoxText Warning{};  // shown when the limit is passed; no box when its text is empty
    // Beyond the limit the number becomes ClampTo (the limit when not given), unless it is kept: a number within
    // KeepUpTo stays as typed (after the warning). Beyond KeepUpTo it becomes KeepUpTo, or, with RestoreBeyond, the
    // previous text returns.
    std::optional<double> ClampTo{};
    std::optional<double> KeepUpTo{};
    bool RestoreBeyond = false;
    bool Refocus = false;  // after the warning the focus goes back to the box
    bool BarStays = false; // beyond the limit the bar stays where it was
};

struct NumberField {
    const char* Box = "";
    const char* Bar = "";
    int BarMin = 0, BarMax = 100, SmallChange = 10, LargeChange = 100;
    double BarFactor = 1;
    const char* BarPattern = "##0.0#";   // the text the bar writes: a blank, then value / factor in this pattern
    const char* TypedPattern = "##0.0#"; // a typed number is rewritten in this pattern
    bool Signed = false;                 // a minus may be typed at the start
    bool WrapTurn = false;               // an angle in degrees is brought into [-180, 180] first, silently
    Limit Low{.Value = -Unbounded};
    Limit High{};
    // Boxes for refused keys and a typed zero; none where not given.
    Core::BoxText DecimalPresent{};           // a second decimal sign
    const char* DigitExpectedTitle = nullptr; // any other key but a comma where the locale's sign is the point
    Core::BoxText ZeroWarning{};              // a typed 0, after the low limit's warning
    // A text that is no number becomes this one, and the focus goes back to the box where NoNumberRefocus says so;
    // none: the previous text returns.
    const char* NoNumberText = nullptr;
    bool NoNumberRefocus = true;
    // A text typed that is no number (a lone decimal sign, not an empty box) beeps as it gives way to NoNumberText.
    bool NoNumberBeeps = false;
    // An empty box takes NoNumberText as it stands, without the leading blank.
    bool EmptyTakesBareText = false;
};

// Builds the warning boxes of the limits.
Core::BoxText Warning(std::string_view text, std::string_view title = "Warning!",
                      Core::BoxIcon icon = Core::BoxIcon::Exclamation);

// The outcome of leaving a box.
struct LeaveResult {
    std::string Text{};            // the box's new text, one leading blank
    std::optional<int> BarValue{}; // where the bar goes; none when it stays
    std::optional<Core::BoxText> Warning{};
    std::optional<Core::BoxText> ZeroWarning{}; // follows Warning
    bool Refocus = false;                       // the focus goes back to the box, after the boxes
    bool Beep = false;                          // before the boxes
};

// The leaving rule on a typed text; `previous` is the working text from before the typing.
LeaveResult Leave(const NumberField& field, std::string_view typed, std::string_view previous);

// The bar value of a number, within the bar's range.
int BarValueOf(const NumberField& field, double value);
// The text the bar writes for a bar value.
std::string BarText(const NumberField& field, int barValue);

// The key filter: the character the key enters (the key itself, or the locale's decimal sign for a typed point), or
// 0 to drop it. `text` is the box's text, `caret` the caret position, `selection` whether anything is selected. Tab
// (9) and Enter (13) pass; on Enter the box moves on to OK.
char32_t FilterKey(const NumberField& field, std::u32string_view text, int caret, bool selection, char32_t key,
                   char decimalSign);

// The box for a key that FilterKey refused, when the field gives one: a decimal sign (of either kind) present
// already, or "You ought to input a digit" with what else the box takes (a decimal sign only while it holds none).
std::optional<Core::BoxText> KeyWarning(const NumberField& field, std::u32string_view text, char32_t key,
                                        char decimalSign);

} // namespace Lab
