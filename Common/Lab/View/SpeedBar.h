// The speed bar of every animated window: the views, the spectra, the phase portrait and the tutorials, built from
// the range its window states.
//
// A window states the speed at the bar's slow end, beside "Slow Down" (the left end of a lying bar, the bottom of an
// upright one), and at its fast end, beside "Speed Up" (the right end, the top). Either may be the larger: a speed
// that is the timer's interval (the pendulum's, 50 slow and 0 fast) falls towards the fast end, one that is taken off
// the interval rises. A scroll bar only grows to the right and downwards, so a speed that runs the other way along
// the bar is held on it as its negative: the bar's own value is not the speed. Windows and tests set and read the
// speed through SetSpeed and Speed, and every move of the bar (an arrow, the trough, the thumb, a key, the wheel)
// hands the handler the speed.
#pragma once

#include <QScrollBar>

#include <functional>

namespace Lab {

struct SpeedRange {
    int Slow = -30; // the speed beside "Slow Down"
    int Fast = 2;   // the speed beside "Speed Up"
    int LargeChange = 4;
    bool Upright = false; // "Speed Up" above the bar, "Slow Down" below it; else left "Slow Down", right "Speed Up"
};

class SpeedBar : public QScrollBar {
    Q_OBJECT

public:
    // The bar shows `speed` (kept within the range) without running `onSpeed`.
    SpeedBar(QWidget* parent, const char* name, SpeedRange range, int speed, std::function<void(int)> onSpeed);

    int Speed() const;
    // Sets the speed from code; the handler runs on a real change only, as for every value set from code.
    void SetSpeed(int speed);
    const SpeedRange& Range() const { return Stated; }

private:
    SpeedRange Stated;
    // +1 where the speed grows the way the bar does (to the right, downwards), -1 where it falls.
    int Sign = 1;
};

} // namespace Lab
