// The skip controls of an animated view: the "Skip over" count box `Skip` with its spin buttons (`Skip_Spin` in the
// physical-system view, `Spin_Skip` in the plot views), and the progress bar `Pic_Wait` that fills while the periods
// are skipped.
//
// The box holds a whole number from SkipRules::Minimum (2 unless a view says otherwise) to 200
// (DisplayOptions::SkipPeriods, its text SkipText with one leading blank). Digits, Backspace and Tab pass; Enter moves
// the focus to the Skip button, so the value is checked; any other key is refused with the view's warning.
// On leaving the box a value out of range is clamped and reported with the view's own message; the value settled is
// what the box asks its control to take (`choose`), and the box shows the text the options then hold.
#pragma once

#include "Common/Core/DisplayOptions.h"

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace Toolkit {
class SpinButton;
}

namespace Lab {

inline constexpr int SkipMinimum = 2;
inline constexpr int SkipMaximum = 200;

struct SkipRules {
    const char* RangeText = "Admissible values lay within the interval from 2 to 200";
    const char* RangeTitle = "Skip animation";
    int Minimum = SkipMinimum; // the fewest periods a skip takes
    // When positive: a digit typed with the caret at the start replaces the text, and a digit beyond this many
    // beeps and is dropped.
    int MaxDigits = 0;
    const char* DigitWarning = "You ought to input a digit !"; // the refusal of any other key
};

class SkipBox {
public:
    // `skipButton` takes the focus on Enter; `spinName` names the spin buttons.
    SkipBox(QWidget* parent, const Core::DisplayOptions& options, std::function<void(int periods)> choose,
            const SkipRules& rules, QPushButton* skipButton, const char* spinName);

    QLineEdit* Box() const { return Skip; }
    Toolkit::SpinButton* Spin() const { return Skip_Spin; }
    // The box shows SkipText again, which becomes the text to come back to.
    void ShowSkipText();
    // The box shows SkipPeriods as a plain number.
    void ShowSkipPeriods();
    // Checks the text as on leaving the box (also before a skip, when the box still has the focus).
    void Check();

private:
    void Step(int by);

    const Core::DisplayOptions& Options;
    std::function<void(int periods)> Choose;
    SkipRules Rules;
    QLineEdit* Skip;
    Toolkit::SpinButton* Skip_Spin;
    QString FocusText;
};

// The progress bar of a skip: blue segments on white, one per period, cleared afterwards.
class WaitBar : public QWidget {
public:
    WaitBar(QWidget* parent, const char* name, QSize size);
    void Start(int periods);
    void Fill(int done); // the first `done` segments; painted at once
    void Clear();
    int Segments() const { return Done; }
    QSize sizeHint() const override { return Size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize Size;
    int Periods = 0, Done = 0;
    bool Active = false;
};

} // namespace Lab
