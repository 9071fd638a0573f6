// What a program keeps around its physics and shares among its windows: the display options, the colours in force
// (its scheme's dark or white palette, as the options say), the tutorial's section
// and the desktop's decimal sign. A simulator's own session adds the parameters as the student typed them; the
// model takes their values from it and keeps none of it.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"

namespace Core {

struct Session {
    explicit Session(const ColorScheme& scheme)
        : Scheme(&scheme) {}

    DisplayOptions Options;
    int TutorSection = 0;
    bool DecimalComma = false;
    Palette Colors;

    // Where every program's defaults start: the desktop's decimal sign, and the display options at their own defaults
    // with the animation `speed` steps from the middle and `skipPeriods` periods to skip.
    void StartDefaults(int speed, int skipPeriods = 10);
    // The palette of the scheme for the background the options choose.
    void SetColorScheme() {
        Colors = Scheme->Pick(Options.DarkBackground);
        DarkInForce = Options.DarkBackground;
    }
    const ColorScheme& ColorsOfScheme() const { return *Scheme; }
    // The simulator's own colours for the background of the palette in force.
    template <class Slots>
    const Slots& InForce(const OwnScheme<Slots>& own) const {
        return own.Pick(DarkInForce);
    }

private:
    const ColorScheme* Scheme;
    bool DarkInForce = false;
};

} // namespace Core
