// The time-scale box of a plot view: the number of periods across its charts, typed in `Text_N1` or stepped with
// `Spin_N1`, inside the frame `Frame3D7` "Time Scale".
//
// Keys: digits and Backspace pass, and a digit typed with the caret at the start replaces the whole text; Enter ends
// the edit (the focus goes to the control the view names); any other key, cut, paste and undo included, is refused
// with the rules' warning, or silently, and the box keeps the text it had; a text longer than MaxDigits beeps and is
// refused. Leaving the box applies its value: out of range it is
// clamped and reported in an information box; the box then shows the value with one leading blank and the view is told
// (also when the value did not change, since leaving the box always starts the charts again). The spin buttons step the
// value within the range and move the focus into the box, so the value is applied when the box loses the focus.
#pragma once

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace Toolkit {
class SpinButton;
}

namespace Lab {

struct TimeScaleRules {
    int Minimum = 1;
    int Maximum = 32;
    int MaxDigits = 2;
    int SpinMaximum = 0; // the up button goes no further; 0 for Maximum
    const char* RangeText = "Admissible values are from 1 to 32";
    const char* RangeTitle = "TIME SCALE";
    const char* DigitWarning = "You ought to input a digit!"; // nullptr: other keys are dropped silently
    const char* Unit = "(natural periods)";
    const char* UnitLabel = "Label14"; // the label of Unit under the box
    bool BeepTooLong = true;           // a digit past MaxDigits is refused with a beep, else silently
};

class TimeScaleBox {
public:
    // `onEdit` runs when the box takes the focus and on a spin (the view pauses); `onApply` gets the applied value;
    // Enter moves the focus to `enterTarget`.
    TimeScaleBox(QWidget* parent, const TimeScaleRules& rules, std::function<void()> onEdit,
                 std::function<void(int)> onApply, std::function<QWidget*()> enterTarget);

    QGroupBox* Frame() const { return Frame3D7; }
    QLineEdit* Box() const { return Text_N1; }

    // The value applied last and its text with the leading blank (" 10").
    int Value() const { return Periods; }
    std::string Text() const;
    // Sets the value from code, without telling the view.
    void Show(int periods);
    // Applies the box's text as on leaving it.
    void Apply();

private:
    void Step(int by);
    char32_t Key(char32_t key);

    TimeScaleRules Rules;
    std::function<void()> OnEdit;
    std::function<void(int)> OnApply;
    std::function<QWidget*()> EnterTarget;
    QGroupBox* Frame3D7;
    QLineEdit* Text_N1;
    Toolkit::SpinButton* Spin_N1;
    QLabel* Label14;
    int Periods = 1;
};

} // namespace Lab
